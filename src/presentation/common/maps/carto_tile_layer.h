#pragma once

#include "ui/map/map_tile_source.h"

#include <QString>

namespace ui {
class NetworkImageLoader;
}

/// The map tiles every map of the application draws: the dark style in a dark theme, the light
/// one otherwise, from the build's tile host with its key.
[[nodiscard]] ui::MapTileSource cartoTileLayer(bool dark, const QString &host, const QString &key);
/// The build's tile service; a build that names none draws the plain tiles of the local backend
/// stand-in when the backend's origin is on this machine, else no tiles.
[[nodiscard]] ui::MapTileSource cartoTileLayer(bool dark);

/// The plain tiles that the backend stand-in at `apiOrigin` draws, in the same style path; no
/// source unless the origin is on this machine's loopback address.
[[nodiscard]] ui::MapTileSource localTileLayer(bool dark, const QString &apiOrigin);

/// The process-wide tile loader: a failing tile stays blank and is not reported; tiles are kept
/// in a capped disk cache; requests name the application in their User-Agent.
ui::NetworkImageLoader &quietTileProvider();
