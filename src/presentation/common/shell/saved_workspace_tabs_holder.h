#pragma once

#include "data/models/identity/saved_workspace_tab.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The saved tabs' state: it keeps none, the workspace holds the tabs it shows.
struct SavedWorkspaceTabsIdle {
    bool operator==(const SavedWorkspaceTabsIdle &) const = default;
};

/// The workspace tabs the user left open, kept with the user's preferences on the backend.
class SavedWorkspaceTabsHolder final : public state::Notifier<SavedWorkspaceTabsIdle> {
public:
    SavedWorkspaceTabsIdle build() override { return {}; }

    /// Read once per signed-in user, when the workspace first shows.
    QCoro::Task<QList<SavedWorkspaceTab>> load();
    QCoro::Task<> save(QList<SavedWorkspaceTab> tabs);
};

/// Kept from its first use: a save still on its way when the workspace closes finishes.
inline const auto savedWorkspaceTabsProvider
    = state::notifierProvider<SavedWorkspaceTabsHolder>(state::Lifetime::KeepAlive);
