#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <chrono>

class AppLocalizations;

/// One line of what a sync run did; a failure is a failed count or a message the run failed
/// with.
struct QuickBooksSyncLine {
    QString text;
    bool failure = false;
    bool operator==(const QuickBooksSyncLine &) const = default;
};

/// The lines of one kind of record, under its title (none for the run as a whole).
struct QuickBooksSyncSection {
    QString title;
    QList<QuickBooksSyncLine> lines;
    bool operator==(const QuickBooksSyncSection &) const = default;
};

/// What a run's result object tells, section by section: the whole object when it holds no
/// "customers" or "payments" object, else those two under their titles, after the failures the
/// run reports for itself beside them. Sections without lines are left out.
[[nodiscard]] QList<QuickBooksSyncSection> quickBooksSyncSections(
    const nlohmann::ordered_json &result, const AppLocalizations &l10n);

/// Whether any line of the sections is a failure.
[[nodiscard]] bool quickBooksSyncFailed(const QList<QuickBooksSyncSection> &sections);

/// A count of a result: a whole number however it is sent (3, 3.0, "3"); 0 for what spells
/// none.
[[nodiscard]] int quickBooksSyncCount(const nlohmann::ordered_json &value);

/// How long a run has taken: "42s" under a minute, else "1m 5s".
[[nodiscard]] QString quickBooksElapsedText(std::chrono::milliseconds elapsed);
