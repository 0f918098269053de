/*
 * Turns local files dropped on the wrapped child into names and bytes for a callback. A drag that
 * enters shows the overlay; leaving, dropping or disabling hides it. A drop sends each URL through
 * take(), which filters and reads on the spot, so the drop handler returns only once the contents
 * are in memory and the callback has run.
 */
#include "presentation/common/widgets/file_drop_zone.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/file_uploads.h"
#include "presentation/common/widgets/file_drop_overlay.h"

#include "ui/snack_bar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FileDropZone::FileDropZone(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _overlay(new FileDropOverlay(_args.overlayLabel, this))
{
    setObjectName(u"fileDropZone"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (_args.child)
        layout->addWidget(_args.child);
    _overlay->hide();
    setAcceptDrops(_args.enabled);
}

void FileDropZone::setDropsEnabled(bool enabled)
{
    _args.enabled = enabled;
    setAcceptDrops(enabled);
    if (!enabled)
        setDragging(false);
}

QString FileDropZone::extensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Report.PDF" gives "pdf", "a.tar.gz" gives "gz", "README" gives "readme", and a name ending
    // in a dot gives an empty string.
    return (dot < 0 ? name : name.mid(dot + 1)).toLower();
}

void FileDropZone::dragEnterEvent(QDragEnterEvent *event)
{
    if (!_args.enabled || !event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    setDragging(true);
}

void FileDropZone::dragLeaveEvent(QDragLeaveEvent *)
{
    setDragging(false);
}

void FileDropZone::dropEvent(QDropEvent *event)
{
    setDragging(false);
    if (!_args.enabled)
        return;
    event->acceptProposedAction();
    QList<DroppedFile> files;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (std::optional<DroppedFile> file = take(url))
            files.append(std::move(*file));
    }
    // One call carries the whole drop; when every file was turned away the callback is not run.
    if (!files.isEmpty() && _args.onFilesDropped)
        _args.onFilesDropped(std::move(files));
}

// Only the size limit tells the user why a file was left out; links, folders, other extensions and
// unreadable files are skipped silently. The size is tested before opening, so an oversized file
// is not loaded.
std::optional<DroppedFile> FileDropZone::take(const QUrl &url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const QFileInfo info(url.toLocalFile());
    const QString name = info.fileName();
    if (_args.allowedExtensions && !_args.allowedExtensions->contains(extensionOf(name)))
        return std::nullopt;
    if (!info.isFile())
        return std::nullopt;
    if (info.size() > kMaxUploadBytes) {
        ui::SnackBar::show(this, texts::fileTooLargeToUpload(pageTexts(this), name));
        return std::nullopt;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DroppedFile { name, file.readAll() };
}

void FileDropZone::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _overlay->setGeometry(rect());
}

void FileDropZone::setDragging(bool dragging)
{
    _dragging = dragging;
    // The overlay is in no layout, so its geometry is set by hand here and on every resize.
    _overlay->setGeometry(rect());
    _overlay->setVisible(dragging);
    if (dragging)
        _overlay->raise();
}
