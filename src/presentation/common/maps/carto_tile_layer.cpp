/*
 * Chooses where map tiles come from and provides the one loader that fetches them. The overload
 * without a host takes the hosted source when the configuration names one and otherwise turns to
 * localTileLayer, which gives an empty source for an origin off loopback.
 */
#include "presentation/common/maps/carto_tile_layer.h"

#include "core/config/api_origin.h"
#include "core/config/env_config.h"

#include "http/client.h"
#include "ui/disk_image_cache.h"
#include "ui/network_image_loader.h"

#include <QCoreApplication>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kTileCacheBytes = 64 * 1024 * 1024;
constexpr int kTileSide = 512;

std::shared_ptr<http::Client> makeTileClient()
{
    http::BaseOptions options;
    options.responseType = http::ResponseType::Bytes;
    options.receiveTimeout = std::chrono::seconds(20);
    const QString agent
        = QCoreApplication::applicationName() + u'/' + QCoreApplication::applicationVersion();
    options.headers.set("User-Agent", agent.toUtf8());
    return std::make_shared<http::Client>(std::move(options));
}

QString tileStyle(bool dark)
{
    return dark ? u"dark_all"_s : u"rastertiles/voyager"_s;
}

} // namespace

ui::MapTileSource cartoTileLayer(bool dark, const QString &host, const QString &key)
{
    return ui::MapTileSource::hosted(host, tileStyle(dark), key);
}

ui::MapTileSource cartoTileLayer(bool dark)
{
    if (EnvConfig::mapTileHost().isEmpty())
        return localTileLayer(dark, EnvConfig::apiOrigin());
    return cartoTileLayer(dark, EnvConfig::mapTileHost(), EnvConfig::mapTileKey());
}

ui::MapTileSource localTileLayer(bool dark, const QString &apiOrigin)
{
    if (!originOnLoopback(apiOrigin))
        return {};
    // The origin is joined as it stands, so it must not end in a slash. The placeholders in braces
    // stay literal here, and the key is empty.
    return { apiOrigin + u"/api/v1/map-tiles/"_s + tileStyle(dark) + u"/{z}/{x}/{y}{r}.png"_s,
        QString() };
}

ui::NetworkImageLoader &quietTileProvider()
{
    // Built on the first call and reused after that. The application object must exist by then,
    // since its name, its version and qApp are read here.
    static ui::NetworkImageLoader *loader = [] {
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/map_tiles"_s;
        return new ui::NetworkImageLoader(makeTileClient(),
            std::make_shared<ui::DiskImageCache>(folder, kTileCacheBytes),
            QSize(kTileSide, kTileSide), qApp);
    }();
    return *loader;
}
