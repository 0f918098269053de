#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class AppLocalizations;
class QColor;
class QPainter;
struct ScheduledActivity;

// The calendar's card of one activity, painted wherever the calendar shows one: on the grid,
// in the all-day strip, under the pointer while it is dragged, in the month's days.
namespace calendarcard {

// The client's name, else the project's, else the type's label.
[[nodiscard]] QString titleOf(const AppLocalizations &l10n, const ScheduledActivity &activity);
[[nodiscard]] QColor colorOf(const ScheduledActivity &activity);
void paint(QPainter &painter, const QRectF &rect, const ScheduledActivity &activity,
    const AppLocalizations &l10n);
// Where the card writes its start and end, which a click edits; none when the card shows no
// time.
[[nodiscard]] std::optional<QRectF> timeRect(const QRectF &rect, const ScheduledActivity &activity);
// A one-line chip: the type's dot, the start time and the title.
void paintChip(QPainter &painter, const QRectF &rect, const ScheduledActivity &activity,
    const AppLocalizations &l10n);

} // namespace calendarcard
