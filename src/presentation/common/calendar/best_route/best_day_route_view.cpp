/*
 * Shows the best route of a day and lets the user change the day, the person and whether the map
 * is visible. A change of day or person subscribes to the route for the new parameters; that, the
 * map toggle and news from the providers all request a render. A render builds the whole page anew
 * from the fields and the providers' current state, then swaps it for the old one. The header is
 * there in every state, while the area below it shows the route or what stands in for it.
 */
#include "presentation/common/calendar/best_route/best_day_route_view.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/distance_utils.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/best_route/best_day_route_provider.h"
#include "presentation/common/calendar/best_route/best_route_person_sheet.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/maps/outside_link.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The leg's drive at 40 km/h: "25 min", "1h 0min".
QString legMinutesText(double km)
{
    // Rounded before the hour is split off, so the minutes never read 60: 16.5 km is 24.75, shown
    // as "25 min"; 50 km is 75, shown as "1h 15min".
    const qint64 minutes = std::llround(km / 40 * 60);
    if (minutes < 60)
        return QString::number(minutes) + u" min"_s;
    return QString::number(minutes / 60) + u"h "_s + QString::number(minutes % 60) + u"min"_s;
}

double bestRouteZoom(double span)
{
    // The span is in degrees and each bound belongs to the next wider step: 0.02 gives 13, not 14.
    // A single point has a span of 0 and gets the closest zoom, 15.
    if (span < 0.005)
        return 15;
    if (span < 0.02)
        return 14;
    if (span < 0.05)
        return 13;
    if (span < 0.1)
        return 12;
    if (span < 0.3)
        return 11;
    if (span < 1)
        return 9;
    return 7;
}

QWidget *bestRouteSummaryItem(const QString &value, const QString &label)
{
    auto *item = new QWidget;
    auto *column = new QVBoxLayout(item);
    column->setSpacing(0);
    auto *shown = new QLabel(value);
    QFont bold = ui::theme().font(ui::theme().text.titleSmall);
    bold.setBold(true);
    shown->setFont(bold);
    shown->setAlignment(Qt::AlignCenter);
    auto *name = new QLabel(label);
    name->setFont(ui::theme().font(ui::theme().text.labelSmall));
    name->setAlignment(Qt::AlignCenter);
    keepMutedText(name);
    column->addWidget(shown);
    column->addWidget(name);
    return item;
}

// Expects at least one stop, as the centre is worked out from the points; content() calls it just
// for a route that has some.
QWidget *routeMap(const BestDayRoute &route)
{
    QList<ui::GeoPoint> points;
    // The start goes in first, then the stops in driving order, because the line is drawn through
    // the points as they are listed.
    if (route.startLatitude && route.startLongitude)
        points.append({ *route.startLatitude, *route.startLongitude });
    // Stops reach route.stops with both coordinates set, so they are read without a check. Those
    // in noAddressStops may lack them and must not be passed here.
    for (const RouteStop &stop : route.stops)
        points.append({ *stop.latitude, *stop.longitude });
    // The bounds start inside out, so the first point replaces all four.
    double minLat = 90, maxLat = -90, minLng = 180, maxLng = -180;
    for (const ui::GeoPoint &point : std::as_const(points)) {
        minLat = std::min(minLat, point.latitude);
        maxLat = std::max(maxLat, point.latitude);
        minLng = std::min(minLng, point.longitude);
        maxLng = std::max(maxLng, point.longitude);
    }
    UniversalMapArgs args;
    args.latitude = (minLat + maxLat) / 2;
    args.longitude = (minLng + maxLng) / 2;
    // The wider of the two spans decides, so that both fit: 0.04 degrees of latitude by 0.12 of
    // longitude gives zoom 11.
    args.zoom = bestRouteZoom(std::max(maxLat - minLat, maxLng - minLng));
    args.showZoomControls = true;
    args.scrollWheelZoom = true;
    QColor line = ui::theme().colors.primary;
    line.setAlphaF(0.7);
    // A lone stop without a known start has nothing to be joined to and gets its marker alone.
    if (points.size() >= 2)
        args.polylines.append({ .points = points, .color = line, .width = 3, .dashed = true });
    // The same condition put the start at the head of the points, so first() is the start here and
    // not a stop.
    if (route.startLatitude && route.startLongitude)
        args.markers.append({ .id = u"start"_s,
            .position = points.first(),
            .title = {},
            .color = ui::theme().colors.primary });
    // Numbered from 1 in driving order, the same numbers the cards in the list carry.
    for (int i = 0; i < route.stops.size(); ++i) {
        const RouteStop &stop = route.stops.at(i);
        args.markers.append({ .id = stop.id,
            .position = { *stop.latitude, *stop.longitude },
            .title = stop.title,
            .color = argb(stop.color),
            .label = QString::number(i + 1) });
    }
    auto *map = new UniversalMap(args);
    map->setObjectName(u"bestRouteMap"_s);
    return map;
}

} // namespace

BestDayRouteView::BestDayRouteView(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _date(userToday(scope))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"bestDayRouteView"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    // A change in the members renders again, since the header takes the person's name from them
    // and leaves the person button out until they are loaded.
    if (const std::optional<QString> company = _scope.read(currentCompanyIdProvider))
        _members = state::watch(_scope, teamMembersProvider(*company), this,
            [this](const auto &) { _renderSoon.request(); });
    // No person is set yet, so this first watch is for everyone's route.
    watchRoute();
    // The signed-in user's own day once the first frame is up.
    QPointer<BestDayRouteView> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        const AuthState session = self->_scope.read(authProvider);
        bool numeric = false;
        // Without a signed-in user, or with an id that is not a number, numeric stays false and
        // the view remains on everyone; the 0 is never used as an id.
        const qint64 id = session.user ? session.user->id.toLongLong(&numeric) : 0;
        if (numeric)
            self->setUser(id);
    });
}

void BestDayRouteView::setDate(QDate date)
{
    // An invalid date is ignored, and the same date again does not start another watch.
    if (!date.isValid() || date == _date)
        return;
    _date = date;
    watchRoute();
}

void BestDayRouteView::setUser(std::optional<qint64> userId)
{
    // No value means everyone, so going from a person to none is a change like any other.
    if (userId == _userId)
        return;
    _userId = userId;
    watchRoute();
}

void BestDayRouteView::watchRoute()
{
    // The watch is tied to the parameters of this moment. Code that changes _date or _userId must
    // come through here, or the view would go on listening to the old route.
    _route = state::watch(_scope, bestDayRouteProvider(params()), this,
        [this](const auto &) { _renderSoon.request(); });
    // Requested without waiting for the provider to report, so the header takes on the new date or
    // person while the route is still being worked out.
    _renderSoon.request();
}

// Nothing on the page is updated in place. State that must outlast a render belongs in a field, as
// _showMap does; the scroll position, for one, starts again at the top.
void BestDayRouteView::render()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header());
    auto *area = new HolderArea(u"bestRoute"_s);
    area->setEmpty({ .icon = u"route"_s,
        .title = texts::noEventsForRoute(l10n),
        .message = texts::noEventsForRouteDescription(l10n) });
    column->addWidget(area, 1);
    // The parameters are read when retry is called, so it is the route chosen at that time that is
    // worked out again.
    const auto retry = [this] { _scope.invalidate(bestDayRouteProvider(params())); };
    area->show<BestDayRoute>(
        _scope.read(bestDayRouteProvider(params())), retry,
        [](const BestDayRoute &route) {
            // A day whose stops all lack a place is not empty: it has no route, but its cards
            // still have to be listed.
            return route.stops.isEmpty() && route.noAddressStops.isEmpty();
        },
        [this](const BestDayRoute &route) { return content(route); });
    // The page is complete before it takes the old one's place. _shown is null on the first render
    // and must be kept up to date for the next swap.
    _shown = swapLayoutWidget(_layout, _shown, page, 1);
}

QWidget *BestDayRouteView::header()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs, ui::theme().spacing.sm,
        ui::theme().spacing.xs);
    // Built from the app's own language and country, such as "en_US", so the names of days and
    // months follow the app's texts.
    const QLocale locale(l10n.languageCode() + u'_' + l10n.countryCode());
    auto *date
        = new ui::Button(locale.toString(_date, u"ddd, d MMM yyyy"_s), ui::Button::Variant::Text);
    date->setObjectName(u"bestRouteDate"_s);
    date->setIconName(u"calendar_today"_s);
    connect(date, &ui::Button::clicked, this, &BestDayRouteView::pickDate);
    row->addWidget(date, 1, Qt::AlignLeft);
    if (const std::optional<QString> company = _scope.read(currentCompanyIdProvider)) {
        const auto members = _scope.read(teamMembersProvider(*company));
        // Until the members are loaded there is no one to choose from, so the button is left out.
        if (members.hasValue()) {
            QString label = texts::allUsers(l10n);
            if (_userId) {
                // Stays as the label when the chosen person is not among the members, or is there
                // without user details.
                label = u"..."_s;
                for (const TeamMember &member : members.value()) {
                    if (member.user && member.userId.toLongLong() == *_userId)
                        label = member.user->name;
                }
            }
            auto *person = new ui::Button(label, ui::Button::Variant::Text);
            person->setObjectName(u"bestRouteUser"_s);
            person->setIconName(u"person"_s);
            connect(person, &ui::Button::clicked, this, &BestDayRouteView::pickUser);
            row->addWidget(person);
        }
    }
    auto *toggle = new ui::IconButton(_showMap ? u"list"_s : u"map"_s);
    toggle->setObjectName(u"bestRouteMapToggle"_s);
    toggle->setToolTip(_showMap ? texts::showList(l10n) : texts::showMap(l10n));
    // Changes just what is drawn; the route is kept and not worked out again.
    connect(toggle, &ui::IconButton::clicked, this, [this] {
        _showMap = !_showMap;
        _renderSoon.request();
    });
    row->addWidget(toggle);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"bestRouteRefresh"_s);
    refresh->setToolTip(texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this,
        [this] { _scope.invalidate(bestDayRouteProvider(params())); });
    row->addWidget(refresh);
    return bar;
}

QWidget *BestDayRouteView::content(const BestDayRoute &route)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // Totals and map need a located stop. This check is also what keeps routeMap() from being
    // called without points.
    if (!route.stops.isEmpty()) {
        auto *summary = new QWidget;
        summary->setObjectName(u"bestRouteSummary"_s);
        auto *items = new QHBoxLayout(summary);
        items->addWidget(
            bestRouteSummaryItem(QString::number(route.stops.size()), texts::stops(l10n)));
        items->addWidget(bestRouteSummaryItem(
            route.formattedDistance(!usesMetric(_scope), QLocale(l10n.languageCode())),
            texts::distance(l10n)));
        items->addWidget(bestRouteSummaryItem(route.formattedDuration(), texts::travelTime(l10n)));
        if (!route.noAddressStops.isEmpty())
            items->addWidget(bestRouteSummaryItem(
                QString::number(route.noAddressStops.size()), texts::noAddress(l10n)));
        column->addWidget(summary);
        // The map takes two shares of the height and the list below three; with the map hidden the
        // list gets both.
        if (_showMap)
            column->addWidget(routeMap(route), 2);
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"bestRouteStops"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    auto *list = new QVBoxLayout(inner);
    list->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.md);
    // The start's two coordinates are set together, so one is enough to tell whether the first leg
    // runs from the user's position.
    const bool fromStart = route.startLatitude.has_value();
    // Used for the numbered stops and for those without a place. It holds l10n by reference, which
    // is fine while it is called within content() alone; the click handlers run later and so copy
    // what they need.
    const auto stopCard = [this, &l10n](const RouteStop &stop, const QString &number,
                              const std::optional<QString> &leg) {
        auto *card = new ui::Card(ui::Card::Variant::Outlined);
        card->setObjectName(u"bestRouteStopCard"_s);
        card->setClickable(true);
        QVBoxLayout *lines = card->contentLayout();
        if (leg) {
            auto *legLine = new QLabel(*leg);
            legLine->setObjectName(u"bestRouteLeg"_s);
            keepMutedText(legLine);
            lines->addWidget(legLine);
        }
        auto *title = new QLabel((number.isEmpty() ? QString() : number + u"  "_s) + stop.title
            + (stop.source == RouteStopSource::GoogleCalendar ? u"  · Google"_s : QString()));
        title->setFont(ui::theme().font(ui::theme().text.titleSmall));
        setTextColor(title, readableAccent(argb(stop.color)));
        lines->addWidget(title);
        // Missing and blank lines are skipped. A stop from "09:00" to "10:30" reads "09:00 -
        // 10:30"; without a start time the end time is not shown either.
        for (const std::optional<QString> &line : { stop.subtitle, stop.clientName,
                 stop.scheduledTime ? std::optional(
                     *stop.scheduledTime + (stop.endTime ? u" - "_s + *stop.endTime : QString()))
                                    : std::nullopt,
                 stop.address }) {
            if (line && !line->trimmed().isEmpty()) {
                auto *text = new QLabel(*line);
                text->setWordWrap(true);
                keepMutedText(text);
                lines->addWidget(text);
            }
        }
        auto *actions = new QHBoxLayout;
        auto *navigate = new ui::Button(texts::navigate(l10n), ui::Button::Variant::Tonal);
        navigate->setObjectName(u"bestRouteNavigate"_s);
        navigate->setIconName(u"navigation"_s);
        // Worked out now and copied into the handler, because the stop itself is just a reference
        // here.
        const std::optional<QString> link = stop.navigationUrl();
        connect(navigate, &ui::Button::clicked, this, [this, link] {
            if (link)
                openOutsideRouteLink(_scope, QUrl(*link));
        });
        actions->addWidget(navigate, 1);
        if (stop.clientPhone && !stop.clientPhone->isEmpty()) {
            auto *call = new ui::IconButton(u"phone"_s);
            call->setObjectName(u"bestRouteCall"_s);
            call->setToolTip(texts::call(l10n));
            const QString phone = *stop.clientPhone;
            connect(call, &ui::IconButton::clicked, this,
                [this, phone] { openOutsideRouteLink(_scope, QUrl(u"tel:"_s + phone)); });
            actions->addWidget(call);
        }
        lines->addLayout(actions);
        // The stop is copied, as the route it came from may have been replaced by the time of the
        // click.
        connect(card, &ui::Card::clicked, this, [this, stop] {
            // A calendar event opens its own page outside the app, an activity its page inside it.
            // A stop that has neither a link nor an activity id does nothing.
            if (stop.source == RouteStopSource::GoogleCalendar) {
                if (stop.htmlLink)
                    openOutsideRouteLink(_scope, QUrl(*stop.htmlLink));
            } else if (stop.activityId) {
                if (router::Router *router = routerOf(this))
                    pushPage(*router,
                        locationOf(routeids::calendarActivity, { { u"id", *stop.activityId } }));
            }
        });
        return card;
    };
    for (int i = 0; i < route.stops.size(); ++i) {
        std::optional<QString> leg;
        // With a known start, leg 0 leads to stop 1, so three stops show legs 0, 1 and 2. Without
        // one the first stop has index -1 and shows no leg, and stop 2 shows leg 0.
        const int legIndex = fromStart ? i : i - 1;
        if (legIndex >= 0 && legIndex < route.legDistancesKm.size()) {
            const double km = route.legDistancesKm.at(legIndex);
            leg = DistanceUtils::formatDistance(
                      !usesMetric(_scope), km, QLocale(l10n.languageCode()))
                + u" · ~"_s + legMinutesText(km);
        }
        list->addWidget(stopCard(route.stops.at(i), QString::number(i + 1), leg));
    }
    if (!route.noAddressStops.isEmpty()) {
        auto *heading = new QLabel(texts::eventsWithoutAddress(l10n));
        heading->setObjectName(u"bestRouteNoAddressHeading"_s);
        heading->setFont(ui::theme().font(ui::theme().text.titleSmall));
        list->addWidget(heading);
        // These are not part of the drive, so they get neither a number nor a leg.
        for (const RouteStop &stop : route.noAddressStops)
            list->addWidget(stopCard(stop, QString(), std::nullopt));
    }
    // Takes up the spare height, so that a few cards stay at the top instead of spreading out.
    list->addStretch(1);
    scroll->setWidget(inner);
    column->addWidget(scroll, 3);
    return page;
}

void BestDayRouteView::pickDate()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::DatePicker picker(
        { texts::selectDate(l10n), texts::confirm(l10n), texts::cancel(l10n) }, _date, this);
    // The range is counted from the user's today, not from the date on show: on 15 March of a
    // common year it runs from 13 February to 14 May.
    const QDate today = userToday(_scope);
    picker.setRange(today.addDays(-30), today.addDays(60));
    // exec() holds this method until the dialog closes; a cancelled one leaves the date alone.
    if (picker.exec() == QDialog::Accepted)
        setDate(picker.selectedDate());
}

void BestDayRouteView::pickUser()
{
    const std::optional<QString> company = _scope.read(currentCompanyIdProvider);
    if (!company)
        return;
    // Read afresh, since the members may have changed since the button was drawn.
    const auto members = _scope.read(teamMembersProvider(*company));
    if (!members.hasValue())
        return;
    QList<TeamMemberUser> candidates;
    // A member without user details has no name to list and is left out of the sheet.
    for (const TeamMember &member : members.value()) {
        if (member.user)
            candidates.append(*member.user);
    }
    auto *content = new BestRoutePersonSheet(std::move(candidates), pageTexts(this));
    ui::BottomSheet *sheet = AppBottomSheet::build(this, content, 0, false);
    connect(content, &BestRoutePersonSheet::answered, this, [this, sheet](qint64 userId) {
        sheet->accept();
        // A negative answer means everyone: -1 becomes no value, 42 becomes person 42. A changed
        // choice starts a new watch and a render.
        setUser(userId < 0 ? std::nullopt : std::optional<qint64>(userId));
    });
    sheet->open();
}
