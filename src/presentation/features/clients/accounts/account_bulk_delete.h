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

/// "Account deleted successfully" without failures, "<ok> ✓  •  <fail> ✕" when some failed and
/// some were deleted, else the last failure's message or "Failed to delete accounts".
BulkDeleteMessage accountBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n);

/// Deletes the accounts one after another behind the progress dialog, each through the accounts
/// state, which takes it off the list at once and puts it back when the backend refuses. Gives
/// nothing when `screen` went during the run.
QCoro::Task<std::optional<BulkDeleteResult>> deleteAccountsInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList accountIds);
