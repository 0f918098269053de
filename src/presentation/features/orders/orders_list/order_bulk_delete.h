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

/// "Order deleted!" without failures, "<ok> ✓  •  <fail> ✕" when some failed and some went,
/// else the last failure's message or "Failed to delete orders".
BulkDeleteMessage orderBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n);

/// Moves the orders to the trash one after another behind the progress dialog, in the order
/// given. Gives nothing when `screen` went during the run.
QCoro::Task<std::optional<BulkDeleteResult>> deleteOrdersInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList orderIds);
