/*
 * Shows the routes of one day, for one user or without a user filter, and starts, optimises or
 * creates them. The chosen day and user form the key of dailyRoutesProvider through params(). A
 * change of either goes through watchRoutes, which watches the provider for the new key; its
 * notices request a render, and render reads the provider again and rebuilds what is shown. Writes
 * go through the notifier under runForOwner, with failures shown in a snack bar. The screen does
 * not patch its own list after a write.
 */
#include "presentation/features/scheduling/screens/daily_routes_screen.h"

#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/features/scheduling/providers/daily_routes_providers.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/calendar/kept/kept_jobs_list.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/page_refresh.h"
#include "presentation/features/scheduling/widgets/daily_route_card.h"
#include "presentation/features/scheduling/widgets/route_day_strip.h"
#include "presentation/features/scheduling/widgets/route_owner_dialog.h"
#include "presentation/features/scheduling/widgets/route_user_filter_sheet.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// _days is built from _selectedDate, so _selectedDate has to be declared before it in the class:
// members are initialised in declaration order, not in the order written here.
DailyRoutesScreen::DailyRoutesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _selectedDate(userToday(scope))
    , _title(new QLabel)
    , _filter(new ui::IconButton(u"filter_list"_s))
    , _create(new ui::IconButton(u"add"_s))
    , _teamMap(new ui::IconButton(u"groups"_s))
    , _days(new RouteDayStrip(_selectedDate, _selectedDate))
    , _body(new QVBoxLayout)
    , _area(new HolderArea(u"dailyRoutes"_s))
{
    setObjectName(u"dailyRoutesScreen"_s);
    _title->setObjectName(u"dailyRoutesTitle"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    _filter->setObjectName(u"dailyRoutesFilter"_s);
    _create->setObjectName(u"dailyRoutesCreate"_s);
    connect(_filter, &ui::IconButton::clicked, this, &DailyRoutesScreen::openUserFilter);
    connect(_create, &ui::IconButton::clicked, this, &DailyRoutesScreen::createRoute);
    // Where the crews are now, until the team page offers it.
    _teamMap->setObjectName(u"dailyRoutesTeamMap"_s);
    connect(_teamMap, &ui::IconButton::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::teamMap));
    });
    connect(_days, &RouteDayStrip::daySelected, this, &DailyRoutesScreen::setSelectedDate);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(
        ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm, 0);
    header->addWidget(_title, 1);
    header->addWidget(_teamMap);
    header->addWidget(_filter);
    header->addWidget(_create);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(_days);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->addWidget(_area, 1);
    // Under the failure, the jobs kept on this machine, which open while the server is away.
    _kept = new KeptJobsList(scope, this);
    _body->addWidget(_kept);
    layout->addLayout(_body, 1);
    retranslate();
    // Comes after _area and _kept are in place, as render uses both.
    watchRoutes();
    // Routes planned in other sessions send this one no notice.
    new PageRefresh(this, [this] { refreshAll(); });
    // Kept loaded for the user filter, which shows the members as they stand when it opens.
    if (const std::optional<QString> company = _scope.read(currentCompanyIdProvider))
        _members = state::watch(_scope, teamMembersProvider(*company), this, [](const auto &) {});
}

DailyRoutesScreen::~DailyRoutesScreen() = default;

DailyRoutesParams DailyRoutesScreen::params() const
{
    // Noon instead of midnight: some zones skip midnight when the clocks change, and noon exists
    // on those days too.
    return { .startDate = DateFormatContext::formatForApi(QDateTime(_selectedDate, QTime(12, 0))),
        .endDate = std::nullopt,
        .assignedTo = _selectedUser };
}

void DailyRoutesScreen::setSelectedDate(QDate day)
{
    if (day == _selectedDate)
        return;
    // Stored before the strip is told: should setSelected report the day back, the check above
    // ends that call at once.
    _selectedDate = day;
    _days->setSelected(day);
    watchRoutes();
}

void DailyRoutesScreen::setSelectedUser(std::optional<qint64> userId)
{
    if (userId == _selectedUser)
        return;
    _selectedUser = userId;
    watchRoutes();
}

void DailyRoutesScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The cards hold texts made by buildList, so a language change needs a new render; the
    // header's texts are set again by retranslate.
    if (event->type() == QEvent::LanguageChange)
        _renderSoon.request();
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::ParentChange)
        retranslate();
}

void DailyRoutesScreen::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::dailyRoutes(l10n));
    _filter->setToolTip(texts::filter(l10n));
    _create->setToolTip(texts::createRoute(l10n));
    _teamMap->setToolTip(texts::teamMap(l10n));
}

void DailyRoutesScreen::watchRoutes()
{
    // Marks a kept result stale before it is watched again. Assigning _routes then drops the
    // handle for the previous day and user.
    refreshKept();
    _routes = state::watch(_scope, dailyRoutesProvider(params()), this,
        [this](const auto &) { _renderSoon.request(); });
}

void DailyRoutesScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _area->setEmpty({ .icon = u"route"_s,
        .title = texts::noRoutesForDate(l10n),
        .message = texts::createRouteDescription(l10n),
        .actionLabel = texts::createRoute(l10n),
        .onAction = [this] { createRoute(); } });
    const auto retry = [this] { refreshAll(); };
    // Reads by the current params(), so a render requested for an earlier day still shows the
    // selected one.
    _area->show<QList<DailyRoute>>(
        _scope.read(dailyRoutesProvider(params())), retry,
        [](const QList<DailyRoute> &routes) { return routes.isEmpty(); },
        [this](const QList<DailyRoute> &routes) { return buildList(routes); });
    // The kept jobs appear only beside a failed load. They are refilled on each render in that
    // state and hidden in any other.
    if (_area->shown() == HolderArea::Shown::error)
        _kept->refill();
    else
        _kept->hide();
}

// Builds the whole list anew on each call. The scroll area owns `list`, which owns the cards
// through its column; the scroll area itself goes back to _area without a parent set here.
QWidget *DailyRoutesScreen::buildList(const QList<DailyRoute> &routes)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"dailyRoutesList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    // The stand-in refuses a reorder without the right; the card does not offer it.
    const bool mayOptimize = signedInMay(_scope, u"calendar.edit"_s);
    for (const DailyRoute &route : routes) {
        auto *card = new DailyRouteCard(route, l10n, usesMetric(_scope), mayOptimize);
        connect(card, &DailyRouteCard::opened, this, &DailyRoutesScreen::openRoute);
        // Both requests end in runOnRoute; the flag picks optimising (true) or starting (false).
        connect(card, &DailyRouteCard::optimizeRequested, this,
            [this](const QString &id) { runOnRoute(id, true); });
        connect(card, &DailyRouteCard::startRequested, this,
            [this](const QString &id) { runOnRoute(id, false); });
        column->addWidget(card);
    }
    column->addStretch(1);
    scroll->setWidget(list);
    auto *pull = new ui::PullToRefresh(scroll);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, &DailyRoutesScreen::refreshAll);
    return scroll;
}

void DailyRoutesScreen::refreshAll()
{
    // Invalidates the whole family, so results kept for other days and users go stale too, not
    // just the shown list.
    _scope.invalidate(dailyRoutesProvider);
}

void DailyRoutesScreen::refreshKept()
{
    // The routes of a day and user seen before are kept; others may have planned since.
    const auto routes = dailyRoutesProvider(params());
    // contains() comes first because read() would create the entry of a day not seen yet, which
    // watchRoutes is about to watch anyway. A load still running is left alone instead of being
    // restarted.
    if (_scope.contains(routes) && !_scope.read(routes).isLoading())
        _scope.invalidate(routes);
}

void DailyRoutesScreen::openRoute(const QString &routeId)
{
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::dailyRouteDetail, { { u"id", routeId } }));
}

void DailyRoutesScreen::runOnRoute(const QString &routeId, bool optimise)
{
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    // The task holds the notifier and touches no widget. Its captures live in the closure, not in
    // the coroutine's frame, so the closure has to last until the task ends.
    runForOwner(
        this,
        [operations, routeId, optimise]() -> QCoro::Task<> {
            if (optimise)
                co_await operations->optimizeRoute(routeId);
            else
                co_await operations->startRoute(routeId);
        },
        [this](std::exception_ptr failure) { SnackBarHelper::showApiError(this, failure); });
}

void DailyRoutesScreen::createRoute()
{
    // The proposed owner is the filtered user, else the signed-in one. `parsed` stays false
    // without a session user or with an id that is not a number, and then no owner is proposed.
    std::optional<qint64> owner = _selectedUser;
    if (!owner) {
        const AuthState &session = _scope.read(authProvider);
        bool parsed = false;
        const qint64 own = session.user ? session.user->id.toLongLong(&parsed) : 0;
        if (parsed)
            owner = own;
    }
    const std::optional<QString> company = _scope.read(currentCompanyIdProvider);
    // Without a company there is no team to choose from, so the route is created at once for the
    // proposed owner, or for nobody.
    if (!company) {
        createRouteOf(owner);
        return;
    }
    auto *dialog = new RouteOwnerDialog(_scope, *company, owner, this);
    // Deletion on close is deferred to the event loop, so the finished handler can still ask the
    // dialog for its owner. A cancelled dialog emits finished too; a route is created only when
    // owner() holds a value.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (const std::optional<qint64> chosen = dialog->owner())
            createRouteOf(chosen);
    });
    dialog->open();
}

void DailyRoutesScreen::createRouteOf(std::optional<qint64> owner)
{
    // Taken before the request, so a change of day meanwhile does not move the new route.
    const QString date = params().startDate;
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    // The screen may be gone when the backend answers, so `self` is checked after the await,
    // before openRoute uses `this`.
    QPointer<DailyRoutesScreen> self(this);
    runForOwner(
        this,
        [this, self, operations, owner, date]() -> QCoro::Task<> {
            const DailyRoute created = co_await operations->createRoute(owner, date);
            if (self)
                openRoute(created.id);
        },
        [this](std::exception_ptr failure) { SnackBarHelper::showApiError(this, failure); });
}

void DailyRoutesScreen::openUserFilter()
{
    const std::optional<QString> company = _scope.read(currentCompanyIdProvider);
    if (!company)
        return;
    // The members as they stand when the sheet opens; a load still running keeps its loader.
    const auto members = _scope.read(teamMembersProvider(*company));
    auto *content = new RouteUserFilterSheet(members, _selectedUser, pageTexts(this));
    ui::BottomSheet *sheet = AppBottomSheet::build(this, content, 0, false);
    connect(content, &RouteUserFilterSheet::userChosen, this,
        [this, sheet](std::optional<qint64> userId) {
            // The sheet closes first, then the routes of the chosen user are watched; no value
            // clears the filter.
            sheet->accept();
            setSelectedUser(userId);
        });
    sheet->open();
}
