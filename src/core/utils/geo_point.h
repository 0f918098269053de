#pragma once

#include <QString>

// A position in degrees, as the route optimiser takes it.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    // GeoPoint(40.5, -74.0)
    [[nodiscard]] QString toText() const;
    bool operator==(const GeoPoint &) const = default;
};
