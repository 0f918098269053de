#pragma once

#include <optional>

/// The last position that location sharing reported, sent with every request.
struct HeaderPosition {
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> accuracy; // metres
};

/// Location sharing sets the last position here; the request headers read it.
class PositionHeaderCache {
public:
    static void setPosition(std::optional<HeaderPosition> position);
    [[nodiscard]] static std::optional<HeaderPosition> position();
};
