#pragma once

#include "state/state.h"

/// How far up from the window's lower edge the floating activity timers reach, in logical
/// pixels; 0 while none is shown. A page whose last cards would lie under them keeps that
/// strip free.
class FloatingTimersReachNotifier final : public state::Notifier<int> {
public:
    int build() override { return 0; }
    void set(int reach)
    {
        if (reach != state())
            setState(reach);
    }
};

inline const auto floatingTimersReachProvider
    = state::notifierProvider<FloatingTimersReachNotifier>(state::Lifetime::KeepAlive);
