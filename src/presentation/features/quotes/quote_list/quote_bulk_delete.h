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

/// "Quote deleted!" without failures (a cancelled run too), "<ok> ✓  •  <fail> ✕" when some
/// failed, else the last failure's message or "Failed to delete quotes".
BulkDeleteMessage quoteBulkDeleteMessage(
    const BulkDeleteResult &result, const AppLocalizations &l10n);

/// Deletes the quotes one after another behind the progress dialog, each through the quotes
/// state, which takes it off the list at once. Gives nothing when `screen` went during the run.
QCoro::Task<std::optional<BulkDeleteResult>> deleteQuotesInBulk(
    state::Container &container, QPointer<QWidget> screen, QStringList quoteIds);
