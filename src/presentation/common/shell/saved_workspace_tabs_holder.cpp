#include "presentation/common/shell/saved_workspace_tabs_holder.h"

#include "data/datasources/identity/user_preferences_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read; the workspace reads the saved tabs
// once per user and is the one that changes them.

QCoro::Task<QList<SavedWorkspaceTab>> SavedWorkspaceTabsHolder::load()
{
    const auto preferences = read(userPreferencesDataSourceProvider);
    auto fetching = preferences->getWorkspaceTabs();
    co_return co_await std::move(fetching);
}

QCoro::Task<> SavedWorkspaceTabsHolder::save(QList<SavedWorkspaceTab> tabs)
{
    const auto preferences = read(userPreferencesDataSourceProvider);
    auto sending = preferences->updateWorkspaceTabs(std::move(tabs));
    co_await std::move(sending);
}
