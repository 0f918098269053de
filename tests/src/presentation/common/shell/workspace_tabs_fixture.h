#pragma once

#include "presentation/common/shell/workspace_tabs_state.h"

#include "router/router.h"

#include <QLabel>

#include <memory>
#include <vector>

namespace workspacetabsfixture {

/// A page holding unsaved work: it closes only once allowed, and counts the times it was asked.
class UnsavedPage final : public QLabel, public router::ClosablePage {
public:
    bool mayClose() override
    {
        ++asked;
        return allow;
    }
    bool allow = false;
    int asked = 0;
};

/// A small table with the shapes the tabs care about: catalogue pages, record pages with a
/// sub-page, and a settings sub-page. Each page shows its path.
inline std::vector<router::Route> smallRouteTable()
{
    using router::Route;
    const router::PageBuilder page = [](const router::RouteState &state) -> QWidget * {
        auto *label = new QLabel(state.uri.path());
        label->setObjectName(QStringLiteral("page"));
        return label;
    };
    const auto detail = [&page] {
        return std::vector<Route> { Route { .path = QStringLiteral("detail/:id"),
            .builder = page,
            .routes = { Route { .path = QStringLiteral("edit"), .builder = page } } } };
    };
    return {
        Route { .path = QStringLiteral("/dashboard"), .builder = page },
        Route { .path = QStringLiteral("/calendar"),
            .builder = page,
            .routes = { Route { .path = QStringLiteral("schedule"), .builder = page } } },
        Route { .path = QStringLiteral("/quotes"),
            .builder = page,
            .routes =
                [&detail] {
                    std::vector<Route> routes = detail();
                    routes.push_back(Route { .path = QStringLiteral("create"),
                        .builder = [](const router::RouteState &) -> QWidget * {
                            return new UnsavedPage;
                        } });
                    return routes;
                }() },
        Route { .path = QStringLiteral("/clients"), .builder = page, .routes = detail() },
        Route { .path = QStringLiteral("/projects"), .builder = page, .routes = detail() },
        Route { .path = QStringLiteral("/settings"),
            .builder = page,
            .routes = { Route { .path = QStringLiteral("company"), .builder = page } } },
    };
}

inline WorkspaceTabRouterFactory smallRouterFactory()
{
    return [](const QString &route) {
        router::RouterOptions options;
        options.initialLocation = route;
        return std::make_shared<router::Router>(smallRouteTable(), options);
    };
}

/// The initial routes of the tabs, in strip order.
inline QStringList routesOf(const WorkspaceTabsState &state)
{
    QStringList routes;
    for (const WorkspaceTab &tab : state.tabs)
        routes.append(tab.route());
    return routes;
}

/// The own names of the tabs, "-" for none.
inline QStringList labelsOf(const WorkspaceTabsState &state)
{
    QStringList labels;
    for (const WorkspaceTab &tab : state.tabs)
        labels.append(tab.label().value_or(QStringLiteral("-")));
    return labels;
}

} // namespace workspacetabsfixture
