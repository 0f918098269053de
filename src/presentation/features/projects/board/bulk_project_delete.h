#pragma once

#include "presentation/common/feedback/bulk_delete_message.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class AppLocalizations;

namespace state {
class Container;
}

/// "Project deleted!" without failures (a cancelled run too), "<ok> ✓  •  <fail> ✕" when some
/// failed, else the last failure's message.
BulkDeleteMessage bulkDeleteMessage(const BulkDeleteResult &result, const AppLocalizations &l10n);

/// Takes the projects off the board at once, deletes them one by one behind the progress
/// dialog and settles the board: after a clean run it fetches the projects again and only then
/// drops its own copy, so deleted cards never come back for a moment; after a failure it puts
/// the board back as it was and fetches again. `onRemoved` runs once the cards are off the
/// board. Gives nothing when `screen` went during the run.
QCoro::Task<std::optional<BulkDeleteResult>> deleteProjectsInBulk(state::Container &container,
    QPointer<QWidget> screen, QStringList projectIds, std::function<void()> onRemoved);
