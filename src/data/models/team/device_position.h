#pragma once

#include <optional>

// One reading of the device's position; the heading is sent only when the device knows it.
struct DevicePosition {
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;
    double speed = 0;
    std::optional<double> heading;
};
