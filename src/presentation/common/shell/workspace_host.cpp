/*
 * Keeps a stack made of the main page and one wrapper widget per tab router in step with the tabs
 * provider, and puts the active tab's wrapper in front. Tab state comes in through a watch that
 * syncs the pages, while a separate listener hands changes worth keeping to the saver. Saving is
 * gated by `_hydrated`, set only once the kept tabs were loaded or the backend answered 404, so a
 * start without tabs cannot overwrite them. A change of user raises `_session`, which makes a load
 * still under way drop its result.
 */
#include "presentation/common/shell/workspace_host.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/router/app_router.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "presentation/common/shell/saved_workspace_tabs_holder.h"
#include "presentation/common/shell/workspace_tab_scope.h"
#include "presentation/common/shell/workspace_tab_strip.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/shell/workspace_tabs_saver.h"

#include "router/router.h"

#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

router::Router *mainRouterOf(state::Scope &scope, const QWidget *mainPage)
{
    if (router::Router *nearest = routerOf(mainPage))
        return nearest;
    return scope.read(appRouterProvider).get();
}

WorkspaceTabsSaver::Send sendThrough(state::Scope &scope)
{
    const auto saved = scope.notifier(savedWorkspaceTabsProvider);
    return [saved](QList<SavedWorkspaceTab> tabs) { return saved->save(std::move(tabs)); };
}

// The backend keeps no tabs for the user yet: the tabs opened from now on are the first kept.
bool nothingKept(const std::exception_ptr &failure)
{
    return failureStatus(failure) == 404;
}

} // namespace

WorkspaceHost::WorkspaceHost(state::Scope &scope, QWidget *mainPage, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _mainPage(mainPage)
    , _strip(new WorkspaceTabStrip(scope, mainRouterOf(scope, mainPage), this))
    , _stack(new QStackedWidget(this))
    , _saver(new WorkspaceTabsSaver(sendThrough(scope), scope.read(appClockProvider), this))
{
    setObjectName(u"workspaceHost"_s);
    _stack->setObjectName(u"workspaceHostStack"_s);
    _stack->addWidget(mainPage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_strip);
    layout->addWidget(_stack, 1);

    _tabs = state::watch(_scope, workspaceTabsProvider, this,
        [this](const WorkspaceTabsState &state) { render(state); });
    _tabChanges = state::listen(_scope, workspaceTabsProvider, this,
        [this](const auto &previous, const WorkspaceTabsState &next) {
            // Save keys are compared instead of whole states, so a change that leaves the key
            // equal schedules nothing; without a previous state the change is passed on.
            if (previous && saveKeyOf(*previous) == saveKeyOf(next))
                return;
            scheduleSave(next);
        });
    _user = state::listen(_scope, workspaceTabsOwnerProvider, this,
        [this](const auto &, const auto &) { onUserChanged(); });
    followMainRouter(mainRouterOf(scope, mainPage));
}

// A link, a banner or a notification that drives the main router while a tab is in front would
// change a page nobody sees: the main page comes to the front with it.
void WorkspaceHost::followMainRouter(router::Router *main)
{
    if (!main)
        return;
    // Recorded before connecting, so the first signal is compared with the page shown now and a
    // mere refresh does not pull the main page to the front.
    _mainPageKey = main->state().pageKey;
    connect(main, &router::Router::stateChanged, this, [this, main] {
        const QString key = main->state().pageKey;
        // Stores the new key and tests the old one in a single step: going from "a" to "b" passes
        // once, and a second signal with "b" returns here.
        if (std::exchange(_mainPageKey, key) == key)
            return;
        if (_scope.read(workspaceTabsProvider).activeIndex != 0)
            _scope.notifier(workspaceTabsProvider)->activate(0);
    });
}

WorkspaceHost::~WorkspaceHost()
{
    // The tabs outlive the host: their routers keep their views for the next host.
    for (TabPage &page : _routerListeners) {
        QObject::disconnect(page.listener);
        if (page.router && page.view) {
            page.view->hide();
            // Qt deletes child widgets with their parent, so a view left inside the host would die
            // with it.
            page.view->setParent(nullptr);
        }
    }
    _routerListeners.clear();
}

void WorkspaceHost::render(const WorkspaceTabsState &state)
{
    // Pages first: `applyLayout` looks the active tab up in `_routerListeners` and would show the
    // main page for a tab not yet added there.
    syncTabPages(state);
    applyLayout();
}

void WorkspaceHost::syncTabPages(const WorkspaceTabsState &state)
{
    QSet<router::Router *> current;
    for (const WorkspaceTab &tab : state.tabs)
        current.insert(tab.router());
    for (auto it = _routerListeners.begin(); it != _routerListeners.end();) {
        // The key is a raw pointer that can outlast its router, so the guarded pointer is tested
        // too; a page goes when its tab has left the state or its router is destroyed.
        if (current.contains(it.key()) && it->router) {
            ++it;
            continue;
        }
        QObject::disconnect(it->listener);
        // Taken out before the wrapper is deleted, because the router may live on and still need
        // its view.
        if (it->router && it->view)
            it->view->setParent(nullptr);
        delete it->scope;
        it = _routerListeners.erase(it);
    }
    for (const WorkspaceTab &tab : state.tabs) {
        router::Router *tabRouter = tab.router();
        // A router that already has a page keeps it, so the screen inside survives each new state.
        if (!tabRouter || _routerListeners.contains(tabRouter))
            continue;
        TabPage page;
        page.router = tabRouter;
        page.view = tabRouter->view();
        page.scope = new WorkspaceTabScope(tabRouter->view());
        // The state is read when the signal arrives, not captured here, so the save gets the tabs
        // as they are by then.
        page.listener = connect(tabRouter, &router::Router::stateChanged, this,
            [this] { scheduleSave(_scope.read(workspaceTabsProvider)); });
        _stack->addWidget(page.scope);
        _routerListeners.insert(tabRouter, page);
    }
}

void WorkspaceHost::applyLayout()
{
    const WorkspaceTabsState state = _scope.read(workspaceTabsProvider);
    _strip->setVisible(workspaceTabsFit(this));
    // Narrower, the strip goes but the tab the user was in stays on screen.
    QWidget *shown = _mainPage;
    // Without an active tab, or with one that has no page, the main page stays the choice.
    if (const WorkspaceTab *active = state.activeTab()) {
        if (const auto page = _routerListeners.constFind(active->router());
            page != _routerListeners.cend() && page->scope)
            shown = page->scope;
    }
    if (shown)
        _stack->setCurrentWidget(shown);
}

void WorkspaceHost::scheduleSave(const WorkspaceTabsState &state)
{
    if (!_hydrated)
        return;
    _saver->schedule(state);
}

void WorkspaceHost::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyLayout();
    // Several shows may queue several calls before the event loop runs them; `startHydration` lets
    // just the first through.
    if (!_hydrationStarted)
        QTimer::singleShot(0, this, &WorkspaceHost::startHydration);
}

void WorkspaceHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void WorkspaceHost::startHydration()
{
    // The host may have been hidden since the call was queued. The flag then stays unset, so the
    // next show tries again.
    if (_hydrationStarted || !isVisible())
        return;
    _hydrationStarted = true;
    runForOwner(this, [this] { return hydrate(); });
}

QCoro::Task<> WorkspaceHost::hydrate()
{
    QPointer<WorkspaceHost> self(this);
    const quint64 session = _session;
    const auto savedTabs = _scope.notifier(savedWorkspaceTabsProvider);
    bool unread = false;
    try {
        QCoro::Task<QList<SavedWorkspaceTab>> fetch = savedTabs->load();
        const QList<SavedWorkspaceTab> saved = co_await std::move(fetch);
        // During the wait the host may have been destroyed or the user changed, so both are
        // checked before a member is touched; otherwise one user's tabs could open for another.
        if (!self || _session != session)
            co_return;
        const AppLocalizations l10n = AppLocalizations::of(this);
        _scope.notifier(workspaceTabsProvider)
            ->hydrate(saved, workspaceTabCatalog(_scope, this),
                [l10n](const QString &route, const std::optional<QString> &label) {
                    return detailTabSpec(l10n, route, label);
                });
        // The restored state reaches the listeners now, while saving is still off.
        _scope.settle();
    } catch (...) {
        logIgnoredFailure(u"[WorkspaceTabs] restoring the saved tabs"_s, std::current_exception());
        unread = !nothingKept(std::current_exception());
    }
    // Repeated because a failed load jumps to the handler without passing the check above.
    if (!self || _session != session)
        co_return;
    // What is kept could not be read: saving stays off, so that no change overwrites it, until
    // the host is shown again or another user signs in and it is read anew.
    if (unread)
        _hydrationStarted = false;
    else
        _hydrated = true;
}

void WorkspaceHost::onUserChanged()
{
    // Raised first, so a load begun for the previous user no longer matches; the pending save is
    // cancelled because it holds that user's tabs.
    ++_session;
    _saver->cancel();
    _hydrated = false;
    _hydrationStarted = false;
    // Without an owner there is nothing to fetch, and a hidden host waits for `showEvent` to start
    // the load.
    if (_scope.read(workspaceTabsOwnerProvider) && isVisible())
        QTimer::singleShot(0, this, &WorkspaceHost::startHydration);
}
