/*
 * Maps the project route ids to builders that create their screens when a route is opened. Each
 * builder turns the route state, meaning path parameters, query parameters and the extra payload,
 * into the constructor arguments of one screen. The builders needing more than a line of that work
 * stand as functions of their own, and projectsRoutes() gathers them all into one list.
 */
#include "presentation/features/projects/projects_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/common/navigation/edit_wrapper_page.h"
#include "presentation/features/projects/board/projects_kanban_screen.h"
#include "presentation/features/projects/board/projects_list_screen.h"
#include "presentation/features/projects/contract_page/contract_detail_screen.h"
#include "presentation/features/projects/estimate_page/project_estimate_detail_screen.h"
#include "presentation/features/projects/job_map/job_map_screen.h"
#include "presentation/features/projects/project_form/project_edit_wrapper.h"
#include "presentation/features/projects/project_form/project_form_screen.h"
#include "presentation/features/projects/project_page/project_detail_screen.h"

using namespace Qt::StringLiterals;
using routes::keyedPage;

namespace {

/// The project list, for one client when the query names one.
router::PageBuilder projectsListPage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        // A missing parameter reads as an empty string, so "clientId=" and no clientId at all both
        // give the unfiltered list.
        const QString clientId = state.queryParameters.value(u"clientId"_s);
        return new ProjectsListScreen(
            *scope, clientId.isEmpty() ? std::nullopt : std::optional(clientId));
    };
}

/// A new project, for the client or account the query names; a caller asking to skip the next
/// steps receives the created project as the route's result.
router::PageBuilder projectCreatePage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        // Capturing `state` by reference is enough, because the helper is used only during this
        // call.
        const auto query = [&state](const QString &key) {
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        // Just the exact text "true" turns the flag on; "1" or "True" leaves it off.
        ProjectFormArgs args { .clientId = query(u"clientId"_s),
            .accountId = query(u"accountId"_s),
            .skipNextSteps = state.queryParameters.value(u"skipNextSteps"_s) == u"true" };
        // The extra payload can hold any type, so it is used only if it converts to a prefill;
        // otherwise the form opens without one.
        if (state.extra.canConvert<ConciergePrefill>())
            args.prefill = state.extra.value<ConciergePrefill>();
        return new ProjectFormScreen(*scope, std::move(args));
    };
}

/// A project's page; the query may ask to open its team or client chat.
router::PageBuilder projectDetailPage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        // The id comes from the path, while the two chat flags are independent and both default to
        // off. The screen also receives the route state itself.
        return new ProjectDetailScreen(*scope,
            { .id = state.pathParameters.value(u"id"_s),
                .openChat = state.queryParameters.value(u"openChat"_s) == u"true",
                .openClientChat = state.queryParameters.value(u"openClientChat"_s) == u"true" },
            state);
    };
}

} // namespace

std::vector<router::Route> projectsRoutes(state::Container &container)
{
    // The builders run long after this function returns, so they capture this pointer by value and
    // not the local parameter.
    state::Container *scope = &container;
    return {
        keyedPage(routeids::projectEdit, editWrapperPage<ProjectEditWrapper>(scope)),
        keyedPage(routeids::projectCreate, projectCreatePage(scope), true),
        keyedPage(routeids::projectDetail, projectDetailPage(scope), true),
        routes::page(routeids::projectsKanban,
            [scope](const router::RouteState &) { return new ProjectsKanbanScreen(*scope); }),
        routes::page(routeids::jobMap,
            [scope](const router::RouteState &) { return new JobMapScreen(*scope); }),
        keyedPage(routeids::projects, projectsListPage(scope), true),
        keyedPage(
            routeids::contractDetail,
            [scope](const router::RouteState &state) {
                // A contract's id travels in the query, unlike the ids of projects and estimates,
                // so links to this page have to be built that way.
                return new ContractDetailScreen(*scope, state.queryParameters.value(u"id"_s));
            },
            true),
        keyedPage(routeids::projectEstimateDetail,
            [scope](const router::RouteState &state) {
                // Here the id is part of the path.
                return new ProjectEstimateDetailScreen(*scope, state.pathParameters.value(u"id"_s));
            }),
    };
}
