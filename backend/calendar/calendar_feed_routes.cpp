/*
 * Connects the feed's addresses to `CalendarFeed` in two lists: reading the calendar takes an open
 * call without a session, while showing, renewing and turning off the address take a signed-in
 * member.
 */
#include "backend/server/api.h"

#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

// `:file` hands over the name with its ".ics" ending, which `serve` requires and strips itself.
std::vector<Route<OpenCall>> Api::calendarFeedOpenRoutes()
{
    // Calendar programs read the feed without signing in: its address is the key.
    return {
        Route<OpenCall> { "GET", u"/calendar-feed/:file"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                return reply(call.respond, _calendarFeed.serve(path.parameter(u"file"_s)));
            } }
            .answeringAs({ "text/calendar" }),
    };
}

// The paths carry no ids: company and member come from the session, so a caller reaches only their
// own feed in that company.
std::vector<Route<SignedInCall>> Api::calendarFeedRoutes()
{
    return {
        answer("GET", u"/calendar-feed"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _calendarFeed.state(call.session);
            }),
        answer("POST", u"/calendar-feed"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _calendarFeed.renew(call.session);
            })
            .takes(BodyShape::none()),
        answer("DELETE", u"/calendar-feed"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _calendarFeed.turnOff(call.session);
            })
            .takes(BodyShape::none()),
        refuseOtherMethods(u"/calendar-feed"_s),
    };
}

} // namespace backend
