#pragma once

#include "state/providers.h"

#include <QLocale>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class AppClock;
class OsPermissions;
class PositionHeaderCache;
class PositionSource;

/// Where the user is: the device's position, the company's address point, or a fixed point
/// chosen from the system's locale (`isDefault`).
struct UserLocation {
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0; // metres; 0 for a point that does not come from the device
    bool isDefault = false;
    std::optional<QString> country; // the two-letter code of a default point
    bool fromDevice = false; // read from the device now, not a stored or default point

    /// The default point of `locale`'s country, else of its language.
    static UserLocation defaultLocation(const QLocale &locale = QLocale::system());
    [[nodiscard]] QString toText() const;
    bool operator==(const UserLocation &) const = default;
};

/// What the resolution reads: the device's facilities, the company's point and the locale.
struct UserLocationSources {
    std::shared_ptr<OsPermissions> permissions;
    std::shared_ptr<PositionSource> positions;
    std::shared_ptr<const AppClock> clock;
    std::optional<double> companyLatitude;
    std::optional<double> companyLongitude;
    QLocale locale;
    /// Told every device position, for the request headers; may be null.
    std::shared_ptr<PositionHeaderCache> headerCache;
};

/// The device's position when it comes within `limit` (and 2 s more outside the facility);
/// none on any failure.
QCoro::Task<std::optional<UserLocation>> resolveDeviceLocation(
    UserLocationSources sources, std::chrono::milliseconds limit);
/// The device's position within 5 s, else the company's point, else the locale's default.
/// Never fails.
QCoro::Task<UserLocation> userLocation(UserLocationSources sources);

/// `userLocation` over the container's facilities and the session read once.
QCoro::Task<UserLocation> buildUserLocation(state::Ref &ref);

/// Worked out once when first read and kept for the run; a reader that needs a fresh answer
/// invalidates it.
inline const auto userLocationProvider
    = state::futureProvider(buildUserLocation, state::Lifetime::KeepAlive);
