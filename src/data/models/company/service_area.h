/*
 * Declares plain value types for a service area. Both structs pair a defaulted member-by-member
 * equality with a qHash overload, which is what Qt's hash containers need of a key.
 */
#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One corner of a service area's polygon, in degrees.
struct PolygonPoint {
    double lat = 0;
    double lng = 0;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PolygonPoint &) const = default;
};

// Qt needs equal points to hash alike, and equality here compares doubles, so 0.0 and -0.0 count
// as the same coordinate.
std::size_t qHash(const PolygonPoint &value, std::size_t seed = 0);

// The region a facility serves: a circle around a centre, or the inside of a polygon.
struct ServiceArea {
    QString id;
    std::optional<QString> companyId;
    std::optional<QString> facilityId;
    std::optional<QString> label;
    QString type = QStringLiteral("circle");
    double latitude = 0;
    double longitude = 0;
    double radiusMiles = 25;
    QString color = QStringLiteral("#4285F4");
    QList<PolygonPoint> polygonPoints;
    bool isActive = true;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // The defaulted equality compares this member too, so two areas that differ only here are
    // unequal.
    OpaqueJson unread;

    static ServiceArea fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ServiceArea &) const = default;
};

std::size_t qHash(const ServiceArea &value, std::size_t seed = 0);
