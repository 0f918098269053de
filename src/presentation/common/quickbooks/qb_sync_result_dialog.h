#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

class AppLocalizations;
class QWidget;

/// One kind of record's part in a QuickBooks sync.
struct QbSyncOutcome {
    QString kind;
    int synced = 0;
    int failed = 0;
    int skipped = 0;
    QStringList errors;
    /// For an entry that is no object: its value as text ("failed", "skipped"...).
    QString value;
};

/// The entries of a sync's result map, in its order. An entry's counts are its "synced" (or
/// "ok"), "failed" (or "fail") and "skipped" numbers, whole however they are sent (3.0, "3"),
/// 0 when absent or no number; its messages its "error" and the texts of "errors" (texts, or
/// objects with a "message"). An entry that is not an object counts nothing and keeps its value
/// as text; so does the run's own "error", which keeps its message when it is an object.
[[nodiscard]] QList<QbSyncOutcome> qbSyncOutcomes(const nlohmann::ordered_json &results);

/// Whether any kind of record failed: by its count, an error message, or as the value "failed"
/// (the run's own "error" among them).
[[nodiscard]] bool qbSyncHasFailures(const QList<QbSyncOutcome> &outcomes);

/// The name a kind of record is shown by: the catalogue's for the kinds a sync sends, else the
/// kind itself.
[[nodiscard]] QString qbSyncKindLabel(const QString &kind, const AppLocalizations &l10n);

/// The counts of one kind as a line: what synced, then what failed and was skipped when any.
[[nodiscard]] QString qbSyncCountsText(const QbSyncOutcome &outcome, const AppLocalizations &l10n);

/// Shows the outcome of a sync under `title`: a success mark, or a warning when anything
/// failed, and one row per kind of record; completes when it is closed.
QCoro::Task<void> showQbSyncResultDialog(
    QWidget *context, nlohmann::ordered_json results, QString title);
