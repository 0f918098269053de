/*
 * Shows the map of the way to an activity, a travel banner and the day's other appointments, built
 * anew whenever their sources change. The subscriptions to the route information and the user's
 * location only request a rebuild through `_rebuildSoon`; `rebuild()` then empties the column and
 * reads the current values. It shows a loader, leaves the column empty after a failure, or lets
 * `showRoute()` fill it. The activity itself stays the one given at construction.
 */
#include "presentation/features/calendar/activity_detail/activity_route_block.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/distance_utils.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/maps/location_provider.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/calendar/activity_detail/activity_map_dialog.h"
#include "presentation/features/calendar/activity_detail/activity_route_map_content.h"
#include "presentation/features/calendar/activity_detail/other_activities_today_card.h"
#include "presentation/features/calendar/route_info/activity_route_info_provider.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRouteMapHeight = 250;
constexpr int kRouteLoadingHeight = 200;

// Gives nothing while the location has no value or is only the default one, so the map doesn't
// mark the user at a place they may not be.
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
    _column->setSpacing(ui::theme().spacing.sm);
    // The new value is ignored here, since `rebuild()` reads the providers itself.
    const auto again = [this](const auto &) { _rebuildSoon.request(); };
    // Without params there is no route to follow; `_info` stays unset and only the user's location
    // asks for rebuilds.
    if (const std::optional<ActivityRouteInfoParams> params
        = ActivityRouteInfoParams::of(_activity))
        _info = state::watch(_scope, activityRouteInfoProvider(*params), this, again);
    _user = state::watch(_scope, userLocationProvider, this, again);
    // The first build is made directly, so the block has its content or its loader as soon as it
    // is constructed.
    rebuild();
}

// Members are destroyed in reverse order of declaration, so both subscriptions go before the
// `_rebuildSoon` their callbacks use.
ActivityRouteBlock::~ActivityRouteBlock() = default;

void ActivityRouteBlock::rebuild()
{
    // This build reads the latest values, so a request still waiting would only repeat it.
    _rebuildSoon.cancel();
    deleteLayoutItems(_column);
    const std::optional<ActivityRouteInfoParams> params = ActivityRouteInfoParams::of(_activity);
    // An activity without route params can still get a map, with just the user's position on it.
    if (!params) {
        showRoute(std::nullopt);
        return;
    }
    const auto info = _scope.read(activityRouteInfoProvider(*params));
    // The loader is for the first load only: during a reload that still has the earlier value, the
    // earlier route stays on show.
    if (info.isLoading() && !info.hasValue()) {
        _column->addWidget(routeLoading(pageTexts(this)));
        return;
    }
    // A failed computation leaves the address and its links alone.
    if (info.hasError() && !info.hasValue())
        return;
    // Also reached when a reload has failed but an earlier value remains, which is then shown
    // instead of nothing.
    showRoute(info.value());
}

void ActivityRouteBlock::showRoute(const std::optional<ActivityRouteInfo> &info)
{
    const AppLocalizations l10n = pageTexts(this);
    // `info` is handed over as a pointer into the caller's optional, borrowed just for this call;
    // null stands for no route.
    const ActivityRouteMapContent content = activityRouteMapContent({
        .info = info ? &*info : nullptr,
        .userPosition = realUserPosition(_scope),
        .address = _activity.fullAddress(),
        .yourLocation = texts::yourLocation(l10n),
        .activityColor = _scope.read(activityTypeLookupProvider).scheduledActivityColor(_activity),
        .companyColor = ui::theme().colors.primary,
    });
    // Emptiness goes by the markers. With `info` there is at least the destination's, so leaving
    // here can't drop a travel banner or a list of appointments.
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
    // A tap on the map or its corner button shows the same map at the window's size.
    QPointer<ActivityRouteBlock> self(this);
    const QString address = _activity.fullAddress();
    const auto expand = [self, args, address] {
        if (self)
            runForOwner(
                self, [self, args, address] { return showActivityMapDialog(self, args, address); });
    };
    // Set after `expand` has taken its copy of `args`, so the map in the dialog gets no tap
    // handler that would open the dialog again.
    args.onTap = expand;
    auto *map = new UniversalMap(args);
    map->setObjectName(u"activityRouteMap"_s);
    map->setFixedHeight(kRouteMapHeight);
    activityMapExpandButton(map, expand);
    _column->addWidget(map);
    // Without route information the map with the user's position is all there is.
    if (!info)
        return;
    // A route without a distance gets no banner, but its same-day appointments are still listed
    // below.
    if (info->distanceKm) {
        auto *banner
            = new InfoBanner({ .message = DistanceUtils::formatDistance(!usesMetric(_scope),
                                              *info->distanceKm, QLocale(l10n.languageCode()))
                    + u" · "_s + info->formattedDuration(),
                .title = info->fromCurrentLocation ? texts::travelFromYourLocation(l10n)
                                                   : texts::travelFromCompany(l10n),
                .iconName = u"directions_car"_s });
        banner->setObjectName(u"activityTravelBanner"_s);
        _column->addWidget(banner);
    }
    if (!info->sameDayActivities.isEmpty())
        addSameDay(info->sameDayActivities);
}

// Makes a new card on each rebuild, as `rebuild()` has deleted the one before along with the rest
// of the column.
void ActivityRouteBlock::addSameDay(const QList<SameDayActivity> &activities)
{
    _column->addWidget(new OtherActivitiesTodayCard(_scope, activities, _capped));
}
