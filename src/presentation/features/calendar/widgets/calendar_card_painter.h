#pragma once

#include "presentation/features/calendar/widgets/calendar_card_face.h"

#include <QRectF>

class QPainter;

// The calendar's card of one activity, painted wherever the calendar shows one: on the grid,
// in the all-day strip, under the pointer while it is dragged, in the overflow sheet.
namespace calendarcard {

// The card laid out as `face`, in its type's colour.
void paintFace(QPainter &painter, const QRectF &rect, const CardFace &face);

} // namespace calendarcard
