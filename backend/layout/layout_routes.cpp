#include "backend/server/api.h"

#include "backend/layout/layout_bodies.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::layoutRoutes()
{
    return {
        // A layout share is made, sent and revoked through its project's share paths only.
        storedRecords(_resources, "GET", u"/layout-shares"_s, need("drawings.view")),
        storedRecords(_resources, "GET", u"/layout-shares/:id"_s, need("drawings.view")),
        Route<SignedInCall> { {}, u"/layout-shares/*"_s, signedIn(),
            [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } }
            .refusing(),
    };
}

std::vector<Route<OpenCall>> Api::layoutOpenRoutes()
{
    using Row = Route<OpenCall>;
    return {
        linkRow(Row { {}, u"/share/layout/*"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                return replyOrPass(
                    call.respond, _layoutShares.handleLink(call.request, call.request.segments));
            } }.takes(layoutShareAnswerBody())
                    .answeringAt({ { { "GET" }, u"/share/layout/:token"_s },
                        { { "POST" }, u"/share/layout/:token/response"_s } })),
    };
}

} // namespace backend
