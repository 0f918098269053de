#pragma once

#include "presentation/common/widgets/labels/text_lines.h"

#include <QString>

#include <optional>

class AppLocalizations;
struct Client;

/// Where a search text shows in a text: the first place it occurs, letter case aside, exactly
/// as typed (not trimmed, not split into words, accents kept). None for an empty search.
[[nodiscard]] std::optional<TextRun> firstMatch(const QString &text, const QString &search);

/// The two compact lines of a client on a narrow list: how to reach them, and their projects
/// and days since the last activity.
struct ClientSummaryLines {
    /// Account, phone (read in the company's country) and e-mail, each trimmed, joined by " · ".
    QString contact;
    /// "2 active · 5 total"; empty when neither applies.
    QString counts;
    /// "45d"; empty without days since the last activity.
    QString days;
    /// The days are drawn in amber from 31 on.
    bool daysOverdue = false;

    [[nodiscard]] bool hasSecondLine() const { return !counts.isEmpty() || !days.isEmpty(); }
    /// The second line as read: the counts, then the days after " · " when both show.
    [[nodiscard]] QString secondLine() const;
};
[[nodiscard]] ClientSummaryLines clientSummaryLines(
    const AppLocalizations &l10n, const Client &client, const std::optional<QString> &country);

/// Days without activity from which a client reads as overdue (amber).
inline constexpr qint64 kClientQuietDays = 30;

/// A lead source as a label: each "_"-separated word with its first letter in capitals,
/// joined by blanks; empty words dropped ("walk_in" gives "Walk In").
[[nodiscard]] QString prettifiedSource(const QString &source);

/// The type chip of a dealer ("Dealer · Designer", or the client type's label without a
/// dealer type); none for a customer.
[[nodiscard]] std::optional<QString> dealerChipText(
    const AppLocalizations &l10n, const Client &client);
