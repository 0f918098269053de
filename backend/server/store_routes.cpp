#include "backend/server/api.h"

#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::storeRoutes()
{
    return {
        // A write that no row declared a body for would be stored in any shape, under any name.
        { {}, u"/*"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                if (call.request.method != "GET"
                    && !declaresBody(call.request.method, call.request.segments))
                    throw ApiError::notFound();
                return reply(call.respond,
                    _resources.handle(call.session, call.request, call.request.segments));
            } },
    };
}

} // namespace backend
