#pragma once

#include "presentation/common/shell/workspace_tabs_state.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QStackedWidget;
class WorkspaceTabScope;
class WorkspaceTabStrip;
class WorkspaceTabsSaver;

namespace router {
class Router;
}

/// The shell's content for business users on wide windows: the main page and one live screen per
/// workspace tab, the active one shown, with the tab strip above them while the window is at
/// least 900 wide. It fetches
/// the saved tabs once after it is first shown, and saves the open tabs a second after the last
/// change (a new tab, a rename, a navigation inside a tab).
class WorkspaceHost : public QWidget {
    Q_OBJECT
public:
    /// `mainPage` shows the main router's pages; `parent` lies inside the localization scope,
    /// whose language the strip's texts take.
    WorkspaceHost(state::Scope &scope, QWidget *mainPage, QWidget *parent);
    ~WorkspaceHost() override;

    /// Whether the saved tabs have been fetched (or the fetch failed); saves start after it.
    [[nodiscard]] bool isHydrated() const { return _hydrated; }
    [[nodiscard]] WorkspaceTabsSaver *saver() const { return _saver; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render(const WorkspaceTabsState &state);
    void syncTabPages(const WorkspaceTabsState &state);
    void applyLayout();
    void scheduleSave(const WorkspaceTabsState &state);
    void startHydration();
    QCoro::Task<> hydrate();
    void onUserChanged();
    void followMainRouter(router::Router *main);

    struct TabPage {
        QPointer<router::Router> router;
        QPointer<QWidget> view;
        QPointer<WorkspaceTabScope> scope;
        QMetaObject::Connection listener;
    };

    state::Scope &_scope;
    QWidget *_mainPage;
    WorkspaceTabStrip *_strip;
    QStackedWidget *_stack;
    WorkspaceTabsSaver *_saver;
    QHash<router::Router *, TabPage> _routerListeners;
    bool _hydrated = false;
    bool _hydrationStarted = false;
    quint64 _session = 0; // counts changes of the signed-in user
    QString _mainPageKey; // the main router's page, to tell its navigations from its refreshes
    state::Subscription _tabs;
    state::Subscription _tabChanges;
    state::Subscription _user;
};
