/*
 * Turns routes and unassigned activities into map pins, lines and camera points, then shows them
 * on a map that is created only once there is a point to show. setData computes the features and
 * either builds the map or hands the existing one new markers and lines. The pins call back into
 * this widget: a stop pin toggles its card in a panel floating over the map, an unassigned pin
 * calls the assign callback. The metric flag and the feature lists are shared by the markers and
 * the cards, so setData stores them before it builds either.
 */
#include "presentation/features/scheduling/planner/planner_map.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/polyline_decode.h"
#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCardPanelWidth = 250;
constexpr int kEdge = 8;

// None unless both coordinates are set, which is the test that decides whether a stop gets a pin.
std::optional<ui::GeoPoint> stopPoint(const DailyRouteStop &stop)
{
    if (!stop.latitude || !stop.longitude)
        return std::nullopt;
    return ui::GeoPoint { *stop.latitude, *stop.longitude };
}

// Prefers the route's encoded polyline and falls back to the straight legs when decoding gives
// fewer than two points, as with an empty polyline. The fallback can itself hold a single point,
// so the caller still has to check the count.
ui::MapPolylineData routeLine(const PlannerRouteVm &vm, const QList<ui::GeoPoint> &straight)
{
    QList<ui::GeoPoint> points;
    for (const GeoPoint &point : decodePolyline(vm.route.routePolyline))
        points.append({ point.latitude, point.longitude });
    if (points.size() < 2)
        points = straight;
    return { .points = points,
        .color = vm.color,
        .width = 4,
        .dashed = false,
        .borderColor = argb(fixedcolors::kWhite),
        .borderWidth = 2 };
}

// Joins the stop's time range and area, leaving out whichever is missing. An area of zero or less
// counts as missing, and a stop without an activity gives an empty string, for which the card adds
// no line.
QString stopCardFacts(const DailyRouteStop &stop, bool metric, const AppLocalizations &l10n)
{
    QStringList facts;
    if (stop.activity) {
        if (const std::optional<QString> time = routeStopTimeRange(*stop.activity))
            facts.append(*time);
        const std::optional<RouteStopProject> &project = stop.activity->project;
        if (project && project->totalAreaSqft && *project->totalAreaSqft > 0)
            facts.append(areaText(*project->totalAreaSqft, metric, l10n));
    }
    return facts.join(u" · "_s);
}

QWidget *mapPlaceholder(const AppLocalizations &l10n)
{
    auto *placeholder = new QWidget;
    placeholder->setObjectName(u"plannerMapPlaceholder"_s);
    placeholder->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(placeholder);
    column->addStretch(1);
    auto *icon = new QLabel;
    icon->setPixmap(
        ui::icon(u"location_off"_s, ui::theme().colors.onSurfaceVariant, 40).pixmap(40));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto *text = new QLabel(texts::noAddress(l10n));
    keepMutedText(text);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return placeholder;
}

} // namespace

std::optional<ui::GeoPoint> plannerActivityPoint(const ScheduledActivity &activity)
{
    const std::optional<double> latitude = activity.latitude
        ? activity.latitude
        : (activity.project ? activity.project->latitude : std::nullopt);
    const std::optional<double> longitude = activity.longitude
        ? activity.longitude
        : (activity.project ? activity.project->longitude : std::nullopt);
    // A coordinate missing from both the activity and its project leaves the activity off the map.
    if (!latitude || !longitude)
        return std::nullopt;
    return ui::GeoPoint { *latitude, *longitude };
}

PlannerMapFeatures plannerMapFeatures(
    const QList<PlannerRouteVm> &routes, const QList<ScheduledActivity> &unassigned)
{
    PlannerMapFeatures features;
    for (const PlannerRouteVm &vm : routes) {
        QList<DailyRouteStop> located;
        // Stops without a point are dropped before numbering, so pins count located stops only:
        // with the first and third of three stops located, the pins read 1 and 2.
        for (const DailyRouteStop &stop : vm.sortedStops()) {
            if (stopPoint(stop))
                located.append(stop);
        }
        // A route without a located stop draws nothing, not even its stored polyline or its start
        // point.
        if (located.isEmpty())
            continue;
        // The straight path begins at the route's start when that is known, then visits the
        // located stops in order. It is both the fallback line and this route's share of the
        // camera points; the decoded polyline doesn't widen the camera's view.
        QList<ui::GeoPoint> straight;
        if (vm.route.startLatitude && vm.route.startLongitude)
            straight.append({ *vm.route.startLatitude, *vm.route.startLongitude });
        for (int i = 0; i < located.size(); ++i) {
            straight.append(*stopPoint(located.at(i)));
            features.stopPins.append({ i + 1, located.at(i), vm });
        }
        features.points.append(straight);
        const ui::MapPolylineData line = routeLine(vm, straight);
        // A single located stop with no known start and no usable polyline has nothing to connect,
        // so it gets a pin but no line.
        if (line.points.size() >= 2)
            features.lines.append(line);
    }
    for (const ScheduledActivity &activity : unassigned) {
        if (const std::optional<ui::GeoPoint> point = plannerActivityPoint(activity)) {
            features.unassignedPins.append(activity);
            features.points.append(*point);
        }
    }
    return features;
}

PlannerMap::PlannerMap(std::function<void(const ScheduledActivity &)> onAssign, QWidget *parent)
    : QWidget(parent)
    , _onAssign(std::move(onAssign))
    , _stack(new QStackedLayout(this))
    , _placeholder(mapPlaceholder(pageTexts(this)))
    , _cardPanel(new QScrollArea(this))
    , _cardColumn(new QVBoxLayout)
{
    setObjectName(u"plannerMap"_s);
    _stack->addWidget(_placeholder);
    _cardPanel->setObjectName(u"plannerStopCards"_s);
    _cardPanel->setWidgetResizable(true);
    _cardPanel->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    inner->setLayout(_cardColumn);
    // Owned by the inner widget from the line above on; showCards empties and refills this same
    // layout.
    _cardColumn->setContentsMargins(0, 0, 0, 0);
    _cardColumn->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    _cardPanel->setWidget(inner);
    _cardPanel->viewport()->setAutoFillBackground(false);
    // QScrollArea turns background filling on for the widget it is given, so this has to come
    // after setWidget for the map to show between the cards.
    inner->setAutoFillBackground(false);
    _cardPanel->hide();
}

void PlannerMap::setData(
    const QList<PlannerRouteVm> &routes, const QList<ScheduledActivity> &unassigned, bool metric)
{
    // Stored before markers() and showCards() run, because both read it to format areas.
    _metric = metric;
    _features = plannerMapFeatures(routes, unassigned);
    // The map, if there is one, is kept behind the placeholder and comes back with the next data
    // that has a point.
    if (_features.points.isEmpty()) {
        _stack->setCurrentWidget(_placeholder);
        _cardPanel->hide();
        return;
    }
    // The camera is worked out only here, on the first data with a point. Later calls take the
    // other branch, which passes markers and lines but no centre or zoom, so a view the user has
    // panned stays put.
    if (!_map) {
        // Each bound starts at the opposite extreme so that the first point replaces all four.
        double minLat = 90, maxLat = -90, minLng = 180, maxLng = -180;
        for (const ui::GeoPoint &point : std::as_const(_features.points)) {
            minLat = std::min(minLat, point.latitude);
            maxLat = std::max(maxLat, point.latitude);
            minLng = std::min(minLng, point.longitude);
            maxLng = std::max(maxLng, point.longitude);
        }
        UniversalMapArgs args;
        // The centre is the middle of the bounding box and the zoom follows its longer side, in
        // degrees. Points at (40, -75) and (42, -74) give the centre (41, -74.5) and a span of 2;
        // a single point gives a span of 0.
        args.latitude = (minLat + maxLat) / 2;
        args.longitude = (minLng + maxLng) / 2;
        args.zoom = plannerMapZoom(std::max(maxLat - minLat, maxLng - minLng));
        args.maxZoom = 18;
        args.markers = markers();
        args.polylines = _features.lines;
        args.showZoomControls = true;
        args.scrollWheelZoom = true;
        _map = new UniversalMap(args);
        _map->setObjectName(u"plannerUniversalMap"_s);
        _stack->addWidget(_map);
    } else {
        _map->setFeatures(markers(), _features.lines, {}, {});
    }
    _stack->setCurrentWidget(_map);
    showCards();
}

// Builds the markers from the stored features, stops first and then unassigned activities. The
// coordinates are dereferenced without a check because plannerMapFeatures admits only located
// stops and activities to the two pin lists.
QList<ui::MapMarkerData> PlannerMap::markers()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<ui::MapMarkerData> markers;
    for (const PlannerMapFeatures::StopPin &pin : _features.stopPins) {
        const DailyRouteStop &stop = pin.stop;
        const std::optional<RouteStopProject> project
            = stop.activity ? stop.activity->project : std::nullopt;
        // The client's name wins over the project's own; a stop without a project has no name in
        // its tooltip.
        const std::optional<QString> name = project
            ? (project->client ? std::optional(project->client->name)
                               : std::optional(project->name))
            : std::nullopt;
        const std::optional<RouteAssignedUser> &user = pin.vm.route.assignedUser;
        // Copied for the tap handler, since the pin it comes from goes away when setData replaces
        // the features.
        const QString stopId = stop.id;
        markers.append({ .id = stop.id,
            .position = { *stop.latitude, *stop.longitude },
            .title = mapPinTooltip(stop.fullAddress, project ? project->code : std::nullopt, name,
                project ? project->totalAreaSqft : std::nullopt, _metric, l10n),
            .color = pin.vm.color,
            .imageUrl
            = user ? storedPictureAddress(user->avatarUrl.value_or(QString())) : QString(),
            .onTap = [this, stopId] { toggleStopCard(stopId); },
            .opacity = 1,
            .label = {},
            .icon = {},
            .badge = QString::number(pin.order),
            .ringColor = pin.vm.color,
            .ringWidth = 2.5 });
    }
    for (const ScheduledActivity &activity : _features.unassignedPins) {
        const std::optional<Project> &project = activity.project;
        const std::optional<QString> name = project
            ? (project->client ? std::optional(project->client->name)
                               : std::optional(project->name()))
            : std::nullopt;
        const std::optional<double> area = project && project->latestCountertopDrawing
            ? project->latestCountertopDrawing->totalAreaSqft()
            : std::nullopt;
        const ui::GeoPoint point = *plannerActivityPoint(activity);
        // The prefix keeps an activity's marker id apart from a stop's, even if both records have
        // the same id.
        markers.append({ .id = u"activity-"_s + activity.id,
            .position = point,
            .title = mapPinTooltip(activityAddress(activity),
                project ? project->code : std::nullopt, name, area, _metric, l10n),
            .color = argb(fixedcolors::kGrey500),
            .imageUrl = {},
            .onTap = [this, activity] { _onAssign(activity); },
            .opacity = 1,
            .label = {} });
    }
    return markers;
}

// Cards stack in the order they were opened, and several can be open at once. An id that matches
// no pin changes nothing in the list.
void PlannerMap::toggleStopCard(const QString &stopId)
{
    const auto open = std::find_if(_openCards.begin(), _openCards.end(),
        [&stopId](const PlannerMapFeatures::StopPin &pin) { return pin.stop.id == stopId; });
    if (open != _openCards.end()) {
        _openCards.erase(open);
    } else {
        for (const PlannerMapFeatures::StopPin &pin : std::as_const(_features.stopPins)) {
            if (pin.stop.id == stopId)
                _openCards.append(pin);
        }
    }
    showCards();
}

QStringList PlannerMap::openStopCards() const
{
    QStringList ids;
    for (const PlannerMapFeatures::StopPin &pin : _openCards)
        ids.append(pin.stop.id);
    return ids;
}

// Lays the panel out afresh from the list of open cards, so callers change that list first and
// then call this.
void PlannerMap::showCards()
{
    const AppLocalizations l10n = pageTexts(this);
    while (QLayoutItem *item = _cardColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const PlannerMapFeatures::StopPin &pin : std::as_const(_openCards)) {
        auto *card = new ui::Card(ui::Card::Variant::Elevated);
        card->setObjectName(u"plannerStopCard"_s);
        QVBoxLayout *lines = card->contentLayout();
        auto *top = new QHBoxLayout;
        // Route letter and pin number together, such as B3 for the third located stop of route B.
        auto *badge = new QLabel(pin.vm.letter + QString::number(pin.order));
        badge->setObjectName(u"plannerStopCardBadge"_s);
        QFont bold = badge->font();
        bold.setBold(true);
        badge->setFont(bold);
        // The palette's window colour is painted only when the label fills its own background.
        badge->setAutoFillBackground(true);
        QPalette palette = badge->palette();
        palette.setColor(QPalette::Window, pin.vm.color);
        badge->setPalette(palette);
        setTextColor(badge, argb(fixedcolors::kWhite));
        badge->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs,
            ui::theme().spacing.xxs, ui::theme().spacing.xs + ui::theme().spacing.xxs,
            ui::theme().spacing.xxs);
        top->addWidget(badge);
        const std::optional<RouteStopProject> project
            = pin.stop.activity ? pin.stop.activity->project : std::nullopt;
        // A missing or empty project code falls back to the stop's title.
        auto *heading = new QLabel(project && project->code && !project->code->isEmpty()
                ? *project->code
                : plannerStopTitle(pin.stop));
        heading->setFont(bold);
        top->addWidget(heading, 1);
        auto *close = new ui::IconButton(u"close"_s);
        close->setObjectName(u"plannerStopCardClose"_s);
        const QString stopId = pin.stop.id;
        connect(close, &ui::IconButton::clicked, this, [this, stopId] { toggleStopCard(stopId); });
        top->addWidget(close);
        lines->addLayout(top);
        lines->addWidget(new QLabel(plannerStopTitle(pin.stop)));
        if (pin.stop.fullAddress && !pin.stop.fullAddress->isEmpty()) {
            auto *address = new QLabel(*pin.stop.fullAddress);
            address->setWordWrap(true);
            keepMutedText(address);
            lines->addWidget(address);
        }
        if (const QString facts = stopCardFacts(pin.stop, _metric, l10n); !facts.isEmpty())
            lines->addWidget(new QLabel(facts));
        _cardColumn->addWidget(card);
    }
    // Takes up the spare height so that the cards stay at the top instead of spreading over the
    // panel.
    _cardColumn->addStretch(1);
    // The panel needs an open card and the map in front; over the placeholder it stays hidden even
    // while the list has entries.
    _cardPanel->setVisible(!_openCards.isEmpty() && _map && _stack->currentWidget() == _map);
    placeCards();
    // The panel is a sibling of the map and not part of the stack, so it has to be lifted above a
    // map that was added later.
    _cardPanel->raise();
}

// No layout manages the panel, so its place is set by hand. A map 400 high leaves a panel of 384,
// and a height under 16 is clamped to 0 rather than going negative.
void PlannerMap::placeCards()
{
    _cardPanel->setGeometry(kEdge, kEdge, kCardPanelWidth, std::max(0, height() - 2 * kEdge));
}

// Keeps the panel's height in step with the widget's.
void PlannerMap::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCards();
}
