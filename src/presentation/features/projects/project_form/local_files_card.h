#pragma once

#include "presentation/features/projects/project_form/local_folders.h"

#include "l10n/app_localizations.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

class FileDropZone;
class QLabel;
class QVBoxLayout;
struct DroppedFile;

namespace ui {
class IconButton;
}

/// The project form's files card: files and folders gathered in memory while the form is
/// open, uploaded once the project is saved. A project takes at most 20 files.
class LocalFilesCard : public QWidget {
    Q_OBJECT
public:
    explicit LocalFilesCard(const AppLocalizations &l10n, QWidget *parent = nullptr);

    [[nodiscard]] const LocalFileTree &tree() const { return _tree; }
    void setWide(bool wide);
    /// Adds files to the open folder; tells the user of the ones left out.
    void addFiles(const QList<LocalFile> &files);
    void handleDroppedFiles(const QList<DroppedFile> &files);
    void pickFiles();
    void createFolder();
    void openFolder(const QString &id);

protected:
    void changeEvent(QEvent *event) override;

private:
    void redraw();
    QWidget *buildWide();
    QWidget *buildNarrow();
    QWidget *buildEmptyState();
    QWidget *fileRow(const LocalFile &file, int index);
    QWidget *folderRow(const LocalFolder &folder);
    void addTreeNodes(QVBoxLayout *layout, const QList<LocalFolder> &folders, int depth);
    QWidget *treeNode(const QString &name, bool selected, int count, int depth, bool hasChildren,
        std::function<void()> onOpen, std::function<void()> onRemove);
    QPixmap thumbnail(const LocalFile &file);

    AppLocalizations _l10n;
    LocalFileTree _tree;
    bool _wide = false;
    QHash<const char *, QPixmap> _thumbnails;
    FileDropZone *_dropZone;
    QLabel *_badge;
    ui::IconButton *_upload;
    QVBoxLayout *_bodyLayout;
    QWidget *_body = nullptr;
};
