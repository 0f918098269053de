#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

/// A position of the device, in decimal degrees, with its accuracy estimate in metres.
struct PositionFix {
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;
    double speed = 0; // metres a second; 0 when the platform does not say
    std::optional<double> heading; // degrees from north, when the platform says

    bool operator==(const PositionFix &) const = default;
};

/// How closely a fresh position is asked for: the lowest accuracy on offer (network, cells),
/// or the highest (satellites as well), which takes longer and more power.
enum class PositionAccuracy { Low, High };

/// Where the device is, as the platform's positioning reports it.
class PositionSource {
public:
    virtual ~PositionSource() = default;

    /// The last position the platform knows, however old; none when it knows none.
    virtual QCoro::Task<std::optional<PositionFix>> lastKnownPosition() = 0;
    /// A fresh position at the lowest accuracy on offer; fails when none comes within `limit`
    /// or the platform has no positioning.
    virtual QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds limit) = 0;
    /// A fresh position at `accuracy`; a platform without the choice gives `currentPosition`'s.
    virtual QCoro::Task<PositionFix> currentPositionAt(
        std::chrono::milliseconds limit, PositionAccuracy /*accuracy*/)
    {
        return currentPosition(limit);
    }
};

/// The platform's positioning through Qt Positioning, in the media module, loaded at the first
/// question; without the module the platform has no positioning.
std::shared_ptr<PositionSource> makeQtPositionSource();

/// The media module's positioning, exported as `torvanel_make_position_source`.
using MakePositionSource = PositionSource *();
