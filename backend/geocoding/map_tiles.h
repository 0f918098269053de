#pragma once

#include "backend/server/http_types.h"

#include <QByteArray>
#include <QStringList>

namespace backend {

/// A plain 256-pixel PNG map tile drawn here: a checked ground in the light or dark style with
/// the tile's z/x/y written on it, so that maps draw without any outside tile service.
[[nodiscard]] QByteArray mapTilePng(int z, int x, int y, bool dark);

/// Answers GET /map-tiles/<style>/<z>/<x>/<y>.png (the style may span several segments;
/// "dark_all" is the dark one) with its tile; 404 for a path that names no tile of zoom 0-19.
[[nodiscard]] Response mapTileResponse(const Request &request, const QStringList &path);

} // namespace backend
