#pragma once

#include "data/models/catalog/pricing_settings.h"

#include "state/state.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// The signed-in company's pricing settings: none without a company, the failure when the
/// load failed (so that a screen offers a retry instead of taking it for missing settings).
class PricingSettingsNotifier final : public state::AsyncNotifier<std::optional<PricingSettings>> {
public:
    QCoro::Task<std::optional<PricingSettings>> build() override;

    /// Saves the given keys only; the value becomes what the backend answers. Throws, with the
    /// value unchanged, without a company or when the backend refuses.
    QCoro::Task<> updateSettings(nlohmann::ordered_json changes);
};

inline const auto pricingSettingsProvider
    = state::asyncNotifierProvider<PricingSettingsNotifier>(state::Lifetime::KeepAlive);
