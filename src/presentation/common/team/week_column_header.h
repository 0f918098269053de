#pragma once

#include "l10n/app_localizations.h"

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

/// One column of the team's week grid as its header sees it: a day, or an hour of one day
/// (without a time: the activities that have none).
struct WeekColumn {
    QString date; // yyyy-MM-dd
    std::optional<QString> time; // "09:00"
    bool hourly = false;
    bool current = false; // today, or the current hour of today
};

/// What a column's header reads: its label, the day of the month under a day's weekday, and the
/// total area planned for the column's date when there is any, in the user's units (whole
/// square metres for a metric user, else whole square feet).
struct WeekColumnHeaderText {
    QString label;
    std::optional<QString> day;
    std::optional<QString> total;

    static WeekColumnHeaderText of(const AppLocalizations &l10n, const WeekColumn &column,
        std::optional<double> squareFeet, bool metric);
    bool operator==(const WeekColumnHeaderText &) const = default;
};

/// The header is this high whatever its width.
inline constexpr int kWeekColumnHeaderHeight = 64;

/// Paints the header into `box`: tinted when current, with a left and a bottom line.
void paintWeekColumnHeader(QPainter &painter, const QRectF &box, const WeekColumn &column,
    const WeekColumnHeaderText &text);
