#pragma once

#include "state/state.h"

#include <QString>

/// Whether money amounts are shown: the user's own switch, kept in the preferences store, and
/// always off for users without the price permission.
class FinancialVisibilityNotifier final : public state::Notifier<bool> {
public:
    bool build() override;

    /// Flips and stores the switch; does nothing for users who may not see prices.
    void toggle();

private:
    [[nodiscard]] bool mayViewPrices();
};

inline const auto financialVisibilityProvider
    = state::notifierProvider<FinancialVisibilityNotifier>(state::Lifetime::KeepAlive);

/// Whether the active company may use the outside integration of this key ("companycam",
/// "quickbooks_products"); false without a company.
bool isIntegrationAvailable(state::Scope &scope, const QString &integration);
