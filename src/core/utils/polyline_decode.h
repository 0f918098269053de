#pragma once

#include "core/utils/geo_point.h"

#include <QList>
#include <QString>

#include <optional>

/// The points of an encoded polyline (5 decimal places). A text cut inside a point gives the
/// points before it.
QList<GeoPoint> decodePolyline(const std::optional<QString> &encoded);
