#pragma once

#include "core/services/image_picker_service.h"
#include "data/models/messaging/pending_attachment.h"

#include "state/providers.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

struct DroppedFile;
class QWidget;

/// The photo chooser of the ticket forms; tests put a scripted one in its place.
inline const auto ticketPhotoPickerProvider = state::provider(
    [](state::Ref &) -> std::shared_ptr<ImagePickingFacility> { return makeDesktopImagePicker(); },
    state::Lifetime::KeepAlive);

/// The photos the user picks for a ticket, in the picker's order; none when cancelled.
QCoro::Task<QList<PendingAttachment>> pickTicketPhotos(
    state::Container &scope, QPointer<QWidget> context);
/// The files of any type the user picks for a ticket, read whole; a file without content is
/// left out, one too large to upload is named in a warning.
QCoro::Task<QList<PendingAttachment>> pickTicketFiles(
    state::Container &scope, QPointer<QWidget> context);
QList<PendingAttachment> droppedAttachments(const QList<DroppedFile> &files);

/// The name whole while it has at most `longest` characters (UTF-16 units), else its first
/// `kept` followed by "...".
[[nodiscard]] QString shortenedName(const QString &name, int longest, int kept);
