#include "presentation/features/calendar/activity_detail/activity_route_block.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/utils/distance_utils.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity_type_style.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/maps/location_provider.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/common/widgets/theme_text.h"
#include "presentation/features/calendar/activity_detail/activity_route_map_content.h"
#include "presentation/features/calendar/route_info/activity_route_info_provider.h"

#include "state/widgets.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRouteMapHeight = 250;
constexpr int kRouteLoadingHeight = 200;
constexpr int kSameDayCappedHeight = 240;

std::optional<ui::GeoPoint> realUserPosition(state::Container &scope)
{
    const auto here = scope.read(userLocationProvider);
    if (!here.hasValue() || here.value().isDefault)
        return std::nullopt;
    return ui::GeoPoint { here.value().latitude, here.value().longitude };
}

QWidget *routeLoading(const AppLocalizations &l10n)
{
    auto *box = new QWidget;
    box->setObjectName(u"activityRouteLoading"_s);
    box->setFixedHeight(kRouteLoadingHeight);
    auto *column = new QVBoxLayout(box);
    column->addStretch(1);
    column->addWidget(new AppLoader(40), 0, Qt::AlignHCenter);
    auto *text = new QLabel(texts::loadingMap(l10n));
    keepMutedText(text);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

QString sameDayLine(const AppLocalizations &l10n, const SameDayActivity &entry, bool useMiles)
{
    QStringList facts;
    if (entry.time)
        facts.append(*entry.time);
    facts.append(activityTypeLabel(l10n, entry.type));
    if (entry.distanceKm)
        facts.append(DistanceUtils::formatDistance(useMiles, *entry.distanceKm));
    return facts.join(u" · "_s);
}

} // namespace

ActivityRouteBlock::ActivityRouteBlock(
    state::Container &scope, ScheduledActivity activity, bool capped, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _capped(capped)
    , _column(new QVBoxLayout(this))
    , _rebuildSoon(this, [this] { rebuild(); })
{
    setObjectName(u"activityRouteBlock"_s);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(8);
    const auto again = [this](const auto &) { _rebuildSoon.request(); };
    if (const std::optional<ActivityRouteInfoParams> params
        = ActivityRouteInfoParams::of(_activity))
        _info = state::watch(_scope, activityRouteInfoProvider(*params), this, again);
    _user = state::watch(_scope, userLocationProvider, this, again);
    rebuild();
}

ActivityRouteBlock::~ActivityRouteBlock() = default;

void ActivityRouteBlock::rebuild()
{
    _rebuildSoon.cancel();
    deleteLayoutItems(_column);
    const std::optional<ActivityRouteInfoParams> params = ActivityRouteInfoParams::of(_activity);
    if (!params) {
        showRoute(std::nullopt);
        return;
    }
    const auto info = _scope.read(activityRouteInfoProvider(*params));
    if (info.isLoading() && !info.hasValue()) {
        _column->addWidget(routeLoading(pageTexts(this)));
        return;
    }
    // A failed computation leaves the address and its links alone.
    if (info.hasError() && !info.hasValue())
        return;
    showRoute(info.value());
}

void ActivityRouteBlock::showRoute(const std::optional<ActivityRouteInfo> &info)
{
    const AppLocalizations l10n = pageTexts(this);
    const ActivityRouteMapContent content = activityRouteMapContent({
        .info = info ? &*info : nullptr,
        .userPosition = realUserPosition(_scope),
        .address = _activity.fullAddress(),
        .yourLocation = texts::yourLocation(l10n),
        .activityColor = argb(activityTypeColor(_activity.type)),
        .companyColor = ui::theme().colors.primary,
    });
    if (content.isEmpty())
        return;
    UniversalMapArgs args;
    args.latitude = content.fit.latitude;
    args.longitude = content.fit.longitude;
    args.zoom = content.fit.zoom;
    args.markers = content.markers;
    args.polylines = content.polylines;
    args.showZoomControls = true;
    // The page scrolls under the wheel, not the map.
    args.scrollWheelZoom = false;
    if (content.userPosition) {
        args.userLatitude = content.userPosition->latitude;
        args.userLongitude = content.userPosition->longitude;
    }
    auto *map = new UniversalMap(args);
    map->setObjectName(u"activityRouteMap"_s);
    map->setFixedHeight(kRouteMapHeight);
    _column->addWidget(map);
    if (!info)
        return;
    if (info->distanceKm) {
        auto *banner = new InfoBanner(
            { .message = info->formattedDistance() + u" · "_s + info->formattedDuration(),
                .title = info->fromCurrentLocation ? texts::travelFromYourLocation(l10n)
                                                   : texts::travelFromCompany(l10n),
                .iconName = u"directions_car"_s });
        banner->setObjectName(u"activityTravelBanner"_s);
        _column->addWidget(banner);
    }
    if (!info->sameDayActivities.isEmpty())
        addSameDay(info->sameDayActivities, info->useMiles);
}

void ActivityRouteBlock::addSameDay(const QList<SameDayActivity> &activities, bool useMiles)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *list = new QWidget;
    list->setObjectName(u"activitySameDayList"_s);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    QPointer<ActivityRouteBlock> self(this);
    for (qsizetype i = 0; i < activities.size(); ++i) {
        const SameDayActivity &entry = activities.at(i);
        const QString title
            = QString::number(i + 1) + u". "_s + entry.projectTitle.value_or(entry.address);
        auto *row = new ui::ListTile(title, sameDayLine(l10n, entry, useMiles));
        row->setObjectName(u"activitySameDayRow"_s);
        row->setLeadingIcon(activityTypeIcon(entry.type));
        row->setTrailingIcon(u"chevron_right"_s);
        row->setToolTip(entry.address);
        const QString id = entry.id;
        connect(row, &ui::ListTile::clicked, this, [self, id] {
            if (router::Router *router = self ? routerOf(self) : nullptr)
                pushPage(*router, locationOf(routeids::calendarActivity, { { u"id", id } }));
        });
        rows->addWidget(row);
    }
    if (!_capped) {
        _column->addWidget(list);
        return;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"activitySameDayScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    scroll->setMaximumHeight(kSameDayCappedHeight);
    _column->addWidget(scroll);
}
