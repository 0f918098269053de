#pragma once

#include "data/models/calendar/google_calendar_event.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QDate>
#include <QList>

// One day as a calendar page shows it: its activities after the page's filters, and the Google
// events that mirror none of them.
struct CalendarDay {
    QDate date;
    QList<ScheduledActivity> activities;
    bool isToday = false;
    QList<GoogleCalendarEvent> googleEvents;
};
