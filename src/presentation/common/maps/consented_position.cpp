#include "presentation/common/maps/consented_position.h"

#include "core/services/os_permissions.h"
#include "core/tasks/clock_wait.h"

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kAgreementLimit = 3s;
constexpr auto kFixLimit = 10s;
constexpr auto kWholeFixLimit = 12s;

// Whether the user lets the application read the device's position, asked within its limit.
QCoro::Task<bool> positionAgreed(
    const std::shared_ptr<OsPermissions> &permissions, const std::shared_ptr<const AppClock> &clock)
{
    QCoro::Task<LocationPermission> asking = permissions->checkLocationPermission();
    const LocationPermission permission = co_await withTimeout(
        std::move(asking), kAgreementLimit, u"Location permission query"_s, clock);
    co_return grantsLocation(permission);
}

} // namespace

QCoro::Task<std::optional<PositionFix>> consentedPosition(
    std::shared_ptr<OsPermissions> permissions, std::shared_ptr<PositionSource> positions,
    std::shared_ptr<const AppClock> clock)
{
    try {
        if (!co_await positionAgreed(permissions, clock))
            co_return std::nullopt;
        // Where a check-in or check-out was made is kept: the best fix the device can give.
        QCoro::Task<PositionFix> fixing
            = positions->currentPositionAt(kFixLimit, PositionAccuracy::High);
        co_return co_await withTimeout(
            std::move(fixing), kWholeFixLimit, u"Current position"_s, clock);
    } catch (...) {
        // A check-in goes ahead without coordinates; why none came is of no use to the crew.
        co_return std::nullopt;
    }
}
