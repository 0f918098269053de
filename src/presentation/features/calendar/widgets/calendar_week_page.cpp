/*
 * Runs one week of the calendar around a canvas that draws it. Subscriptions bring in the
 * activities, the Google events, the settings and the activity types; activities and events are
 * kept unmerged in _shownDays and _googleEvents, and showDays() derives the canvas's seven days
 * from them whenever either changes and on each clock tick. Card states and absences travel apart,
 * through showCardFacts(). In the other direction the canvas's signals start edits, dialogs and
 * quick views, while the bar's arrows first try to move the canvas's window and then ask for
 * another week.
 */
#include "presentation/features/calendar/widgets/calendar_week_page.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/features/calendar/google/google_event_merge.h"
#include "presentation/features/calendar/quick_view/activity_quick_edits.h"
#include "presentation/features/calendar/quick_view/activity_quick_view.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/activity_chip_confirm.h"
#include "presentation/features/calendar/widgets/activity_hover_controller.h"
#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"
#include "presentation/features/calendar/widgets/calendar_day_rules.h"
#include "presentation/features/calendar/widgets/calendar_page_frame.h"
#include "presentation/features/calendar/widgets/calendar_period_nav_bar.h"
#include "presentation/features/calendar/widgets/team_days_off.h"
#include "presentation/features/calendar/widgets/week_grid_canvas.h"
#include "presentation/features/calendar/widgets/week_window_dots.h"

#include "state/widgets.h"

#include <QTimer>

#include <QVBoxLayout>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClockRefreshMs = 30'000;

// The type filter stays out of the key because calendarDays() applies it afterwards, so pages that
// differ only in typeKeys ask for the same data.
CalendarDataKey weekKey(QDate weekStart, const CalendarFilters &filters)
{
    const CalendarRange range = calendarRangeFor(CalendarViewMode::Week, weekStart);
    return calendarDataKey(filters.personIds, range.start, range.end, filters.salespersonIds);
}

} // namespace

// Gives one entry for each of the count dates from first on, even where days holds nothing for a
// date: with first on 2 June and a count of 7, the last entry is 8 June. The lookup is by ISO date
// text, so the keys of days must have that form.
QList<CalendarDay> calendarDays(
    const CalendarDays &days, QDate first, int count, const QSet<QString> &typeKeys, QDate today)
{
    QList<CalendarDay> shown;
    for (int i = 0; i < count; ++i) {
        CalendarDay day;
        day.date = first.addDays(i);
        day.isToday = day.date == today;
        const QList<ScheduledActivity> listed = days.value(day.date.toString(u"yyyy-MM-dd"_s));
        if (typeKeys.isEmpty()) {
            // Without a type filter the day shares the list it was read into.
            day.activities = listed;
        } else {
            for (const ScheduledActivity &activity : listed) {
                if (typeKeys.contains(activity.typeKeyOrName()))
                    day.activities.append(activity);
            }
        }
        shown.append(day);
    }
    return shown;
}

// Works on its own copy of the days. An event goes to the day that equals its startDate(), and
// dedupeGoogleEvents() then gives back both lists, so a merge can change the day's activities as
// well as set its events.
QList<CalendarDay> withGoogleEvents(
    QList<CalendarDay> days, const QList<GoogleCalendarEvent> &events)
{
    for (CalendarDay &day : days) {
        const QString date = day.date.toString(u"yyyy-MM-dd"_s);
        QList<GoogleCalendarEvent> ofDay;
        for (const GoogleCalendarEvent &event : events) {
            if (event.startDate() == date)
                ofDay.append(event);
        }
        GoogleDayMerge merged = dedupeGoogleEvents(day.activities, ofDay);
        day.activities = std::move(merged.activities);
        day.googleEvents = std::move(merged.events);
    }
    return days;
}

// Members are initialised in the order the class declares them, so _scope and _canvas must be
// declared before _frame, whose initialiser reads both.
CalendarWeekPage::CalendarWeekPage(state::Container &scope, QDate weekStart,
    CalendarFilters filters, bool canManage, QWidget *viewModeButton, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _weekStart(weekStart)
    , _filters(std::move(filters))
    , _canvas(new WeekGridCanvas(userNow(scope)))
    , _daysOff(new TeamDaysOff(
          scope, weekStart, [this] { showCardFacts(); }, this))
    , _frame(new CalendarPageFrame(_scope, _canvas, viewModeButton))
    , _clock(new QTimer(this))
{
    setObjectName(u"calendarWeekPage"_s);
    _canvas->setCanManage(canManage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    connectCanvas();
    // The key is built from _filters, since the filters parameter has already been moved from.
    _frame->watchDays(weekKey(weekStart, _filters), [this](const CalendarDays &days) {
        _shownDays = days;
        showDays();
    });
    // The days are rebuilt along with the current time because isToday and the card states depend
    // on the clock: after midnight the new day is marked at the next tick, about 30 seconds later
    // at most while the event loop is free.
    connect(_clock, &QTimer::timeout, _canvas, [this] {
        _canvas->setNow(userNow(_scope));
        showDays();
    });
    _clock->start(kClockRefreshMs);
    _settings = state::watch(
        _scope, calendarSettingsProvider(QString()), this, [this](const auto &settings) {
            // While the settings have no value, loading or failed, the canvas keeps what it has.
            if (!settings.hasValue())
                return;
            if (settings.value().maxOverlapColumns)
                _canvas->setCompanyCap(int(*settings.value().maxOverlapColumns));
            _canvas->setTimeGridHidden(settings.value().hideTimeGrid);
        });
    _types = state::watch(_scope, activityTypeLookupProvider, this,
        [this](const ActivityTypeLookup &types) { _canvas->setActivityTypes(types); });
    // The same week range as in weekKey(), so activities and events cover the same dates.
    const CalendarRange range = calendarRangeFor(CalendarViewMode::Week, weekStart);
    _google = state::watch(_scope,
        googleCalendarEventsProvider(
            { range.start.toString(u"yyyy-MM-dd"_s), range.end.toString(u"yyyy-MM-dd"_s) }),
        this, [this](const state::AsyncValue<QList<GoogleCalendarEvent>> &events) {
            // Events that fail to load are not shown.
            _googleEvents = events.hasValue() ? events.value() : QList<GoogleCalendarEvent> {};
            showDays();
        });
    // The title needs the localizations found through this widget, so it waits until the
    // constructor has returned and the event loop runs.
    QTimer::singleShot(0, this, &CalendarWeekPage::updateTitle);
}

// Starts from the unmerged lists each time, so a day that has already been merged is not merged
// again.
void CalendarWeekPage::showDays()
{
    showCardFacts();
    _canvas->setDays(withGoogleEvents(
        calendarDays(_shownDays, _weekStart, 7, _filters.typeKeys, userToday(_scope)),
        _googleEvents));
}

// Also runs on its own as the callback given to TeamDaysOff, which refreshes the cards' facts
// without rebuilding the days. It covers the activities in _shownDays by id, including those the
// type filter leaves out of the canvas.
void CalendarWeekPage::showCardFacts()
{
    const auto clock = _scope.read(appClockProvider);
    const QList<TeamMember> members = _daysOff->members();
    const QList<MemberDayOverride> overrides = _daysOff->overrides();
    QHash<QString, calendarcard::CardFacts> facts;
    for (const QList<ScheduledActivity> &day : std::as_const(_shownDays)) {
        for (const ScheduledActivity &activity : day) {
            calendarcard::CardFacts &entry = facts[activity.id];
            entry.state = activity.currentState(*clock);
            // A completed activity still gets its state, but its dayOffName stays at the default,
            // so no absence is reported for it.
            if (activity.status != ScheduledActivityStatus::Completed)
                entry.dayOffName = participantOffOnDay(activity, members, overrides);
        }
    }
    _canvas->setCardFacts(std::move(facts));
    // One list per day, in the order of the days given to setDays(): index 0 is _weekStart and
    // index 6 the last day of the week.
    QList<QStringList> off;
    for (int day = 0; day < 7; ++day)
        off.append(membersOffOnDate(members, overrides, _weekStart.addDays(day)));
    _canvas->setMembersOff(std::move(off));
}

void CalendarWeekPage::connectCanvas()
{
    CalendarPeriodNavBar *bar = _frame->bar();
    // The arrow first pages the days inside the canvas; only when pageDays() returns false does
    // the request go on as a change of period. The next arrow works the same way.
    connect(bar, &CalendarPeriodNavBar::previousRequested, this, [this] {
        if (!_canvas->pageDays(-1))
            emit previousPeriod();
    });
    connect(bar, &CalendarPeriodNavBar::nextRequested, this, [this] {
        if (!_canvas->pageDays(1))
            emit nextPeriod();
    });
    connect(_canvas, &WeekGridCanvas::windowChanged, this, &CalendarWeekPage::updateTitle);
    connect(_canvas, &WeekGridCanvas::dayOpened, this, &CalendarWeekPage::dayOpened);
    auto *hover = new ActivityHoverController(_scope, this);
    connect(_canvas, &WeekGridCanvas::cardHovered, hover, &ActivityHoverController::cardEntered);
    connect(_canvas, &WeekGridCanvas::cardHoverEnded, hover, &ActivityHoverController::cardLeft);
    connect(
        _canvas, &WeekGridCanvas::activityOpened, this, [this](const ScheduledActivity &activity) {
            ActivityQuickViewSheet::show(this, _scope, activity);
        });
    connect(_canvas, &WeekGridCanvas::activityDropped, this,
        [this](const ScheduledActivity &activity, QDate day, const QString &time) {
            // The coroutine may still be running after the signal has returned, so the activity,
            // day and time are captured by value; a reference to the signal's arguments could
            // dangle. The other coroutines below capture the same way.
            runForOwner(this, [this, activity, day, time]() -> QCoro::Task<> {
                co_await applyCalendarActivityReschedule(this, _scope, activity, day, time);
            });
        });
    // A drop on the strip brings no time of its own, so std::nullopt takes its place and clearTime
    // is handed on from the canvas.
    connect(_canvas, &WeekGridCanvas::activityDroppedOnStrip, this,
        [this](const ScheduledActivity &activity, QDate day, bool clearTime) {
            runForOwner(this, [this, activity, day, clearTime]() -> QCoro::Task<> {
                co_await applyCalendarActivityReschedule(
                    this, _scope, activity, day, std::nullopt, clearTime);
            });
        });
    connect(_canvas, &WeekGridCanvas::scheduleEditRequested, this,
        [this](const ScheduledActivity &activity) {
            runForOwner(this, [this, activity]() -> QCoro::Task<> {
                co_await quickEditSchedule(this, _scope, activity);
            });
        });
    connect(_canvas, &WeekGridCanvas::confirmRequested, this,
        [this](const ScheduledActivity &activity) {
            runForOwner(this, [this, activity]() -> QCoro::Task<> {
                co_await confirmFromChip(this, _scope, activity);
            });
        });
    connect(
        _canvas, &WeekGridCanvas::assignRequested, this, [this](const ScheduledActivity &activity) {
            quickAssignParticipants(this, _scope, activity);
        });
    // An address that fails the check is ignored, and the click opens nothing.
    connect(_canvas, &WeekGridCanvas::googleLinkOpened, this, [this](const QString &address) {
        if (isGoogleLinkSafe(address))
            openOutside(_scope, address);
    });
    // minutes may be empty, and then the dialog gets no initial duration.
    connect(_canvas, &WeekGridCanvas::slotChosen, this,
        [this](QDate day, const QTime &start, std::optional<int> minutes) {
            runForOwner(this, [this, day, start, minutes]() -> QCoro::Task<> {
                CreateActivityDialogArgs args;
                args.initialDate = day;
                args.initialTime = start;
                args.initialDuration = minutes;
                co_await showCreateActivityDialog(this, _scope, args);
            });
        });
    connect(_canvas, &WeekGridCanvas::activityResized, this,
        [this](const QString &id, int oldMinutes, int delta) {
            runForOwner(this, [this, id, oldMinutes, delta]() -> QCoro::Task<> {
                co_await saveActivityLength(this, _scope, id, oldMinutes, delta);
            });
        });
}

// First runs from the deferred call in the constructor or from an earlier windowChanged, whichever
// comes first, so the dots are made on demand and only once. They are created without a parent
// because the bar takes ownership in setUnderTitle().
void CalendarWeekPage::updateTitle()
{
    if (!_dots) {
        _dots = new WeekWindowDots;
        connect(_dots, &WeekWindowDots::dayChosen, _canvas, &WeekGridCanvas::jumpToDay);
        _frame->bar()->setUnderTitle(_dots);
    }
    // The canvas's day numbers are offsets from _weekStart: in a week starting on 2 June, a first
    // visible day of 2 and a last of 4 give a title from 4 June to 6 June. With all seven days
    // visible there is nothing to jump to, and the dots are hidden.
    _dots->setWindow(_canvas->firstVisibleDay(), _canvas->visibleDays());
    _dots->setVisible(_canvas->visibleDays() < 7);
    _frame->bar()->setTitle(
        weekWindowTitle(AppLocalizations::of(this), _weekStart.addDays(_canvas->firstVisibleDay()),
            _weekStart.addDays(_canvas->lastVisibleDay()), _canvas->visibleDays()));
}

// In a span only the last date carries the year, so 29 December to 4 January shows just the year
// it ends in. For a single day last is ignored and the weekday is added.
QString weekWindowTitle(const AppLocalizations &l10n, QDate first, QDate last, int visibleDays)
{
    if (visibleDays == 1)
        return calendarDateText(l10n, first, u"yMMMEd"_s);
    return calendarDateText(l10n, first, u"MMMd"_s) + u" - "_s
        + calendarDateText(l10n, last, u"yMMMd"_s);
}
