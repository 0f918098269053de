#pragma once

class QCalendarWidget;

namespace ui {

/// Dresses a calendar in the theme: plain weekday colours, themed header and month arrows; its
/// weeks start on Monday.
void styleCalendar(QCalendarWidget *calendar);

} // namespace ui
