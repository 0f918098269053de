#pragma once

#include "state/state.h"

#include <QString>

#include <optional>

/// Finds the demo's sample kitchen project when the demo notice opens it.
class DemoKitchenHolder final : public state::Notifier<bool> {
public:
    bool build() override { return false; }

    /// The id of the sample kitchen, the first project that the search for it returns; none when
    /// the search finds nothing. A failure reaches the caller.
    QCoro::Task<std::optional<QString>> kitchenId();
};

inline const auto demoKitchenHolderProvider = state::notifierProvider<DemoKitchenHolder>();
