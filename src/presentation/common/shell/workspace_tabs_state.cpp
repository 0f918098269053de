/*
 * Computes each change to the tabs as a step from one state to the next; a request out of range
 * gives the state back unchanged. The active index is 0 for the main workspace and 1 to the tab
 * count for tabs, while closing and renaming take list positions from 0. Steps that end at index 0
 * by closing or activating also clear `maximized`. Copies of a tab share one router, so copying a
 * state does not copy its navigation.
 */
#include "presentation/common/shell/workspace_tabs_state.h"

#include "data/models/identity/saved_workspace_tab.h"

#include "router/router.h"

#include <QHash>

using namespace Qt::StringLiterals;

WorkspaceTab::WorkspaceTab(QString route, QString icon, std::optional<QString> label,
    std::shared_ptr<router::Router> router)
    : _route(std::move(route))
    , _icon(std::move(icon))
    , _label(std::move(label))
    , _router(std::move(router))
{ }

// Gives the path alone, without a query; the opening route stands in when there is no router or
// its path is empty.
QString WorkspaceTab::currentRoute() const
{
    if (!_router)
        return _route;
    const QString path = _router->state().uri.path();
    return path.isEmpty() ? _route : path;
}

WorkspaceTab WorkspaceTab::withLabel(std::optional<QString> label) const
{
    return WorkspaceTab(_route, _icon, std::move(label), _router);
}

// Routers are compared by pointer, so a tab that merely moves to another page still equals its
// earlier copy.
bool WorkspaceTab::operator==(const WorkspaceTab &other) const
{
    return _route == other._route && _icon == other._icon && _label == other._label
        && _router == other._router;
}

const WorkspaceTab *WorkspaceTabsState::activeTab() const
{
    // With two tabs, 1 and 2 give a tab, while 0 and 3 give null. The pointer leads into this
    // state's own list.
    if (activeIndex < 1 || activeIndex > tabs.size())
        return nullptr;
    return &tabs.at(activeIndex - 1);
}

WorkspaceTabsState withOpened(const WorkspaceTabsState &state, const WorkspaceTabSpec &spec,
    const WorkspaceTabRouterFactory &make)
{
    for (qsizetype i = 0; i < state.tabs.size(); ++i) {
        const WorkspaceTab &tab = state.tabs.at(i);
        // Either route counts: a tab opened at /a that now shows /b is brought forward for both,
        // even though /a is no longer on screen.
        if (tab.currentRoute() == spec.route || tab.route() == spec.route)
            return withActivated(state, int(i) + 1);
    }
    WorkspaceTabsState next = state;
    next.tabs.append(WorkspaceTab(spec.route, spec.icon, spec.givenLabel, make(spec.route)));
    // The new tab is last and active indexes count tabs from 1, so the new size is its index.
    next.activeIndex = int(next.tabs.size());
    return next;
}

WorkspaceTabsState withClosed(const WorkspaceTabsState &state, int index)
{
    if (index < 0 || index >= state.tabs.size())
        return state;
    WorkspaceTabsState next = state;
    next.tabs.removeAt(index);
    // The position is turned into an active index for comparison. With tab 3 active, closing
    // position 0 makes it tab 2, closing position 2 leads to the main workspace, and closing
    // position 3 leaves it at 3.
    const int closedIndex = index + 1;
    if (state.activeIndex == closedIndex)
        next.activeIndex = 0;
    else if (state.activeIndex > closedIndex)
        next.activeIndex = state.activeIndex - 1;
    if (next.activeIndex == 0)
        next.maximized = false;
    return next;
}

WorkspaceTabsState withActivated(const WorkspaceTabsState &state, int index)
{
    // An index equal to the tab count is valid here, as it names the last tab.
    if (index < 0 || index > state.tabs.size())
        return state;
    WorkspaceTabsState next = state;
    next.activeIndex = index;
    if (index == 0)
        next.maximized = false;
    return next;
}

WorkspaceTabsState withMaximizedToggled(const WorkspaceTabsState &state)
{
    if (state.activeIndex == 0)
        return state;
    WorkspaceTabsState next = state;
    next.maximized = !state.maximized;
    return next;
}

WorkspaceTabsState withRenamed(const WorkspaceTabsState &state, int index, const QString &name)
{
    if (index < 0 || index >= state.tabs.size())
        return state;
    const QString trimmed = name.trimmed();
    WorkspaceTabsState next = state;
    // The tab keeps its router, so its page is undisturbed. A name of spaces only removes the
    // label.
    next.tabs[index] = state.tabs.at(index).withLabel(
        trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
    return next;
}

WorkspaceTabsState withRestored(const WorkspaceTabsState &state,
    const QList<SavedWorkspaceTab> &saved, const QList<WorkspaceTabSpec> &catalog,
    const DetailTabResolver &resolveDetail, const WorkspaceTabRouterFactory &make)
{
    if (!state.tabs.isEmpty())
        return state;
    QHash<QString, WorkspaceTabSpec> byRoute;
    for (const WorkspaceTabSpec &entry : catalog)
        byRoute.insert(entry.route, entry);
    QList<WorkspaceTab> tabs;
    for (const SavedWorkspaceTab &entry : saved) {
        std::optional<WorkspaceTabSpec> spec;
        // The catalog is asked first, then the resolver. An entry that neither knows is dropped,
        // so three saved tabs with one unknown route come back as two.
        if (const auto found = byRoute.constFind(entry.route); found != byRoute.cend())
            spec = *found;
        else
            spec = resolveDetail(entry.route, entry.label);
        // The label comes from the saved entry and not from the spec, so a tab saved without one
        // still has none.
        if (spec)
            tabs.append(WorkspaceTab(spec->route, spec->icon, entry.label, make(spec->route)));
    }
    if (tabs.isEmpty())
        return state;
    // Only the tabs are set; the other fields take their defaults.
    return WorkspaceTabsState { .tabs = tabs };
}

QList<SavedWorkspaceTab> savedFormOf(const WorkspaceTabsState &state)
{
    QList<SavedWorkspaceTab> saved;
    // Takes the page shown now, so a restored tab opens where it was left.
    for (const WorkspaceTab &tab : state.tabs)
        saved.append({ .route = tab.currentRoute(), .label = tab.label() });
    return saved;
}

// Built from opening routes and labels, so the key changes when a tab is opened, closed or
// renamed, but not when it navigates, is activated or is maximized. A tab /a named X and an
// unnamed /b give "/a|X,/b|".
QString saveKeyOf(const WorkspaceTabsState &state)
{
    QStringList entries;
    for (const WorkspaceTab &tab : state.tabs)
        entries.append(tab.route() + u"|"_s + tab.label().value_or(QString()));
    return entries.join(u',');
}
