/*
 * Builds the two routes of the messages feature, whose lambdas create a page's widget on the heap
 * from the container given here.
 */
#include "presentation/features/messages/messages_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/messages/chat/chat_route_page.h"
#include "presentation/features/messages/conversations/conversations_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> messagesRoutes(state::Container &container)
{
    // The lambdas run after this call has returned, so they copy a pointer to the container and
    // hold nothing local.
    state::Container *scope = &container;
    return {
        routes::page(routeids::messages,
            [scope](const router::RouteState &) { return new ConversationsScreen(*scope); }),
        // Each conversation is a page of its own.
        routes::keyedPage(routeids::chat,
            [scope](const router::RouteState &route) -> QWidget * {
                return new ChatRoutePage(*scope, route.pathParameters.value(u"conversationId"_s));
            }),
    };
}
