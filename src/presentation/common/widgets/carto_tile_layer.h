#pragma once

#include "ui/map_tile_source.h"

#include <QString>

namespace ui {
class NetworkImageLoader;
}

/// The map tiles every map of the application draws: the dark style in a dark theme, the light
/// one otherwise, from the build's tile host with its key.
[[nodiscard]] ui::MapTileSource cartoTileLayer(bool dark, const QString &host, const QString &key);
[[nodiscard]] ui::MapTileSource cartoTileLayer(bool dark);

/// The process-wide tile loader: a failing tile stays blank and is not reported; tiles are kept
/// in a capped disk cache; requests name the application in their User-Agent.
ui::NetworkImageLoader &quietTileProvider();
