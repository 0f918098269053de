#pragma once

#include "data/models/calendar/google_calendar_event.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QColor>
#include <QList>

// One day's activities beside that day's Google events: each activity that an event mirrors
// takes the first mirrored event's page as its link, and mirrored events are not shown twice.
struct GoogleDayMerge {
    QList<ScheduledActivity> activities;
    QList<GoogleCalendarEvent> events;
};

[[nodiscard]] GoogleDayMerge dedupeGoogleEvents(
    const QList<ScheduledActivity> &activities, const QList<GoogleCalendarEvent> &events);

// A calendar's colour as Google writes it: six hex digits are opaque, eight are alpha first;
// Google blue when the text is no hex number.
[[nodiscard]] QColor parseGoogleColor(const QString &text);

// An event's or the sign-in page's address, when it is one the browser may be handed: https only.
[[nodiscard]] bool isGoogleLinkSafe(const QString &address);
