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
    void setPosition(std::optional<HeaderPosition> position) { _position = position; }
    [[nodiscard]] std::optional<HeaderPosition> position() const { return _position; }

private:
    std::optional<HeaderPosition> _position;
};
