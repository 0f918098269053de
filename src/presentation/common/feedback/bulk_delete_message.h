#pragma once

#include "presentation/common/widgets/tables/bulk_delete.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorofwd.h>

#include <functional>
#include <optional>

class QWidget;

/// How the user is told the outcome of a bulk delete.
enum class BulkDeleteMessageKind { success, warning, error };

struct BulkDeleteMessage {
    BulkDeleteMessageKind kind = BulkDeleteMessageKind::success;
    QString text;
    bool operator==(const BulkDeleteMessage &) const = default;
};

/// The outcome of a bulk delete in the deleted records' own words: `success` without failures
/// (a cancelled run too), "<ok> ✓  •  <fail> ✕" when some failed and some went, else the last
/// failure's message or `fallback`.
BulkDeleteMessage bulkDeleteOutcome(
    const BulkDeleteResult &result, const QString &success, const QString &fallback);

/// How the selected records go: for good, or archived where they can be had back.
enum class BulkDeleteKind { delete_, archive };

/// Asks whether the `count` selected records are to go, as `kind` says, without an event loop of
/// its own; true only when the user confirmed and `context` is still there.
QCoro::Task<bool> confirmBulkDelete(QWidget *context, int count, BulkDeleteKind kind);

/// Shows the message on the snack bar of its kind.
void showBulkDeleteMessage(QWidget *context, const BulkDeleteMessage &message);

/// A bulk run over the selected ids for a page; none when it did not start.
using BulkRun = std::function<QCoro::Task<std::optional<BulkDeleteResult>>(
    QPointer<QWidget> page, QStringList ids)>;

/// What a list page does with the records it selected: asks first as `confirmAs` says (no
/// question for a run that takes nothing away), runs `run` over `ids`, then, while the page is
/// there, calls `done` (the selection ends) and tells the outcome in `message`'s words.
void runBulkOnSelection(QWidget *page, QStringList ids, std::optional<BulkDeleteKind> confirmAs,
    BulkRun run, std::function<BulkDeleteMessage(const BulkDeleteResult &)> message,
    std::function<void()> done);
