#pragma once

#include "core/services/position_source.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class AppClock;
class OsPermissions;

/// The device's position for a check-in or a check-out, taken only with the signed-in user's
/// agreement to location access, as the location sharing takes it. It never asks the user:
/// the agreement is looked up for at most 3 s, the position is asked for with a 10 s limit and
/// the whole wait ends after 12 s. Any failure or refusal on the way gives none.
QCoro::Task<std::optional<PositionFix>> consentedPosition(
    std::shared_ptr<OsPermissions> permissions, std::shared_ptr<PositionSource> positions,
    std::shared_ptr<const AppClock> clock);
