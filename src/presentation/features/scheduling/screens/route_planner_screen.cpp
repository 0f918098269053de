/*
 * Shows one day's routes and its unassigned activities as columns, with a map beside or above
 * them, and lets the user move work between them. State watches on the day's data and the view
 * settings all end in a redraw request, and render then rebuilds the whole day page from the
 * current values. dayContent refills _vms, which the column strip, the map sheet, the move sheet
 * and reordering read afterwards. Changes to routes and stop times go through runBusy, which
 * covers the page while they run and shows a failure. The changed lists come back through the
 * watches, so no handler edits the displayed data itself.
 */
#include "presentation/features/scheduling/screens/route_planner_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/provider_future.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/route_planner.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/best_route/best_day_route_view.h"
#include "presentation/common/calendar/forms/reschedule_reason_dialog.h"
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/scheduling/planner/planner_bars.h"
#include "presentation/features/scheduling/planner/planner_column.h"
#include "presentation/features/scheduling/planner/planner_drag.h"
#include "presentation/features/scheduling/planner/planner_map.h"
#include "presentation/features/scheduling/planner/planner_sheets.h"
#include "presentation/features/scheduling/providers/daily_routes_providers.h"

#include "prefs/preferences.h"
#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/time_picker.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both settings are stored under these names; a changed name would leave the values already saved
// unread.
const QString kSideLayoutKey = u"route_planner_side_layout"_s;
const QString kTypeFilterKey = u"route_planner_type_filter"_s;
// The side layout fixes the strip's width and each column's height; the stacked layout fixes each
// column's width and lets the height follow the window.
constexpr int kSideStripWidth = 266;
constexpr int kStackedColumnWidth = 250;
constexpr int kSideColumnHeight = 260;

// Dims the page beneath while an operation runs and takes its clicks.
class BusyOverlay : public QWidget {
public:
    explicit BusyOverlay(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"routePlannerBusy"_s);
        auto *centre = new QVBoxLayout(this);
        centre->addWidget(new AppLoader(40), 0, Qt::AlignCenter);
        // It belongs to no layout, so setBusy and resizeEvent must give it its geometry.
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), argb(fixedcolors::kBlack, 0x66));
    }
};

// Collects each type once, from the unassigned activities and from the routes' stops. A stop
// without an activity yields an empty key, which add drops. Activities of "service" and "install"
// plus a "service" stop give "install", "service"; sorting keeps the order independent of how the
// lists arrive.
QStringList typeKeysOf(const QList<DailyRoute> &routes, const QList<ScheduledActivity> &activities)
{
    QStringList keys;
    const auto add = [&keys](const QString &key) {
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    };
    for (const ScheduledActivity &activity : activities)
        add(activity.typeKeyOrName());
    for (const DailyRoute &route : routes) {
        for (const DailyRouteStop &stop : route.stops)
            add(stop.activity ? stop.activity->type : QString());
    }
    keys.sort();
    return keys;
}

// Joins project code and title, so "P-12" and "Roof" give "P-12 Roof". The address is used only
// when both are missing, and the result is empty when there is no address either; assignFromMap
// then puts a general title in its place.
QString assignSheetTitle(const ScheduledActivity &activity)
{
    QStringList parts;
    if (activity.project) {
        if (activity.project->code && !activity.project->code->isEmpty())
            parts.append(*activity.project->code);
        if (activity.project->title && !activity.project->title->isEmpty())
            parts.append(*activity.project->title);
    }
    if (parts.isEmpty() && activity.address && !activity.address->isEmpty())
        parts.append(*activity.address);
    return parts.join(u' ');
}

} // namespace

// Builds the lasting frame once; whatever depends on the day is left to render, which fills
// _plannerLayout.
RoutePlannerScreen::RoutePlannerScreen(
    state::Scope &scope, std::optional<QDate> date, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _selectedDate(date ? *date : userToday(scope))
    , _drag(new PlannerDrag(this))
{
    setObjectName(u"routePlannerScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildAppBar(layout);
    auto *body = new QWidget;
    _body = new QVBoxLayout(body);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(0);
    layout->addWidget(body, 1);
    auto *viewSwitch = new PlannerViewSwitch(false);
    connect(
        viewSwitch, &PlannerViewSwitch::bestRouteChosen, this, &RoutePlannerScreen::showBestRoute);
    _body->addWidget(viewSwitch);
    _planner = new QWidget;
    _plannerLayout = new QVBoxLayout(_planner);
    _plannerLayout->setContentsMargins(0, 0, 0, 0);
    _plannerLayout->setSpacing(0);
    _body->addWidget(_planner, 1);
    // Parented to the body rather than the whole screen, so it covers the view switch and the
    // planner but not the app bar.
    _overlay = new BusyOverlay(body);
    connect(_drag, &PlannerDrag::dropped, this,
        [this](const PlannerDragData &payload, const std::optional<QString> &target) {
            handleDrop(payload, target);
        });
    connect(_drag, &PlannerDrag::reordered, this, &RoutePlannerScreen::reorder);
    // The saved layout and filter are in place before watchDay asks for the first draw.
    readPreferences();
    watchDay();
    // Fresh lists on every opening, even when the day was seen before.
    QPointer<RoutePlannerScreen> self(this);
    // Waits for the event loop, so the constructor has returned and the watches from watchDay
    // exist when the lists are invalidated.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->refreshLists();
    });
}

RoutePlannerScreen::~RoutePlannerScreen() = default;

// The selected day as the providers and the writes expect it. Noon keeps the moment away from
// midnight: a shift of five hours either way gives 07:00 or 17:00, still the same day.
QString RoutePlannerScreen::dateText() const
{
    return DateFormatContext::formatForApi(QDateTime(_selectedDate, QTime(12, 0)));
}

void RoutePlannerScreen::setSelectedDate(QDate day)
{
    // Choosing the current day again must not set up new watches or a redraw.
    if (!day.isValid() || day == _selectedDate)
        return;
    _selectedDate = day;
    watchDay();
}

void RoutePlannerScreen::buildAppBar(QVBoxLayout *layout)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(
        ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm, 0);
    auto *title = new QLabel(texts::routePlanner(l10n));
    title->setObjectName(u"routePlannerTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    // A long title in a narrow window takes a second line rather than widen the window.
    title->setWordWrap(true);
    bar->addWidget(title, 1);
    // The actions share one widget so that render can hide them together while the best route view
    // is open.
    _appBarActions = new QWidget;
    auto *actions = new QHBoxLayout(_appBarActions);
    actions->setContentsMargins(0, 0, 0, 0);
    // Returns the button because the two toggles are kept as members and get new icons in render;
    // the other callers ignore the result.
    const auto button = [this, actions](const QString &icon, const QString &tip,
                            const QString &name, std::function<void()> run) {
        auto *item = new ui::IconButton(icon);
        item->setObjectName(name);
        item->setToolTip(tip);
        connect(item, &ui::IconButton::clicked, this, std::move(run));
        actions->addWidget(item);
        return item;
    };
    _sideToggle = button(u"horizontal_split"_s, texts::biggerMap(l10n), u"routePlannerSideLayout"_s,
        [this] { toggleSideLayout(); });
    // Matters in the stacked layout only, where the map can be hidden; the side layout shows it
    // regardless. Unlike the side layout itself, this choice isn't saved.
    _mapToggle = button(u"list"_s, texts::showList(l10n), u"routePlannerMapToggle"_s, [this] {
        _showMap = !_showMap;
        _renderSoon.request();
    });
    button(u"event_repeat"_s, texts::fillFromCalendar(l10n), u"routePlannerFill"_s,
        [this] { fillFromCalendar(); });
    button(
        u"refresh"_s, texts::refresh(l10n), u"routePlannerRefresh"_s, [this] { refreshLists(); });
    button(u"route"_s, texts::dailyRoutes(l10n), u"routePlannerDailyRoutes"_s, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::dailyRoutes));
    });
    bar->addWidget(_appBarActions);
    layout->addLayout(bar);
}

void RoutePlannerScreen::readPreferences()
{
    // A missing entry means the stacked layout and an empty filter.
    prefs::Preferences &store = _scope.read(preferencesSourceProvider)->open();
    _sideLayout = store.getBool(kSideLayoutKey).value_or(false);
    for (const QString &key : store.getStringList(kTypeFilterKey).value_or(QStringList()))
        _typeFilter.insert(key);
}

// Points the watches at the selected day, with start and end equal so that the range is that one
// day. Assigning _routes and _available replaces the watches of the previous day. The callbacks
// ignore the value they get, because dayContent reads the current one itself.
void RoutePlannerScreen::watchDay()
{
    _routes = state::watch(_scope,
        dailyRoutesProvider({ .startDate = dateText(), .endDate = dateText(), .assignedTo = {} }),
        this, [this](const auto &) { _renderSoon.request(); });
    _available = state::watch(_scope,
        availableActivitiesProvider({ .date = dateText(), .assignedTo = {} }), this,
        [this](const auto &) { _renderSoon.request(); });
    // The cards and the type chips take each type's colour, icon and name from the company's
    // types.
    _types = state::watch(
        _scope, activityTypeLookupProvider, this, [this](const auto &) { _renderSoon.request(); });
    // Draws at once, so the date bar shows the new day even before its lists arrive.
    _renderSoon.request();
}

// The providers are named without arguments, so the refresh isn't tied to the selected day. The
// watches bring the new lists to the screen.
void RoutePlannerScreen::refreshLists()
{
    _scope.invalidate(dailyRoutesProvider);
    _scope.invalidate(availableActivitiesProvider);
}

// The new page is built before the old one is swapped out, because dayContent may move the
// existing map into it. If it returned early with a loader, an error or the empty view, the map
// still sits in the old page and has to be detached first, or it would go with that page.
void RoutePlannerScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _appBarActions->setVisible(!_bestRouteView);
    _sideToggle->setIconName(_sideLayout ? u"vertical_split"_s : u"horizontal_split"_s);
    _mapToggle->setVisible(!_sideLayout);
    // The icon and tip name what a press leads to, not what is shown: "list" while the map is
    // visible.
    _mapToggle->setIconName(_showMap ? u"list"_s : u"map"_s);
    _mapToggle->setToolTip(_showMap ? texts::showList(l10n) : texts::showMap(l10n));
    QWidget *next = dayContent();
    // The map keeps its camera across redraws: it is taken out before the old content goes.
    if (_map && _map->parentWidget() && _map->parentWidget() != next && !next->isAncestorOf(_map))
        _map->setParent(nullptr);
    _content = swapLayoutWidget(_plannerLayout, _content, next, 1);
    // The best route view becomes a child of the same body after the overlay and would otherwise
    // be stacked above it.
    _overlay->raise();
}

// Builds a complete page for the day. The date bar and type filter come first, so they stay usable
// in the loading, failed and empty cases, which return early. Besides building widgets it refills
// _vms, may create or delete the map and may start the automatic planning.
QWidget *RoutePlannerScreen::dayContent()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Today is passed as a function, so the bar can ask for it when needed instead of keeping the
    // day of this draw.
    auto *dateBar = new PlannerDateBar(_selectedDate, [this] { return userToday(_scope); });
    connect(dateBar, &PlannerDateBar::dayChosen, this, &RoutePlannerScreen::setSelectedDate);
    column->addWidget(dateBar);

    const auto routes
        = _scope.read(dailyRoutesProvider({ .startDate = dateText(), .endDate = dateText() }));
    const auto available = _scope.read(availableActivitiesProvider({ .date = dateText() }));
    // Without a value the activities count as an empty list; the routes alone decide between
    // error, loader and columns.
    const QList<ScheduledActivity> allUnassigned
        = available.hasValue() ? available.value() : QList<ScheduledActivity>();
    // The keys come from the unfiltered lists, so a type keeps its chip while the filter leaves
    // its activities out.
    auto *filter = new PlannerTypeFilter(
        typeKeysOf(routes.hasValue() ? routes.value() : QList<DailyRoute>(), allUnassigned),
        _scope.read(activityTypeLookupProvider), _typeFilter);
    connect(filter, &PlannerTypeFilter::toggled, this, &RoutePlannerScreen::toggleType);
    connect(filter, &PlannerTypeFilter::cleared, this, [this] {
        _typeFilter.clear();
        persistTypeFilter();
    });
    column->addWidget(filter);

    // The registered columns belong to the previous page. columnsStrip registers the new ones, and
    // after an early return there are none.
    _drag->clearColumns();
    // The routes' loader, failure or empty view stand where the planner's columns would.
    const auto area = [column] {
        auto *made = new HolderArea(u"routePlanner"_s);
        column->addWidget(made, 1);
        return made;
    };
    // A failure that is already being reloaded isn't shown as one: an earlier value keeps the
    // columns, and without a value the loader appears.
    if (routes.hasError() && !routes.isLoading()) {
        const auto retry = [this] { _scope.invalidate(dailyRoutesProvider); };
        area()->showError(routes.error(), retry);
        return page;
    }
    if (!routes.hasValue()) {
        area()->showLoading();
        return page;
    }
    // Placed after the checks above, so planning isn't started before the routes are known. It
    // gets the unfiltered list, since the filter concerns the display and not what needs planning.
    maybeAutoPlan(allUnassigned);
    // Tests the unfiltered lists: a filter that matches nothing still leads to the columns and not
    // to the message that the day has no routes.
    if (routes.value().isEmpty() && allUnassigned.isEmpty()) {
        HolderArea *empty = area();
        empty->setEmpty({ .icon = u"route"_s,
            .title = texts::noRoutesForDate(l10n),
            .message = texts::noEventsForRouteDescription(l10n) });
        empty->showEmpty();
        return page;
    }
    const QList<ScheduledActivity> unassigned
        = plannerFilteredActivities(allUnassigned, _typeFilter);
    _vms = plannerRouteVms(routes.value(), _typeFilter);
    for (PlannerRouteVm &vm : _vms)
        vm.metric = usesMetric(_scope);
    // Hiding a route in the legend takes it off the map only; its column and its legend entry
    // stay.
    QList<PlannerRouteVm> onMap;
    for (const PlannerRouteVm &vm : std::as_const(_vms)) {
        if (!_hiddenRouteIds.contains(vm.route.id))
            onMap.append(vm);
    }
    auto *legend = new PlannerLegend(_vms, _hiddenRouteIds, unassigned.size());
    connect(legend, &PlannerLegend::routeToggled, this, [this](const QString &routeId) {
        if (!_hiddenRouteIds.remove(routeId))
            _hiddenRouteIds.insert(routeId);
        _renderSoon.request();
    });
    column->addWidget(legend);

    const bool mapShown = _sideLayout || _showMap;
    // The map carries the layout it was made for and is reused only in that one. One made for the
    // side layout holds true, so after switching to the stacked layout true no longer equals
    // false, and a new map is made. Hiding the map deletes it as well.
    const bool mapInPlace = _map && _map->property("sideLayout").toBool() == _sideLayout;
    if (!mapShown || !mapInPlace) {
        // Deleting a widget also removes it from the old page and its layout, and a null pointer
        // does no harm here. The pointer must be cleared, because the next step tests it.
        delete _map;
        _map = nullptr;
    }
    if (mapShown && !_map) {
        _map = new PlannerMap(
            [this](const ScheduledActivity &activity) { assignFromMap(activity); });
        _map->setProperty("sideLayout", _sideLayout);
    }
    if (_map)
        _map->setData(onMap, unassigned, usesMetric(_scope));
    QWidget *strip = columnsStrip(unassigned);
    if (_sideLayout) {
        auto *row = new QHBoxLayout;
        // No null check on _map is needed in this branch: mapShown is true whenever _sideLayout
        // is, so the map was kept or made above.
        strip->setFixedWidth(kSideStripWidth);
        row->addWidget(strip);
        row->addWidget(_map, 1);
        column->addLayout(row, 1);
    } else {
        // With the map shown, the stretch factors share the height 3 to 4: of 700 free pixels
        // about 300 go to the map and 400 to the columns. Without it the strip takes everything.
        if (_map)
            column->addWidget(_map, 3);
        column->addWidget(strip, 4);
    }
    return page;
}

// Lays out the unassigned column, one column per entry in _vms and the add button, downwards in
// the side layout and across in the stacked one. _vms must already hold this draw's routes.
QWidget *RoutePlannerScreen::columnsStrip(const QList<ScheduledActivity> &unassigned)
{
    const AppLocalizations l10n = pageTexts(this);
    PlannerColumnActions actions;
    actions.optimize = [this](const QString &routeId) { optimize(routeId); };
    actions.remove = [this](const QString &routeId) { deleteRoute(routeId); };
    actions.moveStop
        = [this](const PlannerRouteVm &vm, const DailyRouteStop &stop) { moveStop(vm, stop); };
    actions.editTime = [this](const DailyRouteStop &stop) { editStopTime(stop); };
    actions.fill = [this] { fillFromCalendar(); };
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"routePlannerColumns"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *inner = new QWidget;
    // The casts give both branches one type; pointers to the two layout classes don't convert to
    // each other.
    QBoxLayout *line = _sideLayout ? static_cast<QBoxLayout *>(new QVBoxLayout(inner))
                                   : static_cast<QBoxLayout *>(new QHBoxLayout(inner));
    line->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    line->setSpacing(ui::theme().spacing.sm);
    const auto place = [this, line](QWidget *column) {
        if (_sideLayout)
            column->setFixedHeight(kSideColumnHeight);
        else
            column->setFixedWidth(kStackedColumnWidth);
        line->addWidget(column);
    };
    PlannerColumn *rest = PlannerColumn::forUnassigned(
        unassigned, _scope.read(activityTypeLookupProvider), _drag, actions, l10n);
    _drag->addColumn(rest);
    place(rest);
    for (const PlannerRouteVm &vm : std::as_const(_vms)) {
        PlannerColumn *column = PlannerColumn::forRoute(vm, _drag, actions, l10n);
        _drag->addColumn(column);
        place(column);
    }
    auto *add = new ui::Button(texts::addRoute(l10n), ui::Button::Variant::Outlined);
    add->setObjectName(u"routePlannerAddRoute"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Button::clicked, this, &RoutePlannerScreen::addRoute);
    if (_sideLayout)
        add->setFixedHeight(92);
    else
        add->setFixedWidth(130);
    // In the side layout the button fills the strip's width. In the row it stays at the top with
    // its own height instead of stretching as tall as the columns.
    line->addWidget(add, 0, _sideLayout ? Qt::Alignment() : Qt::AlignTop);
    line->addStretch(1);
    scroll->setWidget(inner);
    // Scrolling runs only along the direction in which the columns are lined up.
    if (_sideLayout)
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    else
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

// Plans a day by itself at most once per screen. A day without a qualifying activity isn't
// recorded, so a later redraw can still start it once such an activity appears.
void RoutePlannerScreen::maybeAutoPlan(const QList<ScheduledActivity> &unassigned)
{
    const QString day = dateText();
    if (_autoPlannedDates.contains(day))
        return;
    if (std::none_of(unassigned.begin(), unassigned.end(), qualifiesForAutoPlan))
        return;
    // Recorded before the run starts: the reload after planning redraws the page and comes through
    // here again, and activities left unassigned would otherwise start another run. A failed run
    // isn't repeated either; the fill action still works.
    _autoPlannedDates.insert(day);
    QPointer<RoutePlannerScreen> self(this);
    // The call comes from the middle of dayContent, so the run waits until the page is finished.
    // The day is captured as text, so changing the date meanwhile doesn't redirect it.
    QTimer::singleShot(0, this, [self, day] {
        if (!self)
            return;
        const auto operations = self->_scope.read(dailyRoutesNotifierProvider);
        self->runBusy(
            [operations, day]() -> QCoro::Task<> { co_await operations->autoPlanDay(day); });
    });
}

void RoutePlannerScreen::setBusy(bool busy)
{
    _busy = busy;
    _overlay->setGeometry(_overlay->parentWidget()->rect());
    _overlay->setVisible(busy);
    _overlay->raise();
}

void RoutePlannerScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _overlay->setGeometry(_overlay->parentWidget()->rect());
}

// Runs a change under the overlay. Runs may overlap, so they are counted: with two started, the
// first to finish leaves _running at 1 and the overlay up, and the second brings it to 0 and hides
// it. The lambda holds its own copy of action, because a coroutine made from a lambda reads its
// captures from that object while it is suspended.
void RoutePlannerScreen::runBusy(std::function<QCoro::Task<>()> action)
{
    setBusy(true);
    ++_running;
    QPointer<RoutePlannerScreen> self(this);
    runForOwner(
        this,
        [this, self, action]() -> QCoro::Task<> {
            // The failure is kept aside so that the count and the overlay are put right on both
            // outcomes; it is rethrown afterwards for the error handler below.
            std::exception_ptr failure;
            try {
                co_await action();
            } catch (...) {
                failure = std::current_exception();
            }
            // Each write's change notice reloads the routes and the day's activities.
            if (!self)
                co_return;
            // Members may be touched again only after the check above, since the screen can be
            // closed during the wait. In that case the failure is dropped along with it.
            --_running;
            setBusy(_running > 0);
            if (failure)
                std::rethrow_exception(failure);
        },
        [this](std::exception_ptr failure) { SnackBarHelper::showApiError(this, failure); });
}

// Moves an activity; no route on either side stands for the unassigned column. From unassigned to
// a route it only adds, from a route to unassigned it only removes, and from route A to route B it
// removes from A and then adds to B. The arguments are taken by value because the coroutine needs
// them after the caller has returned.
void RoutePlannerScreen::handleDrop(PlannerDragData payload, std::optional<QString> targetRouteId)
{
    // Two empty values are equal too, so a drop from unassigned onto unassigned also ends here.
    if (payload.fromRouteId == targetRouteId)
        return;
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    QPointer<RoutePlannerScreen> self(this);
    runBusy([self, operations, payload, targetRouteId]() -> QCoro::Task<> {
        if (payload.fromRouteId && payload.stopId)
            co_await operations->removeStop(*payload.fromRouteId, *payload.stopId);
        if (!targetRouteId)
            co_return;
        // C++ doesn't allow co_await inside a catch block, so the failure is stored and the step
        // that puts the stop back runs after it.
        std::exception_ptr failure;
        try {
            co_await operations->addStop(*targetRouteId, payload.activityId);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure)
            co_return;
        // Nothing had been removed, so there is nothing to put back and the failure goes to
        // runBusy.
        if (!payload.fromRouteId)
            std::rethrow_exception(failure);
        // Taken off its route but not placed on the other: it goes back where it was.
        co_await operations->addStop(*payload.fromRouteId, payload.activityId);
        // Reached only when the stop is back on its route. If putting it back throws, runBusy
        // shows that failure instead of this message.
        if (self)
            SnackBarHelper::showError(self, texts::stopReturnedToRoute(pageTexts(self)));
    });
}

// Assigns an activity picked on the map. It comes from no route, so handleDrop only has to add it;
// without any route there is nothing to choose and a message is shown.
void RoutePlannerScreen::assignFromMap(const ScheduledActivity &activity)
{
    const AppLocalizations l10n = pageTexts(this);
    if (_vms.isEmpty()) {
        SnackBarHelper::show(this, texts::noRoutesYet(l10n));
        return;
    }
    QString title = assignSheetTitle(activity);
    if (title.isEmpty())
        title = texts::assignToRoute(l10n);
    auto *sheet = new PlannerRouteChoiceSheet(title, _vms, false);
    // Copied because the choice is made later, when the activity passed in may be gone.
    const QString activityId = activity.id;
    connect(sheet, &PlannerRouteChoiceSheet::chosen, this,
        [this, activityId](const std::optional<QString> &routeId) {
            if (routeId)
                handleDrop({ activityId, std::nullopt, std::nullopt }, routeId);
        });
    openPlannerSheet(this, sheet);
}

// Offers the other routes as targets. A choice without a route is passed on as well and makes
// handleDrop take the stop off its route, whereas assignFromMap ignores such a choice.
void RoutePlannerScreen::moveStop(const PlannerRouteVm &vm, const DailyRouteStop &stop)
{
    QList<PlannerRouteVm> others;
    for (const PlannerRouteVm &other : std::as_const(_vms)) {
        if (other.route.id != vm.route.id)
            others.append(other);
    }
    auto *sheet
        = new PlannerRouteChoiceSheet(texts::moveToAnotherRoute(pageTexts(this)), others, true);
    // Holds copies of the ids, since a redraw replaces _vms while the sheet is open.
    const PlannerDragData payload { stop.scheduledActivityId, vm.route.id, stop.id };
    connect(sheet, &PlannerRouteChoiceSheet::chosen, this,
        [this, payload](const std::optional<QString> &routeId) { handleDrop(payload, routeId); });
    openPlannerSheet(this, sheet);
}

// Asks for a time, then for a reason where one is required, and only then sends the move. Backing
// out of either question leaves the stop unchanged.
void RoutePlannerScreen::editStopTime(const DailyRouteStop &stop)
{
    const AppLocalizations l10n = pageTexts(this);
    // The picker opens at the stop's own time, or at the user's current time when the stop has
    // none.
    const QTime initial
        = plannerStopTime(stop.activity ? stop.activity->scheduledTime : std::nullopt)
              .value_or(userNow(_scope).time());
    const std::optional<QTime> picked = ui::TimePicker::pick(
        this, { texts::changeStopTime(l10n), texts::confirm(l10n), texts::cancel(l10n) }, initial);
    if (!picked)
        return;
    const QString time = picked->toString(u"HH:mm"_s);
    // The move takes a date and a time; passing the selected day changes the time alone.
    const QString date = dateText();
    const QString activityId = stop.scheduledActivityId;
    QPointer<RoutePlannerScreen> self(this);
    runForOwner(this, [this, self, time, date, activityId]() -> QCoro::Task<> {
        const std::optional<QString> reason = co_await askRescheduleReasonIfRequired(this, _scope);
        if (!self || !reason)
            co_return;
        ActivityReschedule move;
        move.newDate = date;
        move.newTime = time;
        move.changeReason = *reason;
        const auto actions = _scope.notifier(activityActionsProvider);
        // The overlay goes up only now, so it doesn't cover the page while the reason is asked. A
        // question about warnings still falls within the run.
        runBusy([self, actions, activityId, move]() -> QCoro::Task<> {
            auto booking = bookPastWarnings(
                self,
                [actions, activityId, move](bool force) {
                    // The captured move is constant inside this lambda, so each attempt sets the
                    // force flag on a fresh copy.
                    ActivityReschedule sent = move;
                    sent.force = force;
                    return actions->rescheduleActivity(activityId, sent);
                },
                [self](QStringList warnings) -> QCoro::Task<bool> {
                    if (!self)
                        co_return false;
                    const AppLocalizations texts_ = pageTexts(self);
                    ConfirmationDialogOptions options;
                    options.type = ConfirmationDialogType::warning;
                    options.confirmLabel = texts::scheduleAnyway(texts_);
                    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(
                        self, texts::scheduleAnyway(texts_), warnings.join(u'\n'), options);
                    // A dialog closed without an answer gives no value, which counts as a no just
                    // like false.
                    co_return confirmed == true;
                });
            co_await std::move(booking);
        });
    });
}

// Loads the company's team, then opens the sheet for choosing the crew. Without a current company
// it does nothing.
void RoutePlannerScreen::addRoute()
{
    const std::optional<QString> company = _scope.read(currentCompanyIdProvider);
    if (!company)
        return;
    QPointer<RoutePlannerScreen> self(this);
    const QString companyId = *company;
    runForOwner(this, [this, self, companyId]() -> QCoro::Task<> {
        QList<TeamMemberUser> candidates;
        try {
            const QList<TeamMember> members
                = co_await readProviderFuture(_scope, teamMembersProvider(companyId));
            for (const TeamMember &member : members) {
                if (member.user)
                    candidates.append(*member.user);
            }
        } catch (const std::exception &) {
            // A failed load isn't reported; the sheet opens with no candidates.
            candidates.clear();
        }
        if (!self)
            co_return;
        auto *sheet = new PlannerCrewSheet(candidates);
        connect(sheet, &PlannerCrewSheet::created, this, [this](const QList<qint64> &userIds) {
            if (userIds.isEmpty())
                return;
            const auto operations = _scope.read(dailyRoutesNotifierProvider);
            // Read when the crew is confirmed, so the route is created for the day selected at
            // that moment. The first person chosen is also passed on their own: users 7 and 9 give
            // createRoute(7, date, [7, 9]).
            const QString date = dateText();
            runBusy([operations, userIds, date]() -> QCoro::Task<> {
                co_await operations->createRoute(userIds.first(), date, userIds);
            });
        });
        openPlannerSheet(this, sheet);
    });
}

// from and to are positions among the stops the column shows, which the type filter may have
// reduced. A route that is no longer in _vms is ignored.
void RoutePlannerScreen::reorder(const QString &routeId, const QString &stopId, int from, int to)
{
    for (const PlannerRouteVm &vm : std::as_const(_vms)) {
        if (vm.route.id != routeId)
            continue;
        QStringList shown;
        for (const DailyRouteStop &stop : vm.sortedStops())
            shown.append(stop.id);
        const QStringList moved = shownOrderAfterMove(shown, from, to);
        // A stop dropped back in its place causes no write and no overlay.
        if (moved == shown)
            return;
        // The new order of the shown stops is merged into the route's full list, so the write also
        // covers stops the filter hides.
        const QStringList order = mergeFilteredStopOrder(vm.allStopIds, stopId, moved);
        const auto operations = _scope.read(dailyRoutesNotifierProvider);
        runBusy([operations, routeId, order]() -> QCoro::Task<> {
            co_await operations->reorderStops(routeId, order);
        });
        return;
    }
}

void RoutePlannerScreen::deleteRoute(const QString &routeId)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteRoute(l10n),
        texts::deleteRouteConfirmation(l10n), ConfirmationDialog::deleteOptions(this),
        [this, routeId] {
            // Runs only after the confirmation, so the overlay doesn't appear while the question
            // is open.
            const auto operations = _scope.read(dailyRoutesNotifierProvider);
            runBusy([operations, routeId]() -> QCoro::Task<> {
                co_await operations->deleteRoute(routeId);
            });
        });
}

void RoutePlannerScreen::optimize(const QString &routeId)
{
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    runBusy(
        [operations, routeId]() -> QCoro::Task<> { co_await operations->optimizeRoute(routeId); });
}

// The same planning as in maybeAutoPlan, but on request: neither the once per day limit nor the
// check for qualifying activities applies.
void RoutePlannerScreen::fillFromCalendar()
{
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    const QString day = dateText();
    runBusy([operations, day]() -> QCoro::Task<> { co_await operations->autoPlanDay(day); });
}

void RoutePlannerScreen::toggleSideLayout()
{
    _sideLayout = !_sideLayout;
    _renderSoon.request();
    _scope.read(preferencesSourceProvider)->open().setBool(kSideLayoutKey, _sideLayout);
}

void RoutePlannerScreen::toggleType(const QString &typeKey)
{
    // remove reports whether the key was there, so one press adds the type and the next takes it
    // out.
    if (!_typeFilter.remove(typeKey))
        _typeFilter.insert(typeKey);
    persistTypeFilter();
}

// Redraws as well as saves, so callers only change _typeFilter and then call this.
void RoutePlannerScreen::persistTypeFilter()
{
    _renderSoon.request();
    QStringList keys(_typeFilter.begin(), _typeFilter.end());
    // A set has no fixed order; sorting stores the same selection as the same list.
    keys.sort();
    _scope.read(preferencesSourceProvider)->open().setStringList(kTypeFilterKey, keys);
}

// Switches between the planner and the best route view by visibility. The best route view is made
// on first use and then kept, so returning to it doesn't build it again; the hidden planner keeps
// its watches and goes on redrawing.
void RoutePlannerScreen::showBestRoute(bool bestRoute)
{
    _bestRouteView = bestRoute;
    if (bestRoute && !_bestRoute) {
        _bestRoute = new BestDayRouteView(_scope);
        _body->addWidget(_bestRoute, 1);
    }
    _planner->setVisible(!bestRoute);
    if (_bestRoute)
        _bestRoute->setVisible(bestRoute);
    _renderSoon.request();
}
