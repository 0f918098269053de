#pragma once

#include "data/models/files/project_file.h"

#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;

/// The icon name and colour a kind of stored file is drawn with.
struct FileKindLook {
    QString icon;
    QRgb color;
};
FileKindLook fileKindLook(ProjectFileType type);

/// A tile, row or tree node of the file browser: a click opens what it shows; a right click,
/// the context-menu key or its options button asks for its options.
class BrowserTile : public QFrame {
    Q_OBJECT
public:
    explicit BrowserTile(QWidget *parent = nullptr);

    /// Whether options may be asked for; without, right clicks do nothing.
    void setOptionsEnabled(bool enabled) { _optionsEnabled = enabled; }
    /// Adds the round options button in the top right corner.
    void addOptionsButton(const QString &tooltip);

signals:
    void tapped();
    void optionsRequested();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool _optionsEnabled = false;
    QWidget *_optionsButton = nullptr;
};

/// What a tile shows besides its record.
struct TileLook {
    bool showsPortalVisibility = false;
    bool canEdit = false;
    QString optionsTooltip;
    QString sharedTooltip;
    QString uploadedByClient;
};

/// A folder of the narrow grid: tinted by its colour, its name and file count.
BrowserTile *folderTile(const ProjectFolder &folder, const TileLook &look, QWidget *parent);
/// A file of the narrow grid: the picture for images, else the kind's icon, name and details.
BrowserTile *fileTile(const ProjectFile &file, const TileLook &look, QWidget *parent);
/// A file of the wide list that is not a picture.
BrowserTile *fileRow(const ProjectFile &file, const TileLook &look, QWidget *parent);
/// A picture of the wide list, 100 by 100.
BrowserTile *imageThumbnail(const ProjectFile &file, const TileLook &look, QWidget *parent);

/// One node of the wide layout's folder tree.
struct TreeNodeLook {
    QString label;
    QString icon;
    bool isSelected = false;
    bool isExpanded = false;
    bool hasChildren = false;
    std::optional<qint64> filesCount;
    std::optional<QString> color;
    int depth = 0;
    bool isClientVisible = false;
    bool hasOptions = false;
    QString sharedTooltip;
};
BrowserTile *folderTreeNode(const TreeNodeLook &look, QWidget *parent);
