/*
 * Wraps one `ui::MapView` in a widget and translates the application's map arguments into its
 * options, callbacks and features. The constructor fills the map once; afterwards `setFeatures`
 * swaps the shapes without touching the options, and each theme change runs `applyTileLayer`,
 * which asks the stored tile function for a source again.
 */
#include "presentation/common/maps/universal_map.h"

#include "presentation/common/maps/carto_tile_layer.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "ui/map/map_view.h"
#include "ui/theme_controller.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ui::MapViewOptions optionsOf(const UniversalMapArgs &args)
{
    ui::MapViewOptions options;
    options.center = { args.latitude, args.longitude };
    options.zoom = args.zoom;
    // Every map of the application stops at 18, whatever it is given.
    options.maxZoom = ui::mapmath::kMaxZoom;
    options.showZoomControls = args.showZoomControls;
    options.interactive = args.interactive;
    options.scrollWheelZoom = args.scrollWheelZoom;
    // One coordinate alone gives no user position.
    if (args.userLatitude && args.userLongitude)
        options.userPosition = ui::GeoPoint { *args.userLatitude, *args.userLongitude };
    return options;
}

} // namespace

// `args` is taken apart by moves, so a moved member must not be read again; `optionsOf` still
// works after `tileLayer` has moved because it reads only plain values. The loaders are bare
// pointers that this widget does not own.
UniversalMap::UniversalMap(UniversalMapArgs args, QWidget *parent)
    : QWidget(parent)
    , _tileLayer(args.tileLayer ? std::move(args.tileLayer)
                                : [](bool dark) { return cartoTileLayer(dark); })
    , _map(new ui::MapView(optionsOf(args), args.tiles ? args.tiles : &quietTileProvider(), this))
{
    setObjectName(u"universalMap"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_map);
    _map->setPictureLoader(args.pictures ? args.pictures : &networkImageCache());
    // Set only when given: calling an empty `std::function` would throw at the first tap.
    if (args.onTap)
        _map->setOnTap([onTap = std::move(args.onTap)](ui::GeoPoint) { onTap(); });
    _map->setOnMapCreated(std::move(args.onMapCreated));
    setFeatures(std::move(args.markers), std::move(args.polylines), std::move(args.circles),
        std::move(args.polygons));
    // The first tiles are set here rather than left to the signal, which may not come for the
    // whole run.
    applyTileLayer();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &UniversalMap::applyTileLayer);
}

void UniversalMap::setFeatures(QList<ui::MapMarkerData> markers,
    QList<ui::MapPolylineData> polylines, QList<ui::MapCircleData> circles,
    QList<ui::MapPolygonData> polygons)
{
    _map->setFeatures({ .markers = std::move(markers),
        .circles = std::move(circles),
        .polygons = std::move(polygons),
        .polylines = std::move(polylines) });
}

void UniversalMap::applyTileLayer()
{
    _map->setTileSource(_tileLayer(ui::ThemeController::instance().current().isDark()));
}
