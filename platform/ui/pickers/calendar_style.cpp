/*
 * Sets a calendar's week layout, text formats and arrow icons from the theme as it stands at the
 * call.
 */
#include "ui/pickers/calendar_style.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ui {

void styleCalendar(QCalendarWidget *calendar)
{
    const Theme &t = theme();
    // Weeks start on Monday in every calendar of the program, whatever the language.
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    QTextCharFormat day;
    day.setForeground(t.colors.onSurface);
    // Qt colours Saturday and Sunday red by default; giving all seven days (Monday is 1, Sunday 7)
    // the same format replaces that.
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
        calendar->setWeekdayTextFormat(Qt::DayOfWeek(weekday), day);
    QTextCharFormat header;
    header.setForeground(t.colors.onSurfaceVariant);
    header.setFont(t.font(t.text.labelMedium));
    calendar->setHeaderTextFormat(header);
    // Qt gives its month buttons these object names; if one is not found, that button is left as
    // it was.
    if (auto *previous = calendar->findChild<QToolButton *>(u"qt_calendar_prevmonth"_s))
        previous->setIcon(icon(u"chevron_left"_s, t.colors.onSurfaceVariant));
    if (auto *next = calendar->findChild<QToolButton *>(u"qt_calendar_nextmonth"_s))
        next->setIcon(icon(u"chevron_right"_s, t.colors.onSurfaceVariant));
}

} // namespace ui
