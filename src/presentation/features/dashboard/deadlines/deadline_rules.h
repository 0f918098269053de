#pragma once

#include "presentation/common/projects/kanban_grouping.h"

#include <QColor>
#include <QDateTime>
#include <QString>

class AppLocalizations;
struct SummaryQuote;

/// What a deadline tile shows beside its icon: the badge's text, its colour and the icon.
struct DeadlineBadge {
    QString text;
    QColor color;
    QString icon;
    bool operator==(const DeadlineBadge &) const = default;
};

/// The open entries of the board whose deadline lies before a week from `now`, overdue ones
/// included, earliest first, at most five. Completed, cancelled and lost projects never count.
QList<Project> upcomingDeadlineProjects(const KanbanColumns &columns, const QDateTime &now);

/// Whole days from `now`'s day to `deadline`, cut toward zero.
qint64 daysToDeadline(const QDateTime &deadline, const QDateTime &now);

/// The badge of a project `days` days from its deadline (negative: overdue).
DeadlineBadge projectDeadlineBadge(qint64 days, const AppLocalizations &l10n);

/// The badge of a quote: the days without an answer for one awaiting follow-up, else the days
/// until it expires.
DeadlineBadge quoteDeadlineBadge(
    const SummaryQuote &quote, bool followUp, const AppLocalizations &l10n);
