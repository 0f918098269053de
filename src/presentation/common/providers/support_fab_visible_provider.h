#pragma once

#include "state/state.h"

/// Whether the floating support button is shown; the machine remembers the choice.
class SupportFabVisibleNotifier final : public state::Notifier<bool> {
public:
    bool build() override;
    /// Flips and stores the choice; the view changes before the write is done.
    void toggle();
};

inline const auto supportFabVisibleProvider
    = state::notifierProvider<SupportFabVisibleNotifier>(state::Lifetime::KeepAlive);
