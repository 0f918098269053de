#pragma once

#include "presentation/common/feedback/bulk_delete_message.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;

namespace state {
class Container;
}

/// "<count> Client deleted!" without failures, "<ok> ✓  •  <fail> ✕" when some failed and some
/// were deleted, else the last failure's message or "Failed to delete clients".
BulkDeleteMessage clientBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n);

/// Deletes the clients one after another, in order, behind the progress dialog, keeping or
/// archiving their projects as asked. Gives nothing when `screen` went during the run.
QCoro::Task<std::optional<BulkDeleteResult>> deleteClientsInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList clientIds, bool detach);
