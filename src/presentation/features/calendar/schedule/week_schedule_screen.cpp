/*
 * Shows the team's activities for one week or one day and turns gestures on the board into edits.
 * The two anchor dates, the view override, the width and the stored preferences decide range();
 * watchRange() subscribes to that range, and render() reads the providers afresh and fills the
 * toolbar, notice and grid. Navigation calls watchRange() before render(), so the period drawn is
 * also the one being watched. Coroutines that go on using the screen after a wait first check that
 * it still exists.
 */
#include "presentation/features/calendar/schedule/week_schedule_screen.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_type_filter_bar.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/calendar/forms/reschedule_reason_dialog.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/team/member_work_hours_sheet.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/calendar/schedule/hidden_people_notice.h"
#include "presentation/features/calendar/schedule/team_filter_sheet.h"
#include "presentation/features/calendar/schedule/week_schedule_actions_sheet.h"
#include "presentation/features/calendar/schedule/week_schedule_grid.h"
#include "presentation/features/calendar/schedule/week_schedule_prefs_provider.h"
#include "presentation/features/calendar/schedule/week_schedule_toolbar.h"

#include "prefs/preferences.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Below this width the title bar shrinks and the day view becomes the default: 599 counts as
// narrow, 600 does not.
constexpr int kNarrowSchedule = 600;
const QString kWeekScheduleTypeFilterKey = u"week_schedule_type_filter"_s;

QString scheduleApiDay(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

} // namespace

// Builds the whole widget tree first and subscribes later. Both anchors start from the user's
// today, the week one moved back to its Monday.
WeekScheduleScreen::WeekScheduleScreen(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _weekStart(scheduleMonday(userToday(scope)))
    , _dayAnchor(userToday(scope))
{
    setObjectName(u"weekScheduleScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTitleBar(layout);
    _toolbar = new WeekScheduleToolbar;
    connect(_toolbar, &WeekScheduleToolbar::viewChosen, this,
        [this](bool dayView) { setDayView(dayView); });
    connect(
        _toolbar, &WeekScheduleToolbar::teamFilterRequested, this, [this] { openTeamFilter(); });
    layout->addWidget(_toolbar);
    _body = new QVBoxLayout;
    layout->addLayout(_body, 1);

    // The board and the area share _body, both hidden at first; showBody() later picks the one to
    // show.
    _content = new QWidget;
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _typeBar = new ActivityTypeFilterBar(_scope,
        { [this](const QString &key) { changeTypes(scheduleTypesToggled(_selectedTypes, key)); },
            [this](const QStringList &group) {
                changeTypes(scheduleTypesGrouped(_selectedTypes, group));
            },
            [this] { changeTypes({}); } });
    column->addWidget(_typeBar);
    _noticeSlot = new QVBoxLayout;
    column->addLayout(_noticeSlot);
    // The grid's callback holds its own copy of the clock handle, so working out an activity's
    // state does not go through the screen.
    const auto clock = _scope.read(appClockProvider);
    _grid = new WeekScheduleGrid(
        [clock](const ScheduledActivity &activity) { return activity.currentState(*clock); });
    connect(_grid, &WeekScheduleGrid::moveRequested, this,
        [this](const ScheduleDrag &drag, const ScheduleColumn &target,
            std::optional<qint64> userId) { moveActivity(drag, target, userId); });
    connect(_grid, &WeekScheduleGrid::addRequested, this,
        [this](const ScheduleColumn &target, std::optional<qint64> userId) {
            addActivity(target, userId);
        });
    connect(_grid, &WeekScheduleGrid::activityChosen, this,
        [this](const ScheduledActivity &activity) { openActions(activity); });
    connect(_grid, &WeekScheduleGrid::workHoursRequested, this,
        [this](const QString &memberId) { editMemberWorkHours(memberId); });
    column->addWidget(_grid, 1);
    _content->hide();
    _body->addWidget(_content, 1);
    _area = new HolderArea(u"weekSchedule"_s);
    _area->hide();
    _body->addWidget(_area, 1);

    // Has to come after the widgets exist, because a stored filter leads straight into render(),
    // which uses the toolbar, the area, the type bar and the grid.
    restoreTypeFilter();
    // Loads start once the router has put the page in place.
    QTimer::singleShot(0, this, [this] {
        // The range is first worked out from whatever preferences are at hand; the callback below
        // works it out again when the stored ones arrive.
        watchRange();
        _prefs = state::watch(_scope, weekSchedulePrefsProvider, this, [this](const auto &) {
            // The stored view may change the range.
            watchRange();
            render();
        });
        _types = state::watch(
            _scope, activityTypeLookupProvider, this, [this](const auto &) { render(); });
    });
}

// Creates both forms of the today button, text and icon. Their label depends on the view and their
// visibility on the width, so fitTitleBar() sets both.
void WeekScheduleScreen::buildTitleBar(QVBoxLayout *layout)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.xs);
    auto *title = new QLabel(texts::weekSchedule(l10n));
    title->setObjectName(u"weekScheduleTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(title, 1);
    _todayText = new ui::Button(QString(), ui::Button::Variant::Text);
    _todayText->setObjectName(u"weekScheduleToday"_s);
    connect(_todayText, &QAbstractButton::clicked, this, [this] { today(); });
    bar->addWidget(_todayText);
    _todayIcon = new ui::IconButton(u"today"_s);
    _todayIcon->setObjectName(u"weekScheduleTodayIcon"_s);
    connect(_todayIcon, &ui::IconButton::clicked, this, [this] { today(); });
    bar->addWidget(_todayIcon);
    auto *previousButton = new ui::IconButton(u"chevron_left"_s);
    previousButton->setObjectName(u"weekSchedulePrevious"_s);
    previousButton->setToolTip(texts::previous(l10n));
    connect(previousButton, &ui::IconButton::clicked, this, [this] { previous(); });
    bar->addWidget(previousButton);
    auto *nextButton = new ui::IconButton(u"chevron_right"_s);
    nextButton->setObjectName(u"weekScheduleNext"_s);
    nextButton->setToolTip(texts::next(l10n));
    connect(nextButton, &ui::IconButton::clicked, this, [this] { next(); });
    bar->addWidget(nextButton);
    layout->addLayout(bar);
}

// Shows exactly one of the two today buttons. The icon has no room for words and carries the same
// label as its tooltip.
void WeekScheduleScreen::fitTitleBar()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString label = isDayView() ? texts::today(l10n) : texts::thisWeek(l10n);
    const bool narrow = width() < kNarrowSchedule;
    _todayText->setText(label);
    _todayText->setVisible(!narrow);
    _todayIcon->setToolTip(label);
    _todayIcon->setVisible(narrow);
}

// Redraws only when the new width flips the view. Going from 620 to 580 with a stored week view
// and no override turns week into day, so the one-day range is watched and drawn; going from 900
// to 800 changes nothing but the title bar. Before the first render _drawnDayView is empty and
// there is nothing to compare.
void WeekScheduleScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitTitleBar();
    // The width is the new one by now, so the view it asks for is compared with the one drawn.
    if (_drawnDayView && *_drawnDayView != isDayView()) {
        // Nothing is read before the screen has started its loads.
        if (_schedule.active())
            watchRange();
        render();
    }
}

// The user's choice on this screen wins, then the width, then the stored preference. At 500 wide a
// stored week view still gives the day view, until the user picks the week, which then holds at
// that width too.
bool WeekScheduleScreen::isDayView() const
{
    if (_dayViewOverride)
        return *_dayViewOverride;
    if (width() < kNarrowSchedule)
        return true;
    return prefs().dayView;
}

WeekSchedulePrefs WeekScheduleScreen::prefs() const
{
    // While the preferences have not loaded, the defaults apply, so callers need no loading case.
    return _scope.read(weekSchedulePrefsProvider).valueOr(WeekSchedulePrefs {});
}

// Both ends belong to the range: a week starting on Monday the 4th runs to Sunday the 10th, and a
// day starts and ends on _dayAnchor.
WeekScheduleRange WeekScheduleScreen::range() const
{
    if (isDayView())
        return weekScheduleRange(_dayAnchor, _dayAnchor);
    return weekScheduleRange(_weekStart, _weekStart.addDays(6));
}

// Answers false when there is no user or the user has no company.
bool WeekScheduleScreen::may(const QString &permission) const
{
    // Built on the first call and shared by all later ones.
    static const PermissionDependencies dependencies;
    const AuthState session = _scope.read(authProvider);
    return session.user && session.user->company
        && session.user->company->hasPermission(permission, dependencies);
}

void WeekScheduleScreen::restoreTypeFilter()
{
    const auto stored = _scope.read(preferencesSourceProvider)
                            ->open()
                            .getStringList(kWeekScheduleTypeFilterKey)
                            .value_or(QStringList());
    // An empty selection means no stored filter, which is already the state of a new screen, so
    // the extra render is skipped.
    if (stored.isEmpty())
        return;
    _selectedTypes = stored;
    render();
}

// Draws before storing, so the board follows the click first. An empty list clears the filter, and
// storing it makes restoreTypeFilter() leave the next screen unfiltered.
void WeekScheduleScreen::changeTypes(QStringList selected)
{
    _selectedTypes = std::move(selected);
    render();
    _scope.read(preferencesSourceProvider)
        ->open()
        .setStringList(kWeekScheduleTypeFilterKey, _selectedTypes);
}

// Cheap to call at will: an active subscription to the same range is kept. The active() check
// matters on the first call, when _watched holds only its initial value and a match would mean
// nothing.
void WeekScheduleScreen::watchRange()
{
    const WeekScheduleRange shown = range();
    if (_schedule.active() && _watched == shown)
        return;
    _watched = shown;
    // Assigning drops the subscription to the previous range, so late changes there no longer
    // redraw this screen.
    _schedule = state::watch(
        _scope, weekScheduleProvider(shown), this, [this](const auto &) { render(); });
}

// The day view names one date, the week view its first and last: a week from 4 March names 4 March
// and 10 March.
QString WeekScheduleScreen::periodLabel() const
{
    const AppLocalizations l10n = pageTexts(this);
    if (isDayView())
        return calendarDateText(l10n, _dayAnchor, u"MMMEd"_s);
    return calendarDateText(l10n, _weekStart, u"MMMd"_s) + u" — "_s
        + calendarDateText(l10n, _weekStart.addDays(6), u"MMMd"_s);
}

// Expects _content or _area; any other pointer would hide both.
void WeekScheduleScreen::showBody(QWidget *body)
{
    // The board is built once and kept; the area stands in for it until the week has come.
    _content->setVisible(body == _content);
    _area->setVisible(body == _area);
}

// Redraws everything from current provider state and keeps no partial result, so subscriptions,
// navigation and resizing can all call it in any order.
void WeekScheduleScreen::render()
{
    // Recorded before the early return below, so resizeEvent() compares with the latest drawing
    // even when that was the loading or error area.
    _drawnDayView = isDayView();
    fitTitleBar();
    const AppLocalizations l10n = pageTexts(this);
    const auto schedule = _scope.read(weekScheduleProvider(range()));
    const WeekSchedulePrefs shownPrefs = prefs();
    // A value that comes with an error counts as missing, so a failed reload shows the error with
    // its retry and not the old board. A value that is merely being reloaded stays on show.
    const bool held = schedule.hasValue() && !schedule.hasError();
    const QList<MemberSchedule> members = held ? schedule.value().members : QList<MemberSchedule>();
    // Until the schedule is held the toolbar gets no members and a hidden count of 0, which
    // disables its team button.
    _toolbar->show(isDayView(), periodLabel(), members,
        held ? scheduleHiddenCount(schedule.value(), shownPrefs) : 0);
    if (!held) {
        // The range is worked out when retry is pressed, so it reloads the period on screen at
        // that moment.
        const auto retry = [this] { _scope.invalidate(weekScheduleProvider(range())); };
        if (schedule.isLoading())
            _area->showLoading();
        else
            _area->showError(schedule.error(), retry);
        showBody(_area);
        return;
    }
    const WeekScheduleData &data = schedule.value();
    _typeBar->setSelected(_selectedTypes);
    if (_notice) {
        _notice->hide();
        // The notice's own button can lead back here through the preferences, so it is hidden now
        // and deleted from the event loop, not while its signal may still be running.
        _notice->deleteLater();
        _notice = nullptr;
    }
    const auto hidden = scheduleHiddenWithTypes(data, shownPrefs, _selectedTypes);
    if (!hidden.isEmpty()) {
        auto *notice = new HiddenPeopleNotice(hidden);
        connect(notice, &HiddenPeopleNotice::showRequested, this, [this](QList<qint64> ids) {
            const auto prefs = _scope.notifier(weekSchedulePrefsProvider);
            runAction(this, [prefs, ids]() -> QCoro::Task<> { co_await prefs->showThem(ids); });
        });
        _noticeSlot->addWidget(notice);
        _notice = notice;
    }
    WeekScheduleGrid::Content content;
    // Rows come first, because the hour columns and the area totals below are computed from them.
    content.rows = scheduleRows(data, shownPrefs, _selectedTypes, texts::unassigned(l10n));
    if (isDayView()) {
        // A schedule without days still needs a date for its hour columns, so the anchor supplies
        // it.
        const QString day = data.days.isEmpty() ? scheduleApiDay(_dayAnchor) : data.days.first();
        content.columns = scheduleHourColumns(content.rows, day, userNow(_scope));
    } else {
        content.columns = scheduleDayColumns(data.days, userToday(_scope));
    }
    content.sqftByDate = scheduleSqftByDate(content.rows);
    const auto settings = _scope.read(userSettingsProvider);
    // Stays false until the settings have loaded; their arrival alone does not redraw, since this
    // is a plain read.
    content.metric = settings.hasValue() && settings.value().measurementUnit == u"metric"_s;
    content.canManage = may(u"calendar.manage"_s);
    content.canEditTeam = may(u"team.edit"_s);
    content.types = _scope.read(activityTypeLookupProvider);
    // The content is moved into the grid and must not be used after this line.
    _grid->setContent(std::move(content));
    showBody(_content);
}

// Moves only the anchor of the current view. The other one stays where it was until today() or
// setDayView() brings them together.
void WeekScheduleScreen::previous()
{
    if (isDayView())
        _dayAnchor = _dayAnchor.addDays(-1);
    else
        _weekStart = _weekStart.addDays(-7);
    watchRange();
    render();
}

void WeekScheduleScreen::next()
{
    if (isDayView())
        _dayAnchor = _dayAnchor.addDays(1);
    else
        _weekStart = _weekStart.addDays(7);
    watchRange();
    render();
}

// Sets both anchors, so changing the view afterwards still lands on today.
void WeekScheduleScreen::today()
{
    _dayAnchor = userToday(_scope);
    _weekStart = scheduleMonday(_dayAnchor);
    watchRange();
    render();
}

// Carries the position over between views. With today Wednesday the 6th, the week of the 4th opens
// on the 6th, while the week of the 11th does not contain today and opens on Monday the 11th. Back
// from Thursday the 14th, the week starts on the 11th.
void WeekScheduleScreen::setDayView(bool dayView)
{
    // Taken before the override changes, since isDayView() answers from the override afterwards.
    const bool wasDay = isDayView();
    if (!wasDay && dayView) {
        const QDate now = userToday(_scope);
        _dayAnchor = now >= _weekStart && now <= _weekStart.addDays(6) ? now : _weekStart;
    } else if (wasDay && !dayView) {
        _weekStart = scheduleMonday(_dayAnchor);
    }
    // The override outranks the stored preference, so the chosen view stays on this screen even
    // when saving it fails.
    _dayViewOverride = dayView;
    watchRange();
    render();
    const auto prefs = _scope.notifier(weekSchedulePrefsProvider);
    runAction(this, [prefs, dayView]() -> QCoro::Task<> { co_await prefs->setDayView(dayView); });
}

// Turns a drop into one update, asks for a reason if the day or time changed, then sends it and
// reports where the activity went. The arguments are taken by value because the work goes on after
// the drop has been handled.
void WeekScheduleScreen::moveActivity(
    ScheduleDrag drag, ScheduleColumn column, std::optional<qint64> userId)
{
    if (!may(u"calendar.manage"_s))
        return;
    // No update means the drop leaves nothing to send.
    const std::optional<Json> update = scheduleMoveUpdate(drag, column, userId);
    if (!update)
        return;
    // Name for the success message, taken from the rows as drawn; it stays the unassigned label
    // when no row has this user.
    QString target = texts::unassigned(pageTexts(this));
    for (const ScheduleRow &row : _grid->content().rows) {
        if (row.userId == userId)
            target = row.name;
    }
    // Passing an activity to another member on the same day and hour is not a move; from the 5th
    // to the 6th, or from 9 to 11 o'clock, is. An activity without a time compares as JSON null,
    // so giving it an hour counts as well. An update without a time is judged by its date alone.
    const bool moved = (*update)["scheduled_date"] != drag.fromDate.toStdString()
        || (update->contains("scheduled_time")
            && (*update)["scheduled_time"]
                != (drag.activity.scheduledTime ? Json(drag.activity.scheduledTime->toStdString())
                                                : Json()));
    runForOwner(this,
        [this, moved, updates = Json::array({ *update }), target,
            day = column.date]() -> QCoro::Task<> {
            QPointer<WeekScheduleScreen> self = this;
            // Only a change of day or time needs the reason the company may require.
            std::optional<QString> reason = QString();
            if (moved)
                reason = co_await askRescheduleReasonIfRequired(this, _scope);
            // An empty optional ends the move with nothing sent, while an empty string goes on
            // without a reason. The screen may have closed during the question, so self is tested
            // before its members are used.
            if (!self || !reason)
                co_return;
            const auto actions = _scope.notifier(activityActionsProvider);
            runAction(this,
                [actions, updates, reason = *reason]() -> QCoro::Task<> {
                    co_await actions->moveActivities(updates, reason);
                },
                { .done = [this, target, day] {
                    const AppLocalizations l10n = pageTexts(this);
                    // The day in the user's language, not as the API writes it.
                    const QString shown
                        = calendarDateText(l10n, QDate::fromString(day, Qt::ISODate), u"yMMMd"_s);
                    SnackBarHelper::showSuccess(this, texts::activityMovedTo(l10n, target, shown));
                } });
        });
}

// Opens the create dialog filled in from the cell: its day, its hour if the column has one, and
// the row's member. The unassigned row has no user and leaves the assignee open.
void WeekScheduleScreen::addActivity(ScheduleColumn column, std::optional<qint64> userId)
{
    if (!may(u"calendar.manage"_s))
        return;
    CreateActivityDialogArgs args;
    args.initialDate = QDate::fromString(column.date, u"yyyy-MM-dd"_s);
    // Only the hour is taken, so hour 13 gives 13:00; a time whose hour cannot be read gives
    // 00:00.
    if (column.time)
        args.initialTime = QTime(scheduleHourOf(column.time).value_or(0), 0);
    if (userId)
        args.initialAssignedTo = int(*userId);
    runForOwner(this, [this, args]() -> QCoro::Task<> {
        // The new activity's change notice reloads the schedule.
        co_await showCreateActivityDialog(this, _scope, args);
    });
}

void WeekScheduleScreen::openActions(const ScheduledActivity &activity)
{
    showWeekScheduleActions(this, _scope, activity);
}

void WeekScheduleScreen::openTeamFilter()
{
    // Without a loaded schedule or without members there is nothing to filter, and no sheet opens.
    const auto schedule = _scope.read(weekScheduleProvider(range()));
    if (schedule.hasValue() && !schedule.value().members.isEmpty())
        showTeamFilterSheet(this, _scope, schedule.value().members);
}

// The grid knows only the member's id, so the full member is looked up in the company's team
// before the sheet opens.
void WeekScheduleScreen::editMemberWorkHours(QString memberId)
{
    if (!may(u"team.edit"_s))
        return;
    runForOwner(this, [this, memberId]() -> QCoro::Task<> {
        QPointer<WeekScheduleScreen> self = this;
        const AuthState session = _scope.read(authProvider);
        const QString companyId
            = session.user && session.user->company ? session.user->company->id : QString();
        std::optional<TeamMember> found;
        try {
            const QList<TeamMember> team
                = co_await readProviderFuture(_scope, teamMembersProvider(companyId));
            for (const TeamMember &member : team) {
                if (member.id == memberId)
                    found = member;
            }
        } catch (...) {
            // The load can fail after the screen has closed; then the error is dropped, as there
            // is nowhere left to show it.
            if (self)
                SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
            co_return;
        }
        if (!self)
            co_return;
        // The schedule and the team list load separately, so an id on the board may be absent from
        // the team.
        if (!found) {
            SnackBarHelper::showError(this, texts::unknown(pageTexts(this)));
            co_return;
        }
        co_await showMemberWorkHoursSheet(this, _scope, companyId, *found);
    });
}
