#pragma once

#include "presentation/features/calendar/widgets/calendar_card_face.h"

#include <QRectF>
#include <QString>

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
// The card in the type's colour, with as much of the activity as its height holds.
void paint(QPainter &painter, const QRectF &rect, const ScheduledActivity &activity,
    const CardFacts &facts, const AppLocalizations &l10n);
void paintFace(QPainter &painter, const QRectF &rect, const CardFace &face);
// A one-line chip: the type's dot, the start time and the title.
void paintChip(QPainter &painter, const QRectF &rect, const ScheduledActivity &activity,
    const AppLocalizations &l10n);

} // namespace calendarcard
