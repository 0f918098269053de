/*
 * Builds the rows that map the paths under /google-calendar to handlers for signed-in calls. The
 * handlers pass the session, and the request where there is a body to read, to the calendar
 * object, while the sign-in address comes from the consent object. The answering rows come first,
 * then one refusal per path for other methods, then a wildcard for the remaining paths.
 */
#include "backend/server/api.h"

#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::googleCalendarRoutes()
{
    using Row = Route<SignedInCall>;
    // Each member connects their own accounts: being a member is the right.
    std::vector<Row> rows = {
        answer("GET", u"/google-calendar/status"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The handlers keep `this`, so the Api object must outlive the rows it returns.
                return _googleCalendar.status(call.session);
            }),
        answer("GET", u"/google-calendar/auth-url"_s, anyMember().minting(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The consent works with plain ids, so the company is taken from the session here;
                // the calendar's own methods get the whole session.
                return _googleCalendarConsent.authorizationUrl(
                    requireCompany(call.session), call.session.userId);
            }),
        answer("GET", u"/google-calendar/calendars"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _googleCalendar.calendars(call.session);
            }),
        answer("PUT", u"/google-calendar/calendars"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _googleCalendar.selectCalendars(call.session, call.request);
            })
            .takes(GoogleCalendar::calendarsBody()),
        answer("PUT", u"/google-calendar/sync-settings"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _googleCalendar.syncSettings(call.session, call.request);
            })
            .takes(GoogleCalendar::syncSettingsBody()),
        answer("POST", u"/google-calendar/sync"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _googleCalendar.push(call.session, call.request);
            })
            .takes(GoogleCalendar::pushBody()),
        answer("GET", u"/google-calendar/events"_s, anyMember(),
            [](const SignedInCall &, const PathMatch &) { return GoogleCalendar::events(); }),
        answer("DELETE", u"/google-calendar/disconnect"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _googleCalendar.disconnect(call.session, call.request);
            })
            .takes(GoogleCalendar::disconnectBody()),
    };
    // Keep this list in step with the rows above: each path stands here once, even
    // /google-calendar/calendars, which answers both GET and PUT.
    for (const char16_t *path : { u"/google-calendar/status", u"/google-calendar/auth-url",
             u"/google-calendar/calendars", u"/google-calendar/sync-settings",
             u"/google-calendar/sync", u"/google-calendar/events", u"/google-calendar/disconnect" })
        rows.push_back(refuseOtherMethods(QString::fromUtf16(path)));
    // The wildcard takes in the named paths too, so it is added after their rows.
    rows.push_back(
        Route<SignedInCall> { {}, u"/google-calendar/*"_s, anyMember(), notFound }.refusing());
    // The order of the rows is part of the result: answers, method refusals, wildcard.
    return rows;
}

} // namespace backend
