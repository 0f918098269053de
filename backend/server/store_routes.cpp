#include "backend/server/api.h"

#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::storeRoutes()
{
    return {
        // The notes an older run kept at the top level stay readable.
        storedRecords(_resources, "GET", u"/notes"_s, anyMember()),
        storedRecords(_resources, "GET", u"/notes/:id"_s, anyMember()),
        // A write that no row declared a body for would be stored in any shape, under any name;
        // a read that no row answers names nothing, and a mistyped path would read as a list
        // without records.
        Route<SignedInCall> { {}, u"/*"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                const bool stored = call.request.method == "GET"
                    ? leavesReadToStore(call.request.segments)
                    : declaresBody(call.request.method, call.request.segments);
                if (!stored)
                    throw ApiError::notFound();
                return reply(call.respond,
                    _resources.handle(call.session, call.request, call.request.segments));
            } }
            .passing(),
    };
}

} // namespace backend
