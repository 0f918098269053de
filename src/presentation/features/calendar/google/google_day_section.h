#pragma once

#include "data/models/calendar/google_calendar_event.h"

#include <QList>
#include <QWidget>

#include <functional>

// The day view's "Google Calendar" section: one row per Google event of the day that mirrors no
// activity, with its title and start; a click hands the event's page on.
class GoogleDaySection : public QWidget {
    Q_OBJECT
public:
    GoogleDaySection(const QList<GoogleCalendarEvent> &events,
        std::function<void(const QString &)> onOpen, QWidget *parent = nullptr);
};
