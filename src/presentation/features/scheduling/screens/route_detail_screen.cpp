/*
 * Shows one daily route with its totals and stop cards, and carries out what is tapped there. A
 * change of the watched route or of the field action queue only asks `_renderSoon` for a render,
 * which rebuilds the loaded part from `loaded()`: the provider's route with the steps that still
 * wait laid over it. The operations of the routes notifier go through `run()`, which shows a
 * failure in a snack bar and does its follow-up only after success. `_cards` links drawing and
 * dragging: `stopList()` fills it in stop order and `dropStop()` measures it, so it has to be
 * emptied before each build.
 */
#include "presentation/features/scheduling/screens/route_detail_screen.h"

#include "presentation/common/settings/user_units.h"
#include "presentation/features/scheduling/providers/daily_routes_providers.h"

#include "core/navigation/pop_or_go.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/daily_routes_workflow.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/calendar/field_action_words.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/outside_link.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/scheduling/providers/route_as_made.h"
#include "presentation/features/scheduling/widgets/add_stops_sheet.h"
#include "presentation/features/scheduling/widgets/route_edit_dialog.h"
#include "presentation/features/scheduling/widgets/route_stop_card.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// How long `navigate()` leaves its notice up before its timer dismisses it.
constexpr std::chrono::seconds kDirectionsNoticeDuration { 8 };

// One rule for two controls: the bottom button offers the start, and the optimise button may show,
// only in these two statuses. A status added here changes both.
bool awaitsStart(DailyRouteStatus status)
{
    return status == DailyRouteStatus::Draft || status == DailyRouteStatus::Scheduled;
}

// The sign-off step a new screen begins with. It asks nothing and ignores its arguments, so that
// `completeStop()` can await a step without checking whether one was set.
QCoro::Task<std::optional<bool>> noSignOffNeeded(QWidget *, QString, bool)
{
    // An engaged true lets the completion go ahead, and `completeStop()` then passes false as its
    // fourth argument. An empty optional would stop the completion instead.
    co_return true;
}

// The embedded activity's id, else the one the stop names.
QString activityOf(const DailyRouteStop &stop)
{
    // May be an empty string when the stop carries no embedded activity; `openStop()` checks for
    // that before it opens a page.
    return stop.activity ? stop.activity->id : stop.scheduledActivityId;
}

// The band of figures, on the theme's highest container colour.
class RouteSummaryBand : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The colour is read at each paint, so a repaint after a change of theme is enough to
        // bring the band up to date.
        QPainter painter(this);
        painter.fillRect(rect(), ui::theme().colors.surfaceContainerHighest);
    }
};

// Builds one column of icon, figure and caption. The name is given to the box, and the figure gets
// it with "Value" added: "routeSummaryStops" holds "routeSummaryStopsValue". The box has no parent
// yet, so the caller has to put it into a layout.
QWidget *summaryItem(
    const QString &icon, const QString &value, const QString &label, const QString &name)
{
    auto *box = new QWidget;
    box->setObjectName(name);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    auto *glyph = new QLabel;
    // The pixmap has the primary colour of this moment drawn into it, unlike the caption below,
    // whose colour comes from a function.
    glyph->setPixmap(ui::icon(icon, ui::theme().colors.primary, 22).pixmap(22, 22));
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    auto *figure = new QLabel(value);
    figure->setObjectName(name + u"Value"_s);
    QFont bold = ui::theme().font(ui::theme().text.titleMedium);
    bold.setBold(true);
    figure->setFont(bold);
    column->addWidget(figure, 0, Qt::AlignHCenter);
    auto *caption = new QLabel(label);
    caption->setFont(ui::theme().font(ui::theme().text.bodySmall));
    // The band is darker than the page, so the muted text would be too faint on it.
    keepTextColor(caption, [] { return ui::theme().colors.onSurface; });
    column->addWidget(caption, 0, Qt::AlignHCenter);
    return box;
}

} // namespace

// The child widgets are made without a parent and get this screen as theirs once their layouts
// join the main one. The route is watched last, when the widgets a render touches are in place.
RouteDetailScreen::RouteDetailScreen(state::Scope &scope, QString routeId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _routeId(std::move(routeId))
    , _signOffStep(noSignOffNeeded)
    , _back(new ui::IconButton(u"arrow_back"_s))
    , _title(new QLabel)
    , _optimize(new ui::IconButton(u"auto_fix_high"_s))
    , _menu(new ui::IconButton(u"more_vert"_s))
    , _body(new QVBoxLayout)
    , _area(new HolderArea(u"routeDetail"_s))
    , _bottomAction(new ui::Button(QString()))
{
    setObjectName(u"routeDetailScreen"_s);
    _back->setObjectName(u"routeDetailBack"_s);
    connect(_back, &ui::IconButton::clicked, this, &RouteDetailScreen::close);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    _optimize->setObjectName(u"routeDetailOptimize"_s);
    _menu->setObjectName(u"routeDetailMenu"_s);
    _bottomAction->setObjectName(u"routeDetailBottomAction"_s);
    _bottomAction->setMinimumHeight(48);
    _bottomAction->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(_optimize, &ui::IconButton::clicked, this, &RouteDetailScreen::optimize);
    connect(_menu, &ui::IconButton::clicked, this, &RouteDetailScreen::openMenu);
    // The status is looked up at the click and not taken from the button's text, because a render
    // is only requested and the text may lag behind the route. In any other status, or with no
    // route loaded, the click does nothing.
    connect(_bottomAction, &ui::Button::clicked, this, [this] {
        const auto route = loaded();
        if (route && route->status == DailyRouteStatus::InProgress)
            completeRoute();
        else if (route && awaitsStart(route->status))
            startRoute();
    });
    auto *header = new QHBoxLayout;
    header->setContentsMargins(
        ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm, 0);
    header->addWidget(_back);
    header->addWidget(_title, 1);
    header->addWidget(_optimize);
    header->addWidget(_menu);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    bottom->addWidget(_bottomAction);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    _body->addWidget(_area, 1);
    layout->addLayout(_body, 1);
    layout->addLayout(bottom);
    // Both stay hidden until `renderBottomBar()` has a route whose status allows them, so nothing
    // can be pressed while the first load runs.
    _optimize->hide();
    _bottomAction->hide();
    retranslate();
    // The callback ignores the value it is given, since `render()` reads the provider afresh.
    // Several changes in a row can thus share one later render.
    _route = state::watch(_scope, dailyRouteProvider(_routeId), this,
        [this](const auto &) { _renderSoon.request(); });
    // The crew's steps at the stops that wait show as made, and as the backend has them once
    // they are sent.
    connect(_scope.read(fieldActionQueueProvider).get(), &FieldActionQueue::changed, this,
        [this] { _renderSoon.request(); });
}

RouteDetailScreen::~RouteDetailScreen() = default;

// The pointers belong to the list now shown; the next render may replace them, so callers should
// not keep them.
QList<RouteStopCard *> RouteDetailScreen::stopCards() const
{
    return _cards;
}

void RouteDetailScreen::changeEvent(QEvent *event)
{
    // The base class handles the event first. The cards and the band take their texts when they
    // are built, so a new language needs a render as well, while `retranslate()` covers the
    // header, which is built once.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _renderSoon.request();
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::ParentChange)
        retranslate();
}

void RouteDetailScreen::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::routeDetails(l10n));
    _back->setToolTip(texts::back(l10n));
    _back->setAccessibleName(texts::back(l10n));
    _optimize->setToolTip(texts::optimizeRoute(l10n));
    _menu->setToolTip(texts::routeOptionsMenu(l10n));
}

// The route as the user should see it, or nothing while the provider has no value. The actions
// decide on this one and not on the provider's bare value, so that a step still waiting in the
// queue counts for them as it does on the page.
std::optional<DailyRoute> RouteDetailScreen::loaded() const
{
    const auto route = _scope.read(dailyRouteProvider(_routeId));
    if (!route.hasValue())
        return std::nullopt;
    return routeAsMade(
        route.value(), _scope.read(fieldActionQueueProvider)->waitingOnRoute(_routeId));
}

void RouteDetailScreen::render()
{
    // The route as the crew worked it, with the steps still waiting for the backend applied.
    const auto retry = [this] { _scope.invalidate(dailyRouteProvider(_routeId)); };
    // The area chooses what to show for the provider's state and calls the builder for a loaded
    // route. The builder leaves its argument aside and takes `loaded()`, which has the waiting
    // steps in it; it dereferences the result, so it must run only while the provider has a value.
    _area->show<DailyRoute>(
        _scope.read(dailyRouteProvider(_routeId)), retry, [this](const DailyRoute &) {
            // `stopList()` appends to this list. Without the clearing, pointers from the former
            // build would stay in front and shift the positions `dropStop()` counts.
            _cards.clear();
            return buildLoaded(*loaded());
        });
    // The stop cards go with the list they were built in.
    if (!_area->content())
        _cards.clear();
    renderBottomBar(loaded());
}

// Sets the optimise button and the bottom button from the same route, so they cannot disagree
// about its status. With no route both are hidden.
void RouteDetailScreen::renderBottomBar(const std::optional<DailyRoute> &route)
{
    const AppLocalizations l10n = pageTexts(this);
    // The stand-in refuses a reorder without the right; the page does not offer it.
    _optimize->setVisible(
        route && awaitsStart(route->status) && signedInMay(_scope, u"calendar.edit"_s));
    // Past this test the route is either running or waiting to start, which is why one flag is
    // enough for the text, icon and enabled state below.
    if (!route || (route->status != DailyRouteStatus::InProgress && !awaitsStart(route->status))) {
        _bottomAction->hide();
        return;
    }
    const bool running = route->status == DailyRouteStatus::InProgress;
    _bottomAction->setText(running ? texts::completeRoute(l10n) : texts::startRoute(l10n));
    _bottomAction->setIconName(running ? u"check"_s : u"play_arrow"_s);
    // A route without stops cannot be started but can be completed: a draft with 0 stops shows a
    // disabled start button, and a running one with 0 stops an enabled complete button.
    _bottomAction->setEnabled(running || !route->stops.isEmpty());
    _bottomAction->show();
}

QWidget *RouteDetailScreen::buildLoaded(const DailyRoute &route)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(summaryBand(route));
    // The stretch gives the stops all the height the band leaves, so the list scrolls while the
    // figures stay in view.
    column->addWidget(stopList(route), 1);
    return box;
}

// The figures are the route's own totals, not sums over its stops. A distance or duration that is
// missing shows as "-", so the columns keep their places.
QWidget *RouteDetailScreen::summaryBand(const DailyRoute &route)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *band = new RouteSummaryBand;
    band->setObjectName(u"routeSummaryBand"_s);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md, ui::theme().spacing.lg,
        ui::theme().spacing.md);
    row->setSpacing(ui::theme().spacing.xl);
    row->addWidget(summaryItem(u"location_on"_s, QString::number(route.totalStops),
        texts::stops(l10n), u"routeSummaryStops"_s));
    row->addWidget(summaryItem(u"straighten"_s,
        routeDistanceText(
            route.totalDistanceMeters, usesMetric(_scope), QLocale(l10n.languageCode()))
            .value_or(u"-"_s),
        texts::distance(l10n), u"routeSummaryDistance"_s));
    row->addWidget(summaryItem(u"schedule"_s, route.totalDurationHuman.value_or(u"-"_s),
        texts::duration(l10n), u"routeSummaryDuration"_s));
    row->addStretch(1);
    if (route.isOptimized) {
        auto *chip = new ui::Button(texts::optimized(l10n), ui::Button::Variant::Tonal);
        chip->setObjectName(u"routeOptimizedChip"_s);
        chip->setIconName(u"check"_s);
        // The chip is a button only for its looks: without focus and with mouse events passed
        // through, it can be neither reached by keyboard nor clicked.
        chip->setFocusPolicy(Qt::NoFocus);
        chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(chip);
    }
    return band;
}

// Builds either the empty state with its offer to add stops or a scrolling column of cards. Only
// the second fills `_cards`, so an empty route leaves it empty.
QWidget *RouteDetailScreen::stopList(const DailyRoute &route)
{
    const AppLocalizations l10n = pageTexts(this);
    if (route.stops.isEmpty()) {
        EmptyStateOptions options;
        options.icon = u"add_location_alt"_s;
        options.title = texts::noStopsInRoute(l10n);
        options.actionLabel = texts::addStops(l10n);
        // The route is captured by value because the action runs long after this reference has
        // ended.
        options.onAction = [this, route] { openAddStops(route); };
        auto *empty = new EmptyState(options);
        empty->setObjectName(u"routeDetailEmpty"_s);
        return empty;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"routeStopList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.sm);
    // Read once for all the cards, so that they are matched against the same state of the queue.
    const QList<WaitingFieldAction> waiting
        = _scope.read(fieldActionQueueProvider)->waitingOnRoute(_routeId);
    // A card's place in `_cards` must equal its stop's place in `route.stops`, since `dropStop()`
    // uses the one as an index into the other.
    for (qsizetype i = 0; i < route.stops.size(); ++i) {
        const DailyRouteStop &stop = route.stops.at(i);
        auto *card = new RouteStopCard(
            stop, int(i), i == route.stops.size() - 1, route.status, l10n, usesMetric(_scope));
        connect(card, &RouteStopCard::navigateRequested, this, &RouteDetailScreen::navigate);
        connect(card, &RouteStopCard::startWorkRequested, this, &RouteDetailScreen::startWork);
        connect(card, &RouteStopCard::completeRequested, this, &RouteDetailScreen::completeStop);
        connect(card, &RouteStopCard::skipRequested, this, &RouteDetailScreen::skipStop);
        // The id is copied into the handler, as `stop` refers to a route that may be gone by the
        // time the card is dropped.
        connect(card, &RouteStopCard::dropped, this,
            [this, id = stop.id](const QPoint &at) { dropStop(id, at); });
        connect(card, &RouteStopCard::openRequested, this, &RouteDetailScreen::openStop);
        // The last step made at the stop that has not reached the backend, where it stands.
        const auto last = std::find_if(waiting.crbegin(), waiting.crend(),
            [&](const WaitingFieldAction &each) { return each.action.itemId == stop.id; });
        // The search runs from the end of the queue. With steps waiting for stops A, B and A
        // again, the card of A shows the third and the card of B the second; a stop with none
        // keeps its plain card.
        if (last != waiting.crend()) {
            card->showStepStanding(fieldActionStanding(*last, l10n), last->standsAside());
            // Only the id is kept, because `last` points into the local list, which ends with this
            // method.
            connect(card, &RouteStopCard::putAwayRequested, this,
                [this, id = last->id] { _scope.read(fieldActionQueueProvider)->dismiss(id); });
        }
        column->addWidget(card);
        _cards.append(card);
    }
    // A route with stops takes further ones until it is done.
    if (route.status != DailyRouteStatus::Completed
        && route.status != DailyRouteStatus::Cancelled) {
        auto *more = new ui::Button(texts::addStops(l10n), ui::Button::Variant::Text);
        more->setObjectName(u"routeAddMoreStops"_s);
        more->setIconName(u"add_location_alt"_s);
        connect(more, &ui::Button::clicked, this, [this, route] { openAddStops(route); });
        column->addWidget(more, 0, Qt::AlignLeft);
    }
    column->addStretch(1);
    scroll->setWidget(list);
    return scroll;
}

// Awaits the change and then the optional follow-up. A change that throws skips the follow-up and
// ends in the error message. The inner task reaches its captures through `change`, so that
// function has to live until the task ends; the outer lambda holds it for that time.
void RouteDetailScreen::run(std::function<QCoro::Task<>()> change, std::function<void()> after)
{
    QPointer<RouteDetailScreen> self(this);
    runForOwner(
        this,
        [self, change, after]() -> QCoro::Task<> {
            co_await change();
            // The screen may have been destroyed during the wait, and the follow-ups capture it as
            // a plain `this`, so the guarded pointer is tested first. `after` is empty for
            // operations that leave the page open.
            if (self && after)
                after();
        },
        [this](std::exception_ptr failure) { SnackBarHelper::showApiError(this, failure); });
}

void RouteDetailScreen::close()
{
    // Outside a router there is nothing to go back to, and the call does nothing.
    if (routerOf(this))
        popOrGo(this, locationOf(routeids::dailyRoutes));
}

void RouteDetailScreen::startRoute()
{
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    // The task holds its own copies of the notifier and the id and does not touch the screen,
    // which may go away while it runs.
    run([operations, id = _routeId]() -> QCoro::Task<> { co_await operations->startRoute(id); });
}

void RouteDetailScreen::completeRoute()
{
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    // Leaving is the follow-up, so the page closes only once the completion has succeeded; after a
    // failure it stays and shows the error.
    run([operations, id = _routeId]() -> QCoro::Task<> { co_await operations->completeRoute(id); },
        [this] { close(); });
}

void RouteDetailScreen::optimize()
{
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    run([operations, id = _routeId]() -> QCoro::Task<> { co_await operations->optimizeRoute(id); });
}

void RouteDetailScreen::openMenu()
{
    // Taken before the menu opens: without a loaded route there is nothing to edit, and the edit
    // dialog starts from this copy.
    const auto route = loaded();
    if (!route)
        return;
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
    menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    // The menu opens at the button's lower left corner, given in screen coordinates. No choice
    // means it was dismissed.
    const auto chosen = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (!chosen)
        return;
    // Whatever is not "edit" leads to deletion. A further menu item needs its own branch here, or
    // choosing it would ask to delete the route.
    if (chosen->toString() == u"edit")
        editRoute(*route);
    else
        deleteRoute();
}

void RouteDetailScreen::editRoute(const DailyRoute &route)
{
    auto *dialog = new RouteEditDialog(_scope, _scope.read(currentCompanyIdProvider), route, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // `finished` comes for accepting and cancelling alike, so the presence of changes decides
    // whether anything is sent. The dialog can still be read here, because deletion on close waits
    // for the event loop.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        const std::optional<DailyRouteChanges> changes = dialog->changes();
        if (!changes)
            return;
        const auto operations = _scope.read(dailyRoutesNotifierProvider);
        run([operations, id = _routeId, changes = *changes]() -> QCoro::Task<> {
            co_await operations->updateRoute(id, changes);
        });
    });
    dialog->open();
}

void RouteDetailScreen::deleteRoute()
{
    const AppLocalizations l10n = pageTexts(this);
    // Deletion starts only from the confirmation's callback, and the page closes only after it has
    // succeeded.
    ConfirmationDialog::askThen(this, texts::deleteRoute(l10n),
        texts::deleteRouteConfirmation(l10n), ConfirmationDialog::deleteOptions(this), [this] {
            const auto operations = _scope.read(dailyRoutesNotifierProvider);
            run([operations,
                    id = _routeId]() -> QCoro::Task<> { co_await operations->deleteRoute(id); },
                [this] { close(); });
        });
}

void RouteDetailScreen::navigate(const DailyRouteStop &stop)
{
    // The crew sets out whether or not a maps program opens: the step is recorded, and the
    // address is offered to copy into whatever finds the way.
    if (stop.navigationUrl && !openOutsideRouteLink(_scope, QUrl(*stop.navigationUrl))) {
        const AppLocalizations l10n = pageTexts(this);
        // The full address is preferred, then the short one. With neither, the text is empty and
        // the notice appears without its copy action.
        const QString address = stop.fullAddress.value_or(stop.address.value_or(QString()));
        std::optional<SnackBarAction> copy;
        if (!address.isEmpty())
            copy = SnackBarAction { texts::routeCopyStopAddress(l10n),
                [self = QPointer<QWidget>(this), l10n, address] {
                    ClipboardHelper::copy(self, l10n, address);
                } };
        // Said for a while, not until it is closed: the crew is on the way meanwhile.
        if (ui::SnackBar *notice
            = SnackBarHelper::showError(this, texts::routeDirectionsNotOpened(l10n), {}, copy)) {
            // The timer is a child of the notice, so closing the notice early takes the timer with
            // it and no late timeout reaches a deleted widget.
            auto *soon = new QTimer(notice);
            soon->setSingleShot(true);
            connect(soon, &QTimer::timeout, notice, &ui::SnackBar::dismiss);
            soon->start(kDirectionsNoticeDuration);
        }
    }
    // Reached on every path: with no link, with a link that opened and with one that did not. The
    // ids are copied because the stop belongs to a card that a render may replace before the task
    // ends.
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    run([operations, id = _routeId, stopId = stop.id,
            activityId = activityOf(stop)]() -> QCoro::Task<> {
        co_await operations->navigateToStop(id, stopId, activityId);
    });
}

void RouteDetailScreen::startWork(const DailyRouteStop &stop)
{
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    run([operations, id = _routeId, stopId = stop.id,
            activityId = activityOf(stop)]() -> QCoro::Task<> {
        co_await operations->startWorkAtStop(id, stopId, activityId);
    });
}

void RouteDetailScreen::completeStop(const DailyRouteStop &stop)
{
    // The stop was done at the tap: the sign-off's questions that follow do not move its moment.
    const DateTime tapped = tapMoment();
    const QString activityId = activityOf(stop);
    // A stop without an embedded activity counts as no install, even when it names an activity by
    // id.
    const bool isInstall = stop.activity && stop.activity->type == u"install";
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    QPointer<RouteDetailScreen> self(this);
    // The step is captured along with the ids, so the task keeps to the one that was set at the
    // tap.
    run([self, operations, step = _signOffStep, activityId, isInstall, id = _routeId,
            stopId = stop.id, tapped]() -> QCoro::Task<> {
        // Three answers are possible: nothing ends the task with the stop left as it was, true
        // completes it with false as the fourth argument, and false completes it with true there.
        const std::optional<bool> signedOff = co_await step(self, activityId, isInstall);
        // The sign-off may stay open for long, so the screen is checked again after it; if it has
        // gone, the stop is not completed.
        if (!signedOff || !self)
            co_return;
        co_await operations->completeStop(id, stopId, activityId, !*signedOff, tapped);
    });
}

// Uses the scope's clock and not the system's directly, so completing and skipping follow whatever
// time that provider supplies.
DateTime RouteDetailScreen::tapMoment() const
{
    return DateTime::fromQDateTime(_scope.read(appClockProvider)->now());
}

void RouteDetailScreen::skipStop(const DailyRouteStop &stop)
{
    // The stop is the card's, and the cards are built again while the question is open: what
    // the skip needs is taken before asking.
    const QString stopId = stop.id;
    const QString activityId = activityOf(stop);
    // Taken before the prompt, so the time spent typing a reason does not shift the moment of the
    // skip.
    const DateTime tapped = tapMoment();
    const AppLocalizations l10n = pageTexts(this);
    TextPrompt prompt;
    prompt.title = texts::skipStop(l10n);
    prompt.label = texts::reason(l10n);
    prompt.hint = texts::optionalReason(l10n);
    prompt.confirmLabel = texts::skip(l10n);
    const std::optional<QString> reason = TextPromptDialog::ask(this, prompt);
    // Only a missing answer calls the skip off. An empty text is still an answer and is passed on
    // as the reason.
    if (!reason)
        return;
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    run([operations, id = _routeId, stopId, activityId, reason, tapped]() -> QCoro::Task<> {
        co_await operations->skipStop(id, stopId, activityId, reason, tapped);
    });
}

void RouteDetailScreen::openStop(const DailyRouteStop &stop)
{
    // Without a router or an activity id the tap has no page to open and is ignored.
    const QString activityId = activityOf(stop);
    if (router::Router *router = routerOf(this); router && !activityId.isEmpty())
        pushPage(*router, locationOf(routeids::calendarActivity, { { u"id", activityId } }));
}

// Turns the drop point into a gap between cards: the first card whose middle lies below the point
// marks the gap before it. Take cards 100 high at 0, 100 and 200, with middles at 50, 150 and 250.
// A drop at 160 gives `to` = 2, between the second and third card; a drop at 300 passes all the
// middles and keeps 3, the end.
void RouteDetailScreen::dropStop(const QString &stopId, const QPoint &globalPosition)
{
    const auto route = loaded();
    if (!route)
        return;
    int from = -1;
    int to = int(_cards.size());
    for (int i = 0; i < _cards.size(); ++i) {
        const RouteStopCard *card = _cards.at(i);
        if (card->stop().id == stopId)
            from = i;
        const QPoint top = card->mapToGlobal(QPoint(0, 0));
        // `to` still at its starting value means no gap has been found yet, so later cards cannot
        // overwrite the first match. The loop goes on regardless, as the dragged card may come
        // further down.
        if (to == _cards.size() && globalPosition.y() < top.y() + card->height() / 2)
            to = i;
    }
    // Gaps are counted with the dragged card still in place, so the one before it and the one
    // after it both leave the order alone: for card 1 these are 1 and 2. A negative `from` means
    // the stop has no card now.
    if (from < 0 || to == from || to == from + 1)
        return;
    // The positions come from the cards but are applied to the stops, which relies on both being
    // in the same order. The complete list of ids is sent, not just the move.
    const QStringList order = stopIdsAfterMove(route->stops, from, to);
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    run([operations, id = _routeId, order]() -> QCoro::Task<> {
        co_await operations->reorderStops(id, order);
    });
}

void RouteDetailScreen::openAddStops(const DailyRoute &route)
{
    // The route handed on is the one captured when the list was built, not one read at the click.
    AddStopsSheet::open(this, _scope, route);
}
