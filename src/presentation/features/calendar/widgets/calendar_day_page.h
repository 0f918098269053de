/*
 * Declares the page of a single day, which is fixed at construction along with its filters: there
 * is no setter, so another day or filter needs a new page. Navigation and the workload strip are
 * reported as signals for the owner to act on.
 */
#pragma once

#include "data/models/calendar/google_calendar_event.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/features/calendar/widgets/calendar_filters.h"

#include "state/subscription.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

class CalendarPageFrame;
class DailyWorkloadStrip;
class PersonBoardCanvas;
class TeamDaysOff;
class QStackedLayout;
class QVBoxLayout;
namespace state {
class Container;
}

// One day of the calendar: its title bar, who is off, the time conflicts, and the day's stops
// on the person board, or a note that there are none.
class CalendarDayPage : public QWidget {
    Q_OBJECT
public:
    CalendarDayPage(state::Container &scope, QDate day, CalendarFilters filters,
        QWidget *viewModeButton, QWidget *parent = nullptr);

    [[nodiscard]] PersonBoardCanvas *board() const { return _board; }

signals:
    void previousPeriod();
    void nextPeriod();
    void workloadOpened();

private:
    void showActivities(const QList<ScheduledActivity> &activities);
    void render();
    void showGoogleEvents(const QList<GoogleCalendarEvent> &events);
    void showMembersOff();
    void watchMembersOff();

    // Held by reference, so the container must outlive the page.
    state::Container &_scope;
    QDate _day;
    CalendarFilters _filters;
    QWidget *_content;
    DailyWorkloadStrip *_workload;
    QVBoxLayout *_banners;
    // The banners and the Google section are replaced while the page lives; a QPointer becomes
    // null when its widget is destroyed, so no stale address is kept.
    QPointer<QWidget> _offBanner;
    QPointer<QWidget> _conflictBanner;
    QStackedLayout *_bodyStack;
    PersonBoardCanvas *_board;
    QWidget *_empty;
    CalendarPageFrame *_frame;
    QVBoxLayout *_googleRow;
    QPointer<QWidget> _googleSection;
    // Kept as read, before the type filter, so that render() can run again when another source
    // changes.
    QList<ScheduledActivity> _dayActivities;
    QList<GoogleCalendarEvent> _dayEvents;
    TeamDaysOff *_daysOff = nullptr;
    state::Subscription _google;
    state::Subscription _types;
};
