/*
 * Builds the changelog's single route; its page builder makes a new screen with its own
 * `ChangelogService`, and keeps only a pointer to the container.
 */
#include "presentation/features/changelog/changelog_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/changelog/screens/changelog_screen.h"

std::vector<router::Route> changelogRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::changelog,
            [scope](const router::RouteState &) {
                return new ChangelogScreen(*scope, std::make_unique<ChangelogService>());
            }),
    };
}
