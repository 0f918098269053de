/*
 * Builds the routes for the layout editor and the design time report. The layout route opens the
 * editor with a time tracker when the query names a project, and the project picker otherwise.
 */
#include "presentation/features/layout/layout_routes.h"

#include "core/route_ids/report_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/common/layout/design_time_tracker.h"
#include "presentation/features/layout/design_time/design_time_report_screen.h"
#include "presentation/features/layout/editor/layout_editor_screen.h"
#include "presentation/features/layout/editor/layout_project_picker.h"

using namespace Qt::StringLiterals;

namespace {

// A missing parameter and an empty one both come back as none, so "projectId=" leads to the picker
// too.
std::optional<QString> queryText(const router::RouteState &route, const QString &key)
{
    const QString value = route.queryParameters.value(key);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

} // namespace

std::vector<router::Route> layoutRoutes(state::Container &container)
{
    // The page builders run after this function has returned, so they hold a pointer to the
    // container by value.
    state::Container *scope = &container;
    return {
        routes::keyedPage(
            routeids::layout,
            [scope](const router::RouteState &route) -> QWidget * {
                const std::optional<QString> projectId = queryText(route, u"projectId"_s);
                if (!projectId)
                    return new LayoutProjectPicker(*scope);
                auto *screen = new LayoutEditorScreen(*scope,
                    { .projectId = projectId,
                        .priceOnOpen = route.queryParameters.value(u"price"_s) == u"1",
                        .shape = queryText(route, u"shape"_s) });
                new DesignTimeTracker(screen, *scope, projectId);
                return screen;
            },
            true),
        routes::page(routeids::designTimeSettings,
            [scope](const router::RouteState &) { return new DesignTimeReportScreen(*scope); }),
    };
}
