/*
 * Ties the three paths of a usage session to `TrackedSessions`, each for a signed-in caller and
 * with the shape of body it takes. The handlers only pass on the session and the request or the
 * path's id, and send back the reply.
 */
#include "backend/server/api.h"

#include "backend/identity/identity_bodies.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::sessionRoutes()
{
    using Row = Route<SignedInCall>;
    // The handlers capture `this`, so the rows must not be called once this `Api` is gone. The
    // wildcard row stands after the specific ones.
    return {
        Row { "POST", u"/sessions/start"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _trackedSessions.start(call.session, call.request));
            } }
            .takes(trackedSessionBody()),
        Row { "POST", u"/sessions/:id/heartbeat"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The id goes on as text; `stamp` parses it and answers not found when it is no
                // id.
                return reply(call.respond,
                    _trackedSessions.heartbeat(call.session, path.parameter(u"id"_s)));
            } }
            .takes(BodyShape::none()),
        Row { "POST", u"/sessions/:id/end"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _trackedSessions.end(call.session, path.parameter(u"id"_s)));
            } }
            .takes(BodyShape::none()),
        unknownAction(u"/sessions/*"_s),
    };
}

} // namespace backend
