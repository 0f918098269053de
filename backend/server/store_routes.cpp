#include "backend/server/api.h"

#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::storeRoutes()
{
    return {
        { {}, u"/*"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond,
                    _resources.handle(call.session, call.request, call.request.segments));
            } },
    };
}

} // namespace backend
