#include "presentation/features/changelog/changelog_routes.h"

#include "core/router/route_kinds.h"
#include "presentation/features/changelog/screens/changelog_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> changelogRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::named(u"/changelog"_s,
            [scope](const router::RouteState &) {
                return new ChangelogScreen(*scope, std::make_unique<ChangelogService>());
            }),
    };
}
