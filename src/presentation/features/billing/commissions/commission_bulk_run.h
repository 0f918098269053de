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

enum class CommissionBulkAction { approve, remove };

/// "<done> ✓  •  <failed> ✕": a success without failures, a warning when some failed and some
/// went, an error when all failed; the last failure's words follow on a line of their own.
BulkDeleteMessage commissionBulkMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n);

/// Approves or deletes the commissions one after another behind the progress dialog; the
/// backend decides which may be approved. Gives nothing when `screen` went during the run.
QCoro::Task<std::optional<BulkDeleteResult>> runCommissionBulk(state::Container &container,
    QPointer<QWidget> screen, CommissionBulkAction action, QStringList commissionIds);
