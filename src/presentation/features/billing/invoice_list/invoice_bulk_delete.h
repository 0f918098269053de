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

/// "<n> invoices deleted" without failures, "<ok> ✓  •  <fail> ✕" when some failed and some
/// went, else the last failure's message or "Failed to delete invoices".
BulkDeleteMessage invoiceBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n);

/// Deletes the invoices one after another behind the progress dialog, each through the invoice
/// actions, which hide it from the lists at once and show it again when the backend refuses.
/// Gives nothing when `screen` went during the run.
QCoro::Task<std::optional<BulkDeleteResult>> deleteInvoicesInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList invoiceIds);
