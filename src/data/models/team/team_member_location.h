#pragma once

#include "core/utils/time/date_time.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstddef>
#include <optional>

// How fresh a team member's last position is.
enum class LocationStatus { online, idle, offline, unknown };

// A team member's last known position. It is personal data: its text form goes to the debug log
// only.
struct TeamMemberLocation {
    std::optional<QString> id;
    QString userId;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<DateTime> locatedAt;
    std::optional<QString> name;
    std::optional<QString> avatar;
    std::optional<QString> source;
    std::optional<QString> fallbackAddress;

    static TeamMemberLocation fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const TeamMemberLocation &) const = default;

    [[nodiscard]] bool isFromActivityCheckIn() const;
    // From `locatedAt` to `now`; 9,999 days when the position has no time.
    [[nodiscard]] std::chrono::microseconds timeSinceUpdate(const QDateTime &now) const;
    [[nodiscard]] LocationStatus status(const QDateTime &now) const;
};

std::size_t qHash(const TeamMemberLocation &value, std::size_t seed = 0);
