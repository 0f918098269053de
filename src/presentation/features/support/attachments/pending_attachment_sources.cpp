/*
 * Turns picked photos, picked files and dropped files into the one attachment type that the ticket
 * forms hold. The two pickers are coroutines whose services come from the scope, so the scope must
 * stay alive until they finish; the drop conversion runs at once.
 */
#include "presentation/features/support/attachments/pending_attachment_sources.h"

#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/widgets/files/file_drop_zone.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

QCoro::Task<QList<PendingAttachment>> pickTicketPhotos(
    state::Container &scope, QPointer<QWidget> context)
{
    ImagePickerService picker(scope.read(ticketPhotoPickerProvider));
    auto picking = picker.pickImagesWithSource(context);
    const QList<PickedImage> images = co_await std::move(picking);
    QList<PendingAttachment> attachments;
    for (const PickedImage &image : images)
        attachments.append({ image.name, image.bytes });
    co_return attachments;
}

QCoro::Task<QList<PendingAttachment>> pickTicketFiles(
    state::Container &scope, QPointer<QWidget> context)
{
    const QStringList paths = scope.read(uploadFilesPickerProvider)(context);
    if (paths.isEmpty())
        co_return {};
    auto reading = readChosenFiles(paths);
    const ChosenFiles chosen = co_await std::move(reading);
    // The widget may have been destroyed while the files were read, so the guarded pointer is
    // tested again before the warning is shown on it.
    if (context && !chosen.tooLarge.isEmpty())
        reportChosenFiles(context, chosen);
    QList<PendingAttachment> attachments;
    for (const FileToUpload &file : chosen.files)
        attachments.append({ file.name, file.bytes });
    co_return attachments;
}

QList<PendingAttachment> droppedAttachments(const QList<DroppedFile> &files)
{
    QList<PendingAttachment> attachments;
    for (const DroppedFile &file : files)
        attachments.append({ file.name, file.bytes });
    return attachments;
}

QString shortenedName(const QString &name, int longest, int kept)
{
    // With longest 20 and kept 17, a name of 25 becomes 17 characters plus three dots, 20 in all;
    // one of exactly 20 stays whole.
    return name.size() > longest ? name.left(kept) + u"..."_s : name;
}
