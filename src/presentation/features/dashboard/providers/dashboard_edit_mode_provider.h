#pragma once

#include "state/state.h"

/// Whether the dashboard's cards show their move arrows. It lasts for the whole run, also while
/// the dashboard is not shown, and is never stored.
class DashboardEditModeNotifier final : public state::Notifier<bool> {
public:
    bool build() override { return false; }
    void toggle() { setState(!state()); }
};

inline const auto dashboardEditModeProvider
    = state::notifierProvider<DashboardEditModeNotifier>(state::Lifetime::KeepAlive);
