/*
 * Works out where the user is by trying one source after another: the device, the company's
 * address point, then a fixed point for the system's locale. `buildUserLocation` gathers the
 * facilities and the session's company into one value, `userLocation` walks the chain, and
 * `resolveDeviceLocation` wraps the device reading so that its failures become an empty answer.
 * Only a device position reaches the header cache; the later sources are returned without being
 * stored there.
 */
#include "presentation/common/maps/location_provider.h"

#include "core/errors/failure_log.h"
#include "core/network/position_header_cache.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/position_source.h"
#include "core/services/position_source_provider.h"
#include "core/tasks/clock_wait.h"
#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/session/auth_provider.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace locationprovider {
namespace {

constexpr std::chrono::seconds kDeviceLimit { 5 };
// Added to the limit given to the facility, so that its own timeout can end the reading first:
// with a limit of 5 s the outer wait ends after 7 s.
constexpr std::chrono::seconds kOuterMargin { 2 };

struct Point {
    double latitude;
    double longitude;
};

const QHash<QString, Point> &countryPoints()
{
    static const QHash<QString, Point> points {
        { u"BR"_s, { -23.5505, -46.6333 } },
        { u"US"_s, { 40.7128, -74.006 } },
        { u"ES"_s, { 40.4168, -3.7038 } },
        { u"MX"_s, { 19.4326, -99.1332 } },
        { u"AR"_s, { -34.6037, -58.3816 } },
        { u"CO"_s, { 4.711, -74.0721 } },
        { u"CL"_s, { -33.4489, -70.6693 } },
        { u"PT"_s, { 38.7223, -9.1393 } },
        { u"CA"_s, { 43.6532, -79.3832 } },
        { u"GB"_s, { 51.5074, -0.1278 } },
        { u"AU"_s, { -33.8688, 151.2093 } },
    };
    return points;
}

// `country` must be a key of the table: `value` answers a zeroed point for an unknown one, which
// would put the user at 0, 0.
UserLocation defaultPoint(const QString &country)
{
    const Point point = countryPoints().value(country);
    return { point.latitude, point.longitude, 0, true, country };
}

UserLocation fromDevice(const PositionFix &position)
{
    return { position.latitude, position.longitude, position.accuracy, false, std::nullopt, true };
}

// Failures of the fresh reading leave here as exceptions; a disabled service or a refused
// permission answers none before a position is asked for. The sources come by value, so the
// coroutine keeps the facilities alive while it is suspended.
QCoro::Task<std::optional<UserLocation>> readDevice(
    UserLocationSources sources, std::chrono::milliseconds limit)
{
    if (!co_await sources.permissions->isLocationServiceEnabled())
        co_return std::nullopt;
    const LocationPermission permission = co_await sources.permissions->checkLocationPermission();
    if (permission == LocationPermission::denied || permission == LocationPermission::deniedForever)
        co_return std::nullopt;
    // A last known fix ends the search at once, without waiting for a new one. An error here is
    // only logged, since the fresh reading below may still succeed.
    try {
        if (const auto last = co_await sources.positions->lastKnownPosition())
            co_return fromDevice(*last);
    } catch (...) {
        logIgnoredFailure(u"[Location] last known position"_s, std::current_exception());
    }
    auto current = sources.positions->currentPosition(limit);
    auto limited = withTimeout(
        std::move(current), limit + kOuterMargin, u"Location timeout (outer)"_s, sources.clock);
    const PositionFix position = co_await std::move(limited);
    co_return fromDevice(position);
}

} // namespace
} // namespace locationprovider

// pt_BR finds BR in the table, pt_AO falls back to BR through its language, es_PE to ES, and
// de_DE, matching neither, to US.
UserLocation UserLocation::defaultLocation(const QLocale &locale)
{
    const QString country = locale.territory() == QLocale::AnyTerritory
        ? QString()
        : QLocale::territoryToCode(locale.territory()).toUpper();
    if (!country.isEmpty() && locationprovider::countryPoints().contains(country))
        return locationprovider::defaultPoint(country);
    const QString language = QLocale::languageToCode(locale.language());
    if (language == u"pt"_s)
        return locationprovider::defaultPoint(u"BR"_s);
    if (language == u"es"_s)
        return locationprovider::defaultPoint(u"ES"_s);
    return locationprovider::defaultPoint(u"US"_s);
}

QString UserLocation::toText() const
{
    return u"UserLocation(lat: "_s + jsonio::realText(latitude) + u", lng: "_s
        + jsonio::realText(longitude) + u", accuracy: "_s + jsonio::realText(accuracy)
        + u", isDefault: "_s + (isDefault ? u"true"_s : u"false"_s) + u", country: "_s
        + country.value_or(u"null"_s) + u')';
}

QCoro::Task<std::optional<UserLocation>> resolveDeviceLocation(
    UserLocationSources sources, std::chrono::milliseconds limit)
{
    // The cache update is inside the try as well, because `userLocation` relies on this never
    // throwing.
    try {
        auto reading = locationprovider::readDevice(sources, limit);
        std::optional<UserLocation> location = co_await std::move(reading);
        if (location && sources.headerCache)
            sources.headerCache->setPosition(
                HeaderPosition { location->latitude, location->longitude, location->accuracy });
        co_return location;
    } catch (...) {
        logIgnoredFailure(u"[Location] device position"_s, std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<UserLocation> userLocation(UserLocationSources sources)
{
    auto resolving = resolveDeviceLocation(sources, locationprovider::kDeviceLimit);
    if (const auto device = co_await std::move(resolving))
        co_return *device;
    // Both halves are needed for a point; with one missing the locale decides.
    if (sources.companyLatitude && sources.companyLongitude)
        co_return UserLocation { *sources.companyLatitude, *sources.companyLongitude, 0, false,
            std::nullopt };
    co_return UserLocation::defaultLocation(sources.locale);
}

QCoro::Task<UserLocation> buildUserLocation(state::Ref &ref)
{
    UserLocationSources sources { .permissions = ref.read(osPermissionsProvider),
        .positions = ref.read(positionSourceProvider),
        .clock = ref.read(appClockProvider),
        .locale = QLocale::system(),
        .headerCache = ref.read(positionHeaderCacheProvider) };
    const AuthState session = ref.read(authProvider);
    // The coordinates stay unset without a signed-in user or a company, which sends `userLocation`
    // on to the locale.
    if (session.user && session.user->company) {
        sources.companyLatitude = session.user->company->latitude;
        sources.companyLongitude = session.user->company->longitude;
    }
    auto resolving = userLocation(std::move(sources));
    co_return co_await std::move(resolving);
}
