#pragma once

#include "state/state.h"

/// The band the floating activity timers cover, in logical pixels up from the window's lower
/// edge: from the lowest one's bottom to the highest one's top; 0 to 0 while none is shown.
struct FloatingTimersReach {
    int from = 0;
    int to = 0;

    bool operator==(const FloatingTimersReach &) const = default;
};

/// Where the floating activity timers stand. A page whose last cards or bottom bar would lie
/// under them keeps clear of them.
class FloatingTimersReachNotifier final : public state::Notifier<FloatingTimersReach> {
public:
    FloatingTimersReach build() override { return {}; }
    void set(FloatingTimersReach reach)
    {
        if (reach != state())
            setState(reach);
    }
};

inline const auto floatingTimersReachProvider
    = state::notifierProvider<FloatingTimersReachNotifier>(state::Lifetime::KeepAlive);
