#pragma once

#include "presentation/common/shell/dashboard_preferences.h"

#include "state/state.h"

/// Holds the dashboard and sidebar preferences. Every change writes the store first and then
/// publishes, so a failed write (which throws) leaves the state as it was.
class DashboardPreferencesNotifier final : public state::Notifier<DashboardPreferences> {
public:
    DashboardPreferences build() override;

    void reorderCards(int oldIndex, int newIndex, const QList<DashboardCardId> &shown);
    void toggleCollapsed(DashboardCardId card);
    void setMaxProjectsPerStage(int count);
    void setViewMode(DashboardViewMode mode);
    void toggleSection(const QString &section);
    void toggleSidebar();
    void setSidebarMonochrome(bool monochrome);
    void resetLayout();
};

inline const auto dashboardPreferencesProvider
    = state::notifierProvider<DashboardPreferencesNotifier>(state::Lifetime::KeepAlive);
