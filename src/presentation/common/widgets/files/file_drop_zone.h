#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class FileDropOverlay;
class QFileInfo;
class QUrl;

/// A file dropped on a drop zone: its name without folders and its whole content.
struct DroppedFile {
    QString name;
    QByteArray bytes;
};

/// Lets files dragged from the desktop be dropped on the content it wraps: an overlay shows
/// while they hover, dropped files are filtered by extension, read in drop order on a worker
/// thread while the overlay tells how far the reading got, and handed on together. A file above
/// the upload limit is refused with a message and not read. No drop is taken while one is read.
class FileDropZone : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kMaxUploadBytes = 50LL * 1024 * 1024;

    struct Args {
        QWidget *child = nullptr;
        std::function<void(QList<DroppedFile>)> onFilesDropped;
        bool enabled = true;
        QString overlayLabel;
        /// Lower-case extensions without the dot; none: every file.
        std::optional<QSet<QString>> allowedExtensions;
    };

    explicit FileDropZone(Args args, QWidget *parent = nullptr);

    void setDropsEnabled(bool enabled);
    [[nodiscard]] bool isDragging() const { return _dragging; }
    [[nodiscard]] bool isReading() const { return _reading; }
    /// The extension a name is filtered by: after its last ".", or the whole name, lower case.
    [[nodiscard]] static QString extensionOf(const QString &name);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setDragging(bool dragging);
    [[nodiscard]] std::optional<QFileInfo> accepted(const QUrl &url);
    void readAndHandOn(QList<QFileInfo> files);
    void showReadingProgress(int percent);

    Args _args;
    FileDropOverlay *_overlay;
    bool _dragging = false;
    bool _reading = false;
};
