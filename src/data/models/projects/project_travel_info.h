#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The drive from the company's facility to a project's site.
struct ProjectTravelInfo {
    bool available = false;
    std::optional<qint64> durationMinutes;
    std::optional<QString> durationText;
    std::optional<double> distanceMiles;
    std::optional<double> distanceKm;
    std::optional<QString> facilityName;

    static ProjectTravelInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const ProjectTravelInfo &) const = default;
};
