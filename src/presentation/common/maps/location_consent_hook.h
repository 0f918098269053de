#pragma once

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace state {
class Container;
}

/// Gives or takes back the signed-in user's agreement to share the device's position. The
/// location sharing provides it at start-up, so that a yes starts the sharing and a withdrawal
/// stops it at once and makes the backend forget the last position; until then only the
/// agreement itself changes.
struct LocationConsent {
    /// Whether location is granted afterwards.
    std::function<QCoro::Task<bool>(state::Container &)> give;
    /// Throws when the backend could not be told; the agreement stays withdrawn.
    std::function<QCoro::Task<>(state::Container &)> withdraw;
};

LocationConsent buildLocationConsent(state::Ref &ref);

inline const auto locationConsentProvider
    = state::provider(buildLocationConsent, state::Lifetime::KeepAlive);
