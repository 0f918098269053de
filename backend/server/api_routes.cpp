#include "backend/server/api.h"

#include "backend/administration/on_behalf_writes.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<OpenCall>> Api::openRoutes()
{
    using Row = Route<OpenCall>;
    std::vector<Row> serverRows = {
        Row { {}, u"/"_s, publicRow(),
            [](const OpenCall &, const PathMatch &) -> bool { throw ApiError::notFound(); } }
            .refusing(),
        { "GET", u"/system/health"_s, publicRow(),
            [](const OpenCall &call, const PathMatch &) {
                return reply(call.respond, Response::ok(Json { { "status", "ok" } }));
            } },
        { "GET", u"/openapi.json"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                Response description;
                description.body = describeApi(describedRows());
                return reply(call.respond, std::move(description));
            } },
        Row { {}, u"/system/health"_s, publicRow(),
            [](const OpenCall &, const PathMatch &) -> bool { refuseMethod(); } }
            .refusing(),
    };
    // The last row hands every other path to the signed-in rows.
    std::vector<Row> signedInRows = {
        Row { {}, u"/*"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                routeSignedIn(call.request, call.respond);
                return true;
            } }
            .passing(),
    };
    return allowingWritesOnUsersBehalf(joinedTables(std::move(serverRows), paymentOpenRoutes(),
        accountingOpenRoutes(), companyCamOpenRoutes(), _googleCalendarConsent.routes(),
        calendarFeedOpenRoutes(), userOpenRoutes(), messagingOpenRoutes(), companyOpenRoutes(),
        layoutOpenRoutes(), quoteOpenRoutes(), billingOpenRoutes(), fileOpenRoutes(),
        clientOpenRoutes(), geocodingOpenRoutes(), teamOpenRoutes(), adminOpenRoutes(),
        reviewOpenRoutes(), std::move(signedInRows)));
}

std::vector<Route<SignedInCall>> Api::signedInRoutes()
{
    // Each area's rows, in an order that keeps a row above every row of another area that
    // would also take its requests: the administration's and the sessions' paths above the
    // outside services' guards, which stand above the records' own paths; the stored
    // collections last. Inside an impersonation a row writes only what it allows on the user's
    // behalf.
    return allowingWritesOnUsersBehalf(joinedTables(adminRoutes(), geocodingRoutes(),
        sessionRoutes(), outsideServiceRoutes(), supportRoutes(), userRoutes(), fileRoutes(),
        catalogRoutes(), reviewRoutes(), teamRoutes(), companyRoutes(), calendarRoutes(),
        csvImportRoutes(), clientRoutes(), quoteRoutes(), billingRoutes(), messagingRoutes(),
        projectRoutes(), reportRoutes(), trashRoutes(), layoutRoutes(), storeRoutes()));
}

} // namespace backend
