/*
 * Runs a calendar that shows one period per page and numbers its pages from the one that holds
 * today, page 500. Paging, picked dates, view changes and filter changes lead to showPage, which
 * works out the period from the page number, settles the focused day, refreshes the period's data,
 * replaces the page widget and starts loading both neighbours. The widgets are built one
 * event-loop turn after construction, so the methods that move the calendar check _body first.
 * Search results take the page's place: while _results is set, the page stays hidden and paging is
 * ignored.
 */
#include "presentation/features/calendar/screens/calendar_screen.h"

#include "core/errors/failure_log.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_quick_view.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/page_refresh.h"
#include "presentation/features/calendar/google/google_calendar_button.h"
#include "presentation/features/calendar/widgets/calendar_day_page.h"
#include "presentation/features/calendar/widgets/calendar_month_page.h"
#include "presentation/features/calendar/widgets/calendar_search_results.h"
#include "presentation/features/calendar/widgets/calendar_view_mode_button.h"
#include "presentation/features/calendar/widgets/calendar_week_page.h"
#include "presentation/features/calendar/widgets/mobile_week_strip.h"

#include "prefs/preferences.h"
#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/inline_message.h"
#include "ui/pickers/date_picker.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

const QString kCalendarSettingsEntry = QStringLiteral("calendarSettingsButton");
const QString kCalendarGoogleEntry = QStringLiteral("google_calendar");

// Below this width the header folds into its menu, showPage leaves Week out of the views on offer,
// and the day view gets its week strip. A width of exactly 600 is not compact.
constexpr int kCompactCalendarWidth = 600;
constexpr int kNewActivityMargin = 16;
// A sideways swipe this long pages once: a wheel notch, or 120 px of a trackpad.
constexpr int kSwipeDistance = 120;
constexpr int kCalendarSearchDelayMs = 500;
// How often the screen looks whether the user's day has turned.
constexpr int kMidnightCheckMs = 30'000;
// Counted after trimming, so a single letter between spaces does not start a search.
constexpr int kShortestSearch = 2;

// One instance, built on first use and shared by later permission checks.
const PermissionDependencies &permissionDependencies()
{
    static const PermissionDependencies dependencies;
    return dependencies;
}

// The day as the route planner's date parameter: fixed digits with zero padding, so March is
// written 03 whatever the user's language.
QString calendarApiDay(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

// Sorting the copy makes the result depend on what is chosen and not on the order of choosing:
// "b", "a" and "a", "b" both give "a,b". The type keys need this most, since they come from a
// QSet, which has no fixed order.
QString calendarSearchIds(QStringList values)
{
    values.sort();
    return values.join(u',');
}

} // namespace

// Keeps a reference to the container, which must outlive the screen. _focusedDate is initialised
// from _today, so _today has to stay declared before it in the class.
CalendarScreen::CalendarScreen(
    state::Container &scope, std::optional<QString> activityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _today(userToday(scope))
    , _focusedDate(_today)
{
    setObjectName(u"calendarScreen"_s);
    _midnight = new QTimer(this);
    _midnight->setInterval(kMidnightCheckMs);
    connect(_midnight, &QTimer::timeout, this, &CalendarScreen::followMidnight);
    _midnight->start();
    // Work scheduled or done in other sessions sends this one no notice.
    new PageRefresh(this, [this] { refreshAllPeriods(); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Until this runs, _body, the header buttons and the panels are null. Passing this as the
    // context drops the call if the screen is destroyed first. The order inside matters: showPage
    // needs _body, the week strip and the header in place, and restoreOnlyMine goes through
    // mutateFilters, which uses the filter bar and _body without checking them.
    QTimer::singleShot(0, this, [this, layout, activityId] {
        buildHeader(layout);
        buildSearchPanel(layout);
        buildFilterBar(layout);
        _body = new QVBoxLayout;
        _weekStrip = new MobileWeekStrip;
        connect(
            _weekStrip, &MobileWeekStrip::dayChosen, this, [this](QDate day) { goToDate(day); });
        _body->addWidget(_weekStrip);
        layout->addLayout(_body, 1);
        showPage(_page);
        buildNewActivityButton();
        restoreOnlyMine();
        if (activityId)
            followLink(*activityId);
        else
            applyCompanyDefaultView();
    });
}

CalendarScreen::~CalendarScreen() = default;

// Empty when nobody is signed in; callers compare it with the person filter or test it for
// emptiness.
QString CalendarScreen::signedInUserId() const
{
    const AuthState session = _scope.read(authProvider);
    return session.user ? session.user->id : QString();
}

bool CalendarScreen::showsSearchResults() const
{
    return _results != nullptr;
}

// False without a user or a company. It decides whether the import action and the new activity
// button are built, and it is passed on to each week page.
bool CalendarScreen::canManage() const
{
    const AuthState session = _scope.read(authProvider);
    return session.user && session.user->company
        && session.user->company->hasPermission(u"calendar.manage"_s, permissionDependencies());
}

bool CalendarScreen::compact() const
{
    return width() < kCompactCalendarWidth;
}

// Fills two lists from one set of actions: _headerActions feeds the overflow menu, and
// _wideActions holds the widgets that fitHeader shows or hides together. Search and "today" go in
// neither list, so they stay in the header at any width.
void CalendarScreen::buildHeader(QVBoxLayout *layout)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const ui::Theme &theme = ui::theme();
    auto *header = new QHBoxLayout;
    header->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    auto *title = new QLabel(texts::calendar(l10n));
    title->setObjectName(u"calendarTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    header->addWidget(title, 1);
    // Adds the button to the header as it makes it, so the order of the calls is the order on
    // screen.
    const auto button = [this, header](const QString &icon, const QString &tip, const QString &name,
                            std::function<void()> run) {
        auto *button = new ui::IconButton(icon);
        button->setObjectName(name);
        button->setToolTip(tip);
        connect(button, &ui::IconButton::clicked, this, std::move(run));
        header->addWidget(button);
        return button;
    };
    _searchButton
        = button(u"search"_s, texts::search(l10n), u"calendarSearch"_s, [this] { toggleSearch(); });
    button(u"today"_s, texts::goToToday(l10n), u"userToday"_s, [this] { goToToday(); });
    _headerActions = {
        { u"calendar_view_week"_s, texts::weekSchedule(l10n), u"calendarWeekSchedule"_s,
            [this] { push(locationOf(routeids::calendarSchedule)); } },
        { u"calendar_month"_s, texts::selectDate(l10n), u"calendarSelectDate"_s,
            [this] { pickDate(); } },
        { u"event"_s, texts::calendarGoogleCalendar(l10n), kCalendarGoogleEntry,
            [this] { GoogleCalendarButton::showConnectSheet(this, _scope); } },
        { u"alt_route"_s, texts::routePlanner(l10n), u"calendarRoutePlanner"_s,
            [this] {
                push(locationOf(routeids::routePlanner) + u"?date="_s
                    + calendarApiDay(_focusedDate));
            } },
        { u"straighten"_s, texts::dailyWorkload(l10n), u"calendarDailyWorkload"_s,
            [this] { push(locationOf(routeids::calendarWorkload)); } },
    };
    if (canManage())
        _headerActions.append({ u"add_photo_alternate"_s, texts::importFromScreenshot(l10n),
            u"calendarImport"_s, [this] { push(locationOf(routeids::calendarImport)); } });
    // Appended last, after the optional import entry, so that it closes the menu.
    _headerActions.append({ u"settings"_s, texts::calendarSettings(l10n), kCalendarSettingsEntry,
        [this] { push(locationOf(routeids::calendarSettings)); } });
    // The wide header shows the Google Calendar button in the menu entry's place, then the map,
    // which only it offers; it ends with the calendar's menu of related settings instead of the
    // settings entry.
    for (const HeaderAction &entry : std::as_const(_headerActions)) {
        if (entry.name == kCalendarSettingsEntry)
            continue;
        if (entry.name != kCalendarGoogleEntry) {
            _wideActions.append(button(entry.icon, entry.text, entry.name, entry.run));
            continue;
        }
        auto *google = new GoogleCalendarButton(_scope);
        header->addWidget(google);
        _wideActions.append(google);
        _wideActions.append(button(
            u"map"_s, texts::mapView(l10n), u"calendarMapButton"_s, [this] { openMapView(); }));
    }
    // fitHeader shows and hides this wrapper, not the menu button inside it.
    auto *related = new QWidget;
    auto *relatedRow = new QHBoxLayout(related);
    relatedRow->setContentsMargins(0, 0, 0, 0);
    relatedRow->addWidget(new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::calendar));
    header->addWidget(related);
    _wideActions.append(related);
    _overflow = button(
        u"more_vert"_s, texts::more(l10n), u"calendarMore"_s, [this] { openOverflowMenu(); });
    // Placed before it is fitted: an action shown while it has no parent yet would open as a
    // window of its own for a moment.
    layout->addLayout(header);
    fitHeader();
}

void CalendarScreen::buildNewActivityButton()
{
    // Without the permission _newActivity stays null, and placeNewActivityButton then has nothing
    // to do.
    if (!canManage())
        return;
    _newActivity
        = new ui::FloatingActionButton(u"add"_s, texts::activity(AppLocalizations::of(this)), this);
    _newActivity->setObjectName(u"calendarNewActivity"_s);
    connect(_newActivity, &ui::FloatingActionButton::clicked, this, [this] {
        runForOwner(this, [this]() -> QCoro::Task<> {
            // A past month in view does not make the new activity's day a past one.
            co_await showCreateActivityDialog(
                this, _scope, { .initialDate = std::max(_focusedDate, _today) });
        });
    });
    placeNewActivityButton();
    // Qt does not show a child by itself when it is created after its parent became visible, and
    // this button sits in no layout that would show it.
    _newActivity->show();
}

// Pins the button to the bottom right corner by hand. In a screen of 1000 by 700, a button of 120
// by 56 goes to x = 1000 - 120 - 16 = 864 and y = 700 - 56 - 16 = 628.
void CalendarScreen::placeNewActivityButton()
{
    if (!_newActivity)
        return;
    const QSize size = _newActivity->sizeHint();
    _newActivity->setGeometry(width() - size.width() - kNewActivityMargin,
        height() - size.height() - kNewActivityMargin, size.width(), size.height());
    // A newly added page or results widget is stacked above its older siblings and would cover the
    // button, so showPage and updateSearchResults call this method after adding theirs.
    _newActivity->raise();
}

// While the actions are shown, replaces their widths with that of the overflow button. With a
// layout minimum of 700, actions of 400 in total and a menu button of 40, the answer is 700 - 400
// + 40 = 340, so the window can shrink far enough for the header to fold.
QSize CalendarScreen::minimumSizeHint() const
{
    QSize least = QWidget::minimumSizeHint();
    if (_overflow && _overflow->isHidden()) {
        int actions = 0;
        // Hidden actions add nothing to the layout's minimum, so they must not be subtracted
        // either.
        for (const QWidget *action : _wideActions)
            actions += action->isHidden() ? 0 : action->sizeHint().width();
        least.setWidth(least.width() - actions + _overflow->sizeHint().width());
    }
    return least;
}

// Chooses between the row of actions and the overflow menu, then brings the week strip up to date.
// It runs after each resize, page change and change of search results, because the strip depends
// on the width, the view mode and _results together.
void CalendarScreen::fitHeader()
{
    // Measured only while the actions are out, since the folded layout is narrower. The last
    // measured width is kept during folding and tells when there is room to unfold again;
    // measuring then would make the header unfold too early and flip back.
    if (_overflow && _overflow->isHidden() && layout())
        _unfoldedWidth = layout()->minimumSize().width();
    // Below 600 px the actions fold into one menu, and wherever they do not fit.
    const bool folded = compact() || width() < _unfoldedWidth;
    // True in the two cases where the state flips: the menu button is hidden and should show, or
    // is shown and should hide. Worked out before the visibility calls below, which change
    // isHidden().
    const bool changed = _overflow && _overflow->isHidden() == folded;
    // What goes is hidden before what comes is shown: showing a button lays its window out at
    // once, and the actions with the menu beside them would be wider than the window is, which
    // would then stay that wide.
    if (_overflow && !folded)
        _overflow->hide();
    for (QWidget *action : std::as_const(_wideActions))
        action->setVisible(!folded);
    if (_overflow && folded)
        _overflow->show();
    // minimumSizeHint depends on the folding, so the parent layout has to ask for it again, but
    // only when the state flipped.
    if (changed)
        updateGeometry();
    // The day view shows its week above it on a narrow window.
    if (_weekStrip) {
        _weekStrip->setToday(_today);
        _weekStrip->setSelected(_focusedDate);
        _weekStrip->setVisible(folded && _viewMode == CalendarViewMode::Day && !_results);
    }
}

void CalendarScreen::openOverflowMenu()
{
    ui::PopupMenu menu(this);
    menu.setObjectName(u"calendarMoreMenu"_s);
    // Each entry carries its index in _headerActions, which is how the choice is turned back into
    // an action below.
    for (qsizetype i = 0; i < _headerActions.size(); ++i)
        menu.addItem(_headerActions.at(i).icon, _headerActions.at(i).text, int(i));
    const auto chosen = menu.choose(_overflow->mapToGlobal(QPoint(0, _overflow->height())));
    // Closing the menu without a choice leaves this empty, and nothing runs.
    if (chosen && chosen->toInt() < _headerActions.size())
        _headerActions.at(chosen->toInt()).run();
}

void CalendarScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeader();
    placeNewActivityButton();
}

// Adds up sideways movement until it reaches kSwipeDistance, then pages once. Trackpad steps of
// 50, 50 and 50 give 50, 100 and 150, so the third one pages and the sum returns to 0.
void CalendarScreen::wheelEvent(QWheelEvent *event)
{
    const QPoint pixels = event->pixelDelta();
    // Devices that report no pixel distance fall back to the angle, where one notch of a common
    // wheel counts 120 and so pages by itself.
    const int dx = pixels.isNull() ? event->angleDelta().x() : pixels.x();
    const int dy = pixels.isNull() ? event->angleDelta().y() : pixels.y();
    // A trackpad pages once per gesture, its momentum included; each notch of a wheel pages.
    if (event->phase() == Qt::ScrollBegin) {
        // The reset comes before the check of direction below, because the event that begins a
        // gesture may carry no movement and would be turned away there.
        _swipe = 0;
        _swipePaged = false;
    } else if (event->phase() == Qt::NoScrollPhase) {
        _swipePaged = false;
    }
    // Mostly vertical, exactly diagonal or empty movement is left to the parent widget.
    if (std::abs(dx) <= std::abs(dy)) {
        event->ignore();
        return;
    }
    event->accept();
    // The event is already accepted, so the rest of a gesture that has paged is swallowed here and
    // does not reach the parent.
    if (_swipePaged)
        return;
    // Turning round starts the count again: after 100 to the right, a step of 30 to the left
    // leaves -30 and not 70.
    if (_swipe != 0 && (_swipe > 0) != (dx > 0))
        _swipe = 0;
    _swipe += dx;
    if (std::abs(_swipe) < kSwipeDistance)
        return;
    // Content follows the fingers: a swipe to the right brings the previous period.
    navigateBy(_swipe > 0 ? -1 : 1);
    _swipe = 0;
    // Stays true until the next ScrollBegin, which holds back the momentum events. Events without
    // a phase leave it false, so the next notch can page again.
    _swipePaged = event->phase() != Qt::NoScrollPhase;
}

void CalendarScreen::buildSearchPanel(QVBoxLayout *layout)
{
    SearchFilterPanel::Options options;
    options.hintText = texts::searchActivitiesHint(AppLocalizations::of(this));
    _searchPanel = new SearchFilterPanel(AppLocalizations::of(this), options);
    _searchPanel->setObjectName(u"calendarSearchPanel"_s);
    _searchPanel->hide();
    connect(_searchPanel, &SearchFilterPanel::changed, this,
        [this](const QString &text) { searchTyped(text); });
    layout->addWidget(_searchPanel);
    // Each keystroke restarts this timer. Letters typed at 0 and 300 ms lead to one search, at 800
    // ms.
    _searchDebounce = new QTimer(this);
    _searchDebounce->setSingleShot(true);
    _searchDebounce->setInterval(kCalendarSearchDelayMs);
    connect(_searchDebounce, &QTimer::timeout, this, [this] {
        // _searchQuery changes only here and on closing, so a filter changed in the middle of
        // typing repeats the last settled search and not a half-typed one.
        _searchQuery = _typedSearch;
        updateSearchResults();
    });
}

// Closing forgets the text and brings the page back; opening only shows the panel and puts the
// cursor in its box.
void CalendarScreen::toggleSearch()
{
    if (!_searchPanel)
        return;
    _searchOpen = !_searchOpen;
    _searchPanel->setVisible(_searchOpen);
    _searchButton->setIconName(_searchOpen ? u"close"_s : u"search"_s);
    if (_searchOpen) {
        _searchPanel->searchBox()->setFocus();
        return;
    }
    _searchPanel->searchBox()->clear();
    // Stopped after the box is cleared, since a change reported by the clearing would start the
    // timer again.
    _searchDebounce->stop();
    _typedSearch.clear();
    _searchQuery.clear();
    updateSearchResults();
}

void CalendarScreen::searchTyped(const QString &text)
{
    // The search waits for a pause in the typing and runs once, for the last text.
    _typedSearch = text;
    _searchDebounce->start();
}

// Rebuilds the results from scratch for the current query and filters, or removes them when the
// search is closed or the query too short. The page is hidden and not destroyed, so it can return
// without a reload.
void CalendarScreen::updateSearchResults()
{
    // Deferred because this can run from a signal of the results widget itself.
    if (_results)
        _results->deleteLater();
    // Cleared at once although the widget goes later: showPage, refreshChips and fitHeader take a
    // set pointer to mean that results are on screen.
    _results = nullptr;
    const bool searching = _searchOpen && _searchQuery.trimmed().size() >= kShortestSearch;
    if (_pageWidget)
        _pageWidget->setVisible(!searching);
    if (!searching) {
        refreshChips();
        fitHeader();
        return;
    }
    const ActivitySearchKey key = activitySearchKey(calendarSearchIds(_filters.personIds),
        _searchQuery.trimmed(), calendarSearchIds(_filters.salespersonIds),
        calendarSearchIds(QStringList(_filters.typeKeys.begin(), _filters.typeKeys.end())));
    _results = new CalendarSearchResults(_scope, key);
    connect(_results, &CalendarSearchResults::activityOpened, this, [this](const QString &id) {
        push(locationOf(routeids::calendarActivity, { { u"id", id } }));
    });
    _body->addWidget(_results, 1);
    refreshChips();
    fitHeader();
    placeNewActivityButton();
}

// Builds the widget for a page in the current view mode. Callers that change the mode must set
// _viewMode first, since the same number means another period in each mode.
void CalendarScreen::showPage(int page)
{
    _page = page;
    const QDate period = calendarDateForPage(_viewMode, page, _today);
    // Keeps the focused day when the new period holds it. In the week view, moving from a focused
    // Thursday to a later week that does not hold today focuses that week's Monday.
    _focusedDate = calendarFocusFor(_viewMode, period, _focusedDate, _today);
    // Done before the new page is built, so that the page does not start from data that is about
    // to be invalidated.
    refreshPeriod(period);
    if (_pageWidget) {
        // The old page is often the sender of the signal that led here, so it may not be deleted
        // on the spot. Hiding it keeps it from sharing the layout with its successor until it
        // goes.
        _pageWidget->hide();
        _pageWidget->deleteLater();
    }
    QList<CalendarViewMode> offered { CalendarViewMode::Day };
    if (!compact())
        offered.append(CalendarViewMode::Week);
    offered.append(CalendarViewMode::Month);
    auto *modeButton = new CalendarViewModeButton(_viewMode, offered);
    connect(modeButton, &CalendarViewModeButton::modeChosen, this,
        [this](CalendarViewMode mode) { changeViewMode(mode); });
    if (_viewMode == CalendarViewMode::Day) {
        auto *day = new CalendarDayPage(_scope, period, _filters, modeButton);
        connect(day, &CalendarDayPage::previousPeriod, this, [this] { navigateBy(-1); });
        connect(day, &CalendarDayPage::nextPeriod, this, [this] { navigateBy(1); });
        connect(day, &CalendarDayPage::workloadOpened, this,
            [this] { push(locationOf(routeids::calendarWorkload)); });
        _pageWidget = day;
    } else if (_viewMode == CalendarViewMode::Month) {
        auto *month = new CalendarMonthPage(_scope, period, _filters, modeButton);
        connect(month, &CalendarMonthPage::previousPeriod, this, [this] { navigateBy(-1); });
        connect(month, &CalendarMonthPage::nextPeriod, this, [this] { navigateBy(1); });
        connect(month, &CalendarMonthPage::dayOpened, this, [this](QDate day) { openDay(day); });
        _pageWidget = month;
    } else {
        auto *week = new CalendarWeekPage(_scope, period, _filters, canManage(), modeButton);
        connect(week, &CalendarWeekPage::previousPeriod, this, [this] { navigateBy(-1); });
        connect(week, &CalendarWeekPage::nextPeriod, this, [this] { navigateBy(1); });
        connect(week, &CalendarWeekPage::dayOpened, this, [this](QDate day) { openDay(day); });
        _pageWidget = week;
    }
    _body->addWidget(_pageWidget, 1);
    // A filter change during a search also rebuilds the page, which then has to stay behind the
    // results.
    _pageWidget->setVisible(!_results);
    fitHeader();
    placeNewActivityButton();
    prefetchAround(page);
}

// Invalidates the entry for one period under the current filters, if the container holds it.
// Checking contains first matters, because reading a missing entry would itself start a load.
void CalendarScreen::refreshPeriod(QDate period)
{
    const CalendarRange range = calendarRangeFor(_viewMode, period);
    const auto data = calendarDataProvider(
        calendarDataKey(_filters.personIds, range.start, range.end, _filters.salespersonIds));
    // One being read already brings what stands now.
    if (_scope.contains(data) && !_scope.read(data).isLoading())
        _scope.invalidate(data);
}

void CalendarScreen::refreshAllPeriods()
{
    // Without a key this reaches the data of all periods and filters, not just the page on
    // display.
    _scope.invalidate(calendarDataProvider);
}

// From page 500 this asks for pages 499 and 501 with the filters now set; after a filter change
// showPage comes here again, because the key includes the chosen people.
void CalendarScreen::prefetchAround(int page)
{
    for (const int neighbour : { page - 1, page + 1 }) {
        const CalendarRange range
            = calendarRangeFor(_viewMode, calendarDateForPage(_viewMode, neighbour, _today));
        // Reading starts the load; the page that shows the period later finds it cached.
        (void)_scope.read(paintedCalendarDataProvider(
            calendarDataKey(_filters.personIds, range.start, range.end, _filters.salespersonIds)));
    }
}

void CalendarScreen::navigateBy(int delta)
{
    // The pages are off screen while search results show.
    if (_body && !_results)
        showPage(std::max(0, _page + delta));
}

// Results exist only while the search is open, so toggling here always closes it.
void CalendarScreen::goToToday()
{
    if (!_body)
        return;
    if (_results) {
        // Only brings the calendar back, on the page it left.
        toggleSearch();
        return;
    }
    showPage(kCalendarTodayPage);
}

// Page numbers count from _today, so a new day shifts them: in the day view, tomorrow's page 501
// has to become page 500 for the same date to stay in view.
void CalendarScreen::followMidnight()
{
    const QDate now = userToday(_scope);
    if (now == _today)
        return;
    // Read before _today moves on, as both comparisons are against the old day. A user who was
    // looking at today follows to the new day; one who had gone elsewhere keeps the focused date.
    const bool onToday = _page == kCalendarTodayPage && _focusedDate == _today;
    _today = now;
    if (onToday)
        _focusedDate = now;
    if (_body && !_results)
        showPage(calendarPageForDate(_viewMode, _focusedDate, _today));
}

// Closes the search first so that showPage finds _results empty and shows the page. An invalid
// date still closes the search but leaves the page where it is.
void CalendarScreen::goToDate(QDate date)
{
    if (_results)
        toggleSearch();
    if (_body && date.isValid())
        showPage(calendarPageForDate(_viewMode, date, _today));
}

// Sets the mode directly, since changeViewMode would open the focused day and not this one, and
// would do nothing if the day view were already on.
void CalendarScreen::openDay(QDate date)
{
    if (!_body)
        return;
    _viewMode = CalendarViewMode::Day;
    showPage(calendarPageForDate(_viewMode, date, _today));
}

// Carries the focused day over by finding its page in the new mode. With today a Wednesday and the
// Saturday after it in focus, the day view opens page 503, while the week view opens page 500.
void CalendarScreen::changeViewMode(CalendarViewMode mode)
{
    if (mode == _viewMode || !_body)
        return;
    const QDate focused = _focusedDate;
    _viewMode = mode;
    showPage(calendarPageForDate(mode, focused, _today));
}

void CalendarScreen::pickDate()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    ui::DatePicker picker(
        { texts::selectDate(l10n), texts::confirm(l10n), texts::cancel(l10n) }, _focusedDate, this);
    picker.setObjectName(u"calendarDatePicker"_s);
    // Limits the picker only; paging can go past these days.
    picker.setRange(QDate(2020, 1, 1), QDate(2030, 1, 1));
    if (picker.exec() == QDialog::Accepted)
        goToDate(picker.selectedDate());
}

void CalendarScreen::push(const QString &location)
{
    if (router::Router *router = routerOf(this))
        pushPage(*router, location);
}

// Applies the company's view only if the calendar still shows the week once the settings arrive,
// so a view the user chose in the meantime is kept. A name that matches no view changes nothing.
void CalendarScreen::applyCompanyDefaultView()
{
    runForOwner(this, [this]() -> QCoro::Task<> {
        // The screen can be destroyed while the settings load, so self is tested before any member
        // is used after the wait.
        QPointer<CalendarScreen> self = this;
        try {
            const CalendarSettings settings
                = co_await readProviderFuture(_scope, calendarSettingsProvider(QString()));
            const auto mode = calendarViewModeNamed(settings.defaultView);
            if (self && mode && _viewMode == CalendarViewMode::Week)
                changeViewMode(*mode);
        } catch (...) {
            // The calendar stays in the week view.
            logIgnoredFailure(u"[CALENDAR] default view"_s, std::current_exception());
        }
    });
}

// Moves to the activity's day in the current view. An activity without a scheduled date leaves the
// calendar where it is, as does a date that cannot be parsed, which goToDate turns down.
void CalendarScreen::followLink(QString activityId)
{
    runForOwner(this, [this, activityId]() -> QCoro::Task<> {
        QPointer<CalendarScreen> self = this;
        try {
            const auto detail = activityDetailProvider(activityId);
            const ScheduledActivity activity = co_await readProviderFuture(_scope, detail);
            if (self && activity.scheduledDate)
                goToDate(QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate));
        } catch (...) {
            // The calendar stays on the present week.
            logIgnoredFailure(u"[CALENDAR] activity link"_s, std::current_exception());
        }
    });
}
