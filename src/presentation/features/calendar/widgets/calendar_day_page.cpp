/*
 * Builds the page of one day and keeps it current from several watched sources: the day's
 * activities, the activity types, the Google events and the team's days off. The first three store
 * what they bring, if anything, and call render(), which filters by type, merges the Google events
 * with the activities and hands the two results to showGoogleEvents() and showActivities(). Days
 * off take their own path through showMembersOff(), since they touch only a banner. Each pass
 * replaces the banners and the Google section, while the board, the workload strip and the title
 * bar stay and get new data.
 */
#include "presentation/features/calendar/widgets/calendar_day_page.h"

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/calendar/google/google_day_section.h"
#include "presentation/features/calendar/google/google_event_merge.h"
#include "presentation/features/calendar/quick_view/activity_quick_edits.h"
#include "presentation/features/calendar/quick_view/activity_quick_view.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_day_rules.h"
#include "presentation/features/calendar/widgets/calendar_page_frame.h"
#include "presentation/features/calendar/widgets/calendar_period_nav_bar.h"
#include "presentation/features/calendar/widgets/daily_workload_strip.h"
#include "presentation/features/calendar/widgets/person_board_canvas.h"
#include "presentation/features/calendar/widgets/team_days_off.h"

#include "prefs/preferences.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A range of one day, with the day as both its start and its end. The type filter is not part of
// the key: render() applies it to the activities that were read.
CalendarDataKey dayPageKey(QDate day, const CalendarFilters &filters)
{
    return calendarDataKey(filters.personIds, day, day, filters.salespersonIds);
}

} // namespace

// Widgets and layouts come first and the watches last, because a watch can lead to render(), which
// uses the frame's bar, the board, the strip and the body stack.
CalendarDayPage::CalendarDayPage(state::Container &scope, QDate day, CalendarFilters filters,
    QWidget *viewModeButton, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _day(day)
    , _filters(std::move(filters))
    , _content(new QWidget)
    , _workload(new DailyWorkloadStrip(scope))
    , _banners(new QVBoxLayout)
    , _bodyStack(new QStackedLayout)
    , _board(new PersonBoardCanvas)
    , _empty(nullptr)
    , _frame(nullptr)
    , _googleRow(new QVBoxLayout)
{
    setObjectName(u"calendarDayPage"_s);
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _banners->setContentsMargins(
        ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md, 0);
    _banners->setSpacing(ui::theme().spacing.sm);
    column->addWidget(_workload);
    connect(_workload, &DailyWorkloadStrip::opened, this, &CalendarDayPage::workloadOpened);
    _googleRow->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_googleRow);
    column->addLayout(_banners);
    // The stretch of 1 gives the body the height that the strip, the Google row and the banners
    // leave over.
    column->addLayout(_bodyStack, 1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(_board);
    // The order of the two addWidget calls matters: showActivities() picks the board as index 0
    // and the empty note as index 1.
    _bodyStack->addWidget(scroll);
    EmptyStateOptions none;
    none.icon = u"event_available"_s;
    none.title = texts::noActivitiesScheduled(pageTexts(this));
    _empty = new EmptyState(none);
    _empty->setObjectName(u"calendarDayEmpty"_s);
    _bodyStack->addWidget(_empty);
    _frame = new CalendarPageFrame(_scope, _content, viewModeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    connect(_frame->bar(), &CalendarPeriodNavBar::previousRequested, this,
        &CalendarDayPage::previousPeriod);
    connect(
        _frame->bar(), &CalendarPeriodNavBar::nextRequested, this, &CalendarDayPage::nextPeriod);
    connect(
        _board, &PersonBoardCanvas::stopOpened, this, [this](const ScheduledActivity &activity) {
            ActivityQuickViewSheet::show(this, _scope, activity);
        });
    connect(_board, &PersonBoardCanvas::assignRequested, this,
        [this](const ScheduledActivity &activity) {
            quickAssignParticipants(this, _scope, activity);
        });
    watchMembersOff();
    // A day read before (the week's or the day's next to it) comes at once, and its render
    // reads the frame.
    _frame->watchDays(dayPageKey(day, _filters), [this](const CalendarDays &days) {
        _dayActivities = days.value(_day.toString(u"yyyy-MM-dd"_s));
        render();
    });
    // The stops take their type's colour and name from the company's types.
    _types = state::watch(
        _scope, activityTypeLookupProvider, this, [this](const auto &) { render(); });
    // The same text form serves as both ends of the requested range and in the comparison with
    // each event's start date below.
    const QString key = _day.toString(u"yyyy-MM-dd"_s);
    _google = state::watch(_scope, googleCalendarEventsProvider({ key, key }), this,
        [this, key](const state::AsyncValue<QList<GoogleCalendarEvent>> &events) {
            // While they load or after a failure, the day shows no Google events.
            _dayEvents.clear();
            for (const GoogleCalendarEvent &event :
                events.hasValue() ? events.value() : QList<GoogleCalendarEvent> {})
                if (event.startDate() == key)
                    _dayEvents.append(event);
            render();
        });
}

// Works from the stored _dayActivities and _dayEvents, so any source may arrive first, and a
// source still empty just adds nothing. An empty set of type keys lets every activity through. The
// type filter runs before the merge, so Google events are compared with the shown activities only.
void CalendarDayPage::render()
{
    QList<ScheduledActivity> shown;
    for (const ScheduledActivity &activity : std::as_const(_dayActivities)) {
        if (_filters.typeKeys.isEmpty() || _filters.typeKeys.contains(activity.typeKeyOrName()))
            shown.append(activity);
    }
    const GoogleDayMerge merged = dedupeGoogleEvents(shown, _dayEvents);
    showGoogleEvents(merged.events);
    showActivities(merged.activities);
}

// Rebuilds the section from scratch. With no events the row is left without a new one, and the
// QPointer turns null once the old section is destroyed.
void CalendarDayPage::showGoogleEvents(const QList<GoogleCalendarEvent> &events)
{
    if (_googleSection)
        _googleSection->deleteLater();
    if (events.isEmpty())
        return;
    // A link that isGoogleLinkSafe() turns down is ignored without a message.
    _googleSection = new GoogleDaySection(events, [this](const QString &address) {
        if (isGoogleLinkSafe(address))
            openOutside(_scope, address);
    });
    _googleRow->addWidget(_googleSection);
}

// Sorts the activities once and feeds that one list to the title, the strip, the conflict search,
// the dots and the board, so that they agree on what the day holds. The count in the title covers
// activities, not Google events.
void CalendarDayPage::showActivities(const QList<ScheduledActivity> &activities)
{
    const AppLocalizations l10n = pageTexts(this);
    const QList<ScheduledActivity> shown = orderedDayActivities(activities);
    // Empty for a day further than one from the user's today; the full date is passed beside it in
    // either case.
    const QString label = calendarDayLabel(l10n, _day, userToday(_scope));
    const QString date = calendarDateText(l10n, _day, u"yMMMMEEEEd"_s);
    _frame->bar()->setDayTitle(label, date, texts::activitiesCount(l10n, int(shown.size())));
    _workload->setActivities(shown);
    const QSet<QString> conflicts = detectDayConflicts(shown);
    // The old banner goes even when conflicts remain, as its count may have changed. Deletion
    // waits for the event loop, and a second deleteLater() on the same widget before then does no
    // harm.
    if (_conflictBanner)
        _conflictBanner->deleteLater();
    if (!conflicts.isEmpty()) {
        InfoBanner::Options options;
        options.type = InfoBannerType::error;
        options.iconName = u"warning"_s;
        // The number is of activities, not of overlapping pairs: one stop that overlaps two others
        // gives 3.
        options.message = texts::conflictDetected(l10n) + u" "_s + QString::number(conflicts.size())
            + u" "_s + texts::overlappingActivities(l10n);
        options.dismissId = u"calendar_time_conflict"_s;
        auto *banner = new InfoBanner(options, &_scope.read(preferencesSourceProvider)->open());
        banner->setObjectName(u"calendarConflictBanner"_s);
        _banners->addWidget(banner);
        _conflictBanner = banner;
    }
    const auto clock = _scope.read(appClockProvider);
    // Each stop's dot: the error colour when late, else its current state's colour.
    QHash<QString, QColor> dots;
    // Lateness wins over the state, so an overdue activity gets the error colour whatever its
    // state. The dots are keyed by activity id, as the conflicts are.
    for (const ScheduledActivity &activity : shown)
        dots.insert(activity.id,
            activity.isOverdue(*clock) ? ui::theme().colors.error
                                       : schedulechip::stateColor(activity.currentState(*clock)));
    const QSet<QString> people(_filters.personIds.begin(), _filters.personIds.end());
    PersonBoard board = buildPersonBoard(shown, people);
    board.metric = usesMetric(_scope);
    // Read afresh on each pass; the watch on the types serves only to start a new render.
    board.types = _scope.read(activityTypeLookupProvider);
    _board->setBoard(std::move(board), conflicts, dots);
    _bodyStack->setCurrentIndex(shown.isEmpty() ? 1 : 0);
}

// Asks for the days off from the start of the day's week; showMembersOff() then picks out this
// day. The direct call shows what is known now, and the callback repeats it later. _daysOff has to
// be set before that call, which reads it.
void CalendarDayPage::watchMembersOff()
{
    _daysOff = new TeamDaysOff(
        _scope, calendarWeekStart(_day), [this] { showMembersOff(); }, this);
    showMembersOff();
}

// Replaces the banner with one that joins the names by commas, or leaves none when nobody is off.
// It runs apart from render(), so a change of activities does not rebuild it.
void CalendarDayPage::showMembersOff()
{
    const QStringList off = membersOffOnDate(_daysOff->members(), _daysOff->overrides(), _day);
    if (_offBanner)
        _offBanner->deleteLater();
    if (off.isEmpty())
        return;
    InfoBanner::Options options;
    options.type = InfoBannerType::error;
    options.iconName = u"beach_access"_s;
    options.message = texts::offOnThisDay(pageTexts(this), off.join(u", "_s));
    auto *banner = new InfoBanner(options);
    banner->setObjectName(u"calendarMembersOffBanner"_s);
    // Put at the top, while the conflict banner is appended, so this one stays above whichever of
    // the two comes first.
    _banners->insertWidget(0, banner);
    _offBanner = banner;
}
