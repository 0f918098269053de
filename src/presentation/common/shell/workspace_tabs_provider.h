#pragma once

#include "presentation/common/shell/workspace_tabs_state.h"

#include "state/state.h"

#include <QString>

#include <optional>

class QWidget;
struct AuthState;

/// The user whose tabs are open: the session's user, also while the session is busy with an
/// operation or a status check; none once signed out.
std::optional<QString> workspaceTabsOwnerOf(const AuthState &session);
std::optional<QString> buildWorkspaceTabsOwner(state::Ref &ref);

inline const auto workspaceTabsOwnerProvider
    = state::provider(buildWorkspaceTabsOwner, state::Lifetime::KeepAlive);

/// The tabs of the workspace, shared by the shell, the tab host and every screen that opens a
/// record in a tab. Signing out or another user's sign-in closes every tab.
class WorkspaceTabsNotifier final : public state::Notifier<WorkspaceTabsState> {
public:
    WorkspaceTabsState build() override;

    void open(const WorkspaceTabSpec &spec);
    /// `index` counts tabs from 0.
    void close(int index);
    /// `index` in the active-index sense: 0 is the main workspace.
    void activate(int index);
    void minimizeActive();
    void toggleMaximized();
    /// `index` counts tabs from 0.
    void rename(int index, const QString &name);
    /// Restores saved tabs; does nothing while any tab is open.
    void hydrate(const QList<SavedWorkspaceTab> &saved, const QList<WorkspaceTabSpec> &catalog,
        const DetailTabResolver &resolveDetail);

private:
    WorkspaceTabRouterFactory routerFactory();
};

/// Makes a tab's router: the application's route table again, with no redirect or observers.
WorkspaceTabRouterFactory buildWorkspaceTabRouterFactory(state::Ref &ref);

inline const auto workspaceTabRouterFactoryProvider
    = state::provider(buildWorkspaceTabRouterFactory, state::Lifetime::KeepAlive);

inline const auto workspaceTabsProvider
    = state::notifierProvider<WorkspaceTabsNotifier>(state::Lifetime::KeepAlive);

/// Whether the window of `widget` is wide enough for workspace tabs (900 or more).
bool workspaceTabsFit(const QWidget *widget);

/// The sections the signed-in user may open in a tab, in the language of `context`.
QList<WorkspaceTabSpec> workspaceTabCatalog(state::Scope &scope, const QWidget *context);

/// Opens a record's detail page in a tab. False, doing nothing, when tabs do not fit the window
/// of `context` or the route is no record's detail page; the caller then navigates as usual.
bool openRecordInTab(
    state::Scope &scope, const QWidget *context, const QString &route, const QString &label);
