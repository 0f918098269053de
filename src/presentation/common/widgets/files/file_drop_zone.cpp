/*
 * Takes dropped files in two stages: accepted() filters the URLs during the drop event, then a
 * coroutine reads the files one after another and hands the results on in one call. The _reading
 * flag spans the second stage and turns away new drags and drops. The overlay serves both stages,
 * as a drop hint and then as a progress display, so its label is restored at the end.
 */
#include "presentation/common/widgets/files/file_drop_zone.h"

#include "core/tasks/background_file_read.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/file_uploads.h"
#include "presentation/common/widgets/files/file_drop_overlay.h"

#include "ui/snack_bar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

// _args is declared before _overlay, so it is already filled when the label is read from it; the
// args parameter has been moved from by then.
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
    return (dot < 0 ? name : name.mid(dot + 1)).toLower();
}

void FileDropZone::dragEnterEvent(QDragEnterEvent *event)
{
    if (!_args.enabled || _reading || !event->mimeData()->hasUrls())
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
    // Tested again because drops may have been disabled or a read started after the drag came in.
    if (!_args.enabled || _reading)
        return;
    event->acceptProposedAction();
    QList<QFileInfo> files;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (std::optional<QFileInfo> file = accepted(url))
            files.append(*file);
    }
    if (!files.isEmpty())
        readAndHandOn(std::move(files));
}

std::optional<QFileInfo> FileDropZone::accepted(const QUrl &url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const QFileInfo info(url.toLocalFile());
    if (_args.allowedExtensions && !_args.allowedExtensions->contains(extensionOf(info.fileName())))
        return std::nullopt;
    if (!info.isFile())
        return std::nullopt;
    // The limit is 50 * 1024 * 1024 = 52,428,800 bytes; a file of exactly that size still passes.
    if (info.size() > kMaxUploadBytes) {
        ui::SnackBar::show(this, texts::fileTooLargeToUpload(pageTexts(this), info.fileName()));
        return std::nullopt;
    }
    return info;
}

void FileDropZone::readAndHandOn(QList<QFileInfo> files)
{
    // Set before the coroutine starts, so no second drop can slip in while the first read is
    // pending.
    _reading = true;
    showReadingProgress(0);
    runForOwner(this, [this, self = QPointer(this), files]() -> QCoro::Task<> {
        QList<DroppedFile> read;
        for (const QFileInfo &info : files) {
            // Progress may arrive after the zone is destroyed, so the callback goes through the
            // guarded pointer and not through this.
            auto reading = readFileInBackground(info.filePath(), [self](int percent) {
                if (self)
                    self->showReadingProgress(percent);
            });
            const std::optional<QByteArray> bytes = co_await std::move(reading);
            // The zone can be deleted while the read is suspended; no member may be touched after
            // the co_await until this check has passed.
            if (!self)
                co_return;
            // A file that could not be read is left out without a message, and the others still go
            // on.
            if (bytes)
                read.append(DroppedFile { info.fileName(), *bytes });
        }
        // State and label are reset before the callback runs, so isReading() is already false
        // inside it.
        _reading = false;
        setDragging(false);
        _overlay->setLabel(_args.overlayLabel);
        if (!read.isEmpty() && _args.onFilesDropped)
            _args.onFilesDropped(std::move(read));
    });
}

void FileDropZone::showReadingProgress(int percent)
{
    // Shows the overlay without setting _dragging, so isDragging() stays false during a read.
    _overlay->setLabel(texts::readingFileProgress(pageTexts(this), percent));
    _overlay->setGeometry(rect());
    _overlay->show();
    _overlay->raise();
}

void FileDropZone::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _overlay->setGeometry(rect());
}

void FileDropZone::setDragging(bool dragging)
{
    _dragging = dragging;
    _overlay->setGeometry(rect());
    _overlay->setVisible(dragging);
    if (dragging)
        _overlay->raise();
}
