#include "presentation/features/messages/messages_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/messages/conversations/conversations_screen.h"

std::vector<router::Route> messagesRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::messages,
            [scope](const router::RouteState &) { return new ConversationsScreen(*scope); }),
    };
}
