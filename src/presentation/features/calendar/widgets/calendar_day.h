#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include <QDate>
#include <QList>

// One day as a calendar page shows it: its activities after the page's filters.
struct CalendarDay {
    QDate date;
    QList<ScheduledActivity> activities;
    bool isToday = false;
};
