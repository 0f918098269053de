#pragma once

#include <nlohmann/json.hpp>

#include "state/state.h"

#include <qcoro/qcorotask.h>

/// Asks the backend for a test notification to the signed-in user; holds nothing itself.
class TestPushHolder final : public state::Notifier<bool> {
public:
    bool build() override { return true; }

    /// The backend's reply, an object; a failure reaches the caller.
    QCoro::Task<nlohmann::ordered_json> send();
};

inline const auto testPushHolderProvider = state::notifierProvider<TestPushHolder>();
