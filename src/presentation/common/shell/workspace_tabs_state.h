#pragma once

#include "presentation/common/shell/workspace_tab_catalog.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace router {
class Router;
}
struct SavedWorkspaceTab;

/// Makes the router of a new tab, starting at the given route.
using WorkspaceTabRouterFactory = std::function<std::shared_ptr<router::Router>(const QString &)>;

/// One open workspace tab: the route it was opened with, its icon, its own name and the router
/// that keeps its screen and history. Copies share the router.
class WorkspaceTab {
public:
    WorkspaceTab(QString route, QString icon, std::optional<QString> label,
        std::shared_ptr<router::Router> router);

    [[nodiscard]] const QString &route() const { return _route; }
    [[nodiscard]] const QString &icon() const { return _icon; }
    /// None: the tab is named after what it shows.
    [[nodiscard]] const std::optional<QString> &label() const { return _label; }
    [[nodiscard]] router::Router *router() const { return _router.get(); }
    /// The path its router shows now, without query or fragment; the initial route when the
    /// router cannot tell.
    [[nodiscard]] QString currentRoute() const;
    [[nodiscard]] WorkspaceTab withLabel(std::optional<QString> label) const;

    bool operator==(const WorkspaceTab &other) const;

private:
    QString _route;
    QString _icon;
    std::optional<QString> _label;
    std::shared_ptr<router::Router> _router;
};

/// The open tabs in strip order, which one is shown (0: the main workspace, n: the n-th tab) and
/// whether the shown tab takes the side navigation's place.
struct WorkspaceTabsState {
    QList<WorkspaceTab> tabs;
    int activeIndex = 0;
    bool maximized = false;

    [[nodiscard]] bool hidesSidebar() const { return maximized && activeIndex != 0; }
    /// The tab shown, or null on the main workspace.
    [[nodiscard]] const WorkspaceTab *activeTab() const;
    bool operator==(const WorkspaceTabsState &) const = default;
};

/// Activates the first tab that shows or was opened with the given tab's route, else appends a tab.
WorkspaceTabsState withOpened(const WorkspaceTabsState &state, const WorkspaceTabSpec &spec,
    const WorkspaceTabRouterFactory &make);
/// `index` counts tabs from 0; out of range changes nothing.
WorkspaceTabsState withClosed(const WorkspaceTabsState &state, int index);
/// `index` in the active-index sense; out of range changes nothing.
WorkspaceTabsState withActivated(const WorkspaceTabsState &state, int index);
WorkspaceTabsState withMaximizedToggled(const WorkspaceTabsState &state);
/// The name is trimmed; an empty one gives the tab back its automatic name.
WorkspaceTabsState withRenamed(const WorkspaceTabsState &state, int index, const QString &name);

/// Resolves a saved route that is not in the catalogue (with its saved name) to a spec.
using DetailTabResolver = std::function<std::optional<WorkspaceTabSpec>(
    const QString &route, const std::optional<QString> &label)>;

/// The saved tabs that still resolve to a catalogue entry or a record's page, shown from the
/// main workspace; the state as it was when tabs are open or nothing resolves.
WorkspaceTabsState withRestored(const WorkspaceTabsState &state,
    const QList<SavedWorkspaceTab> &saved, const QList<WorkspaceTabSpec> &catalog,
    const DetailTabResolver &resolveDetail, const WorkspaceTabRouterFactory &make);

/// What is kept on the backend: each tab's current route and own name, in strip order.
QList<SavedWorkspaceTab> savedFormOf(const WorkspaceTabsState &state);

/// Joins each tab's initial route and own name: equal keys mean nothing worth saving changed.
QString saveKeyOf(const WorkspaceTabsState &state);
