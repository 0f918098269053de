/*
 * Drives the application's own data sources and session service against a live test backend, so
 * that request, reply and parsing are checked together. Each test makes a change through the
 * client class and reads the result back, either through that class or by a raw request. Raw
 * requests also cover what should be refused: malformed values and other users' records. The
 * fixture supplies the backend, the API client and the owner's token that the tests share.
 */
#include "live_client.h"

#include "core/services/session_tracking_service.h"
#include "core/utils/app_info.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/messaging/support_data_source.h"
#include "data/datasources/quotes/fulfillment_datasource.h"
#include "data/datasources/quotes/quotes_datasource.h"
#include "data/models/catalog/catalog.h"
#include "data/models/messaging/support_ticket.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// What the application calls on signing in, on opening the board and from the quote and
// catalogue pages, against the stand-in.
namespace standincallsendtoend {

using backendtest::Json;

class StandInCallsEndToEnd : public backendtest::LiveClientTest {
protected:
    // Posts `fields` as the owner and gives the new record's id. A reply without a string id
    // throws, so a test does not go on with an empty one.
    QString created(const QString &path, const Json &fields)
    {
        return QString::fromStdString(
            backend.json("POST", path, fields, ownerToken).data()["id"].get<std::string>());
    }
};

TEST_F(StandInCallsEndToEnd, SigningInOpensATrackedSessionThatOnlyItsUserKeepsAlive)
{
    SessionTrackingService tracking(
        apiClient(), std::make_shared<AppInfo>(AppInfo { .version = u"1.2.0"_s }));
    awaitTask(tracking.startSession());
    // Must hold before the next line, which dereferences the optional session id.
    ASSERT_TRUE(tracking.isActive());
    // The path is built once and kept, so the same session can still be addressed after the
    // service has ended it.
    const QString heartbeat = u"/sessions/"_s + *tracking.sessionId() + u"/heartbeat"_s;
    EXPECT_EQ(backend.send("POST", heartbeat, {}, ownerToken).status, 200);
    // Another signed-in user gets 404 for a session that exists, the same answer as for one that
    // has ended.
    EXPECT_EQ(
        backend.send("POST", heartbeat, {}, backend.registerUser(u"eve@shop.test"_s)).status, 404);

    awaitTask(tracking.endSession());
    // An ended session is gone: its heartbeat tells the application to forget it.
    EXPECT_EQ(backend.send("POST", heartbeat, {}, ownerToken).status, 404);
}

TEST_F(StandInCallsEndToEnd, AFiledTicketIsReadBackWithItsOwnNumber)
{
    SupportDataSource support(apiClient());
    const NewTicket ticket { .subject = u"Unexpected failure"_s,
        .description = u"501"_s,
        .category = u"bug_report"_s,
        .priority = u"high"_s };
    // The same ticket is filed twice, so a difference between the two numbers can only come from
    // the server.
    const SupportTicket first = awaitTask(support.createTicket(ticket));
    const SupportTicket second = awaitTask(support.createTicket(ticket));

    EXPECT_TRUE(first.ticketNumber.startsWith(u"TKT-"_s)) << first.ticketNumber.toStdString();
    EXPECT_NE(first.ticketNumber, second.ticketNumber);
    EXPECT_EQ(first.status, TicketStatus::Open);
    EXPECT_EQ(first.priority, TicketPriority::High);
    // An unknown priority is refused with 422 instead of being replaced by a default.
    EXPECT_EQ(backend
                  .json("POST", u"/support/tickets"_s,
                      Json { { "subject", "x" }, { "priority", "whenever" } }, ownerToken)
                  .status,
        422);
}

TEST_F(StandInCallsEndToEnd, TheBoardFindsNoManufacturerOrders)
{
    FulfillmentDataSource fulfillment(apiClient());
    EXPECT_TRUE(awaitTask(fulfillment.projectsSummary()).isEmpty());
}

TEST_F(StandInCallsEndToEnd, AQuotesFollowUpsStopUntilResumedAndKeepTheirSchedule)
{
    // The counters start at sent 1 of max 3, so that stopping and resuming can be seen to leave
    // them as they were.
    const QString quote = created(u"/quotes"_s,
        Json { { "status", "sent" }, { "follow_up_settings", { { "sent", 1 }, { "max", 3 } } } });
    QuotesDataSource quotes(apiClient());
    // Fetches the quote anew at each call, so every expectation looks at the server's state and
    // not at a copy taken before the change.
    const auto settings = [&] {
        return backend.get(u"/quotes/"_s + quote, ownerToken).data()["follow_up_settings"];
    };

    awaitTask(quotes.setQuoteFollowUpsStopped(quote, true));
    EXPECT_TRUE(settings().contains("stopped_at"));
    EXPECT_EQ(settings()["max"], 3);
    awaitTask(quotes.setQuoteFollowUpsStopped(quote, false));
    // Resuming removes the `stopped_at` mark and nothing else: `sent` is still 1.
    EXPECT_FALSE(settings().contains("stopped_at"));
    EXPECT_EQ(settings()["sent"], 1);

    const QString path = u"/quotes/"_s + quote + u"/follow-ups"_s;
    // The text "yes" is not read as true; `stopped` must be a real boolean.
    EXPECT_EQ(backend.json("PUT", path, Json { { "stopped", "yes" } }, ownerToken).status, 422);
    // The body is valid this time, so the 404 comes from the quote belonging to another company.
    const QString other = backend.ownerWithCompany(u"pine@shop.test"_s, u"Pine"_s);
    EXPECT_EQ(backend.json("PUT", path, Json { { "stopped", true } }, other).status, 404);
}

TEST_F(StandInCallsEndToEnd, AMultiplierSavedAgainForItsScopeReplacesTheFirst)
{
    const QString maker = created(u"/catalog/manufacturers"_s, Json { { "name", "Oakline" } });
    CatalogDataSource catalog(apiClient());
    // The two optionals are the scope, manufacturer and line; the numbers are the cost multiplier
    // and the markup. This first one has neither part of a scope.
    awaitTask(catalog.saveMultiplier(std::nullopt, std::nullopt, 0.4, 2.0));
    awaitTask(catalog.saveMultiplier(maker, std::nullopt, 0.5, std::nullopt));
    // The scope is the same as in the call before, so this replaces 0.5 with 0.45 and adds the
    // markup. Three saves therefore leave two multipliers.
    awaitTask(catalog.saveMultiplier(maker, std::nullopt, 0.45, 1.8));

    const QList<CompanyMultiplier> multipliers = awaitTask(catalog.getMultipliers());
    ASSERT_EQ(multipliers.size(), 2);
    // The position counts too: the multiplier without a manufacturer is listed first.
    EXPECT_FALSE(multipliers[0].manufacturer.has_value());
    EXPECT_EQ(multipliers[0].costMultiplier, 0.4);
    ASSERT_TRUE(multipliers[1].manufacturer.has_value());
    EXPECT_EQ(multipliers[1].manufacturer->name, u"Oakline"_s);
    EXPECT_EQ(multipliers[1].costMultiplier, 0.45);
    EXPECT_EQ(multipliers[1].sellMarkup, 1.8);
}

// One body to refuse, with the field that the error must be reported under.
struct RefusedMultiplier {
    const char *name;
    Json body;
    const char *field;
};

TEST_F(StandInCallsEndToEnd, AMultiplierIsRefusedForTheFieldAtFault)
{
    const Json scope { { "manufacturer_id", nullptr }, { "line_id", nullptr } };
    // Lays `more` over a scope of nulls. Given cost 0.4 and manufacturer "999", the body keeps
    // `line_id` null and has "999" in place of the other null.
    const auto with = [&](Json more) {
        Json body = scope;
        body.update(more);
        return body;
    };
    const std::vector<RefusedMultiplier> cases {
        { "no cost", with({ { "sell_markup", 2 } }), "cost_multiplier" },
        { "zero cost", with({ { "cost_multiplier", 0 } }), "cost_multiplier" },
        { "negative markup", with({ { "cost_multiplier", 0.4 }, { "sell_markup", -1 } }),
            "sell_markup" },
        { "unknown manufacturer",
            with({ { "cost_multiplier", 0.4 }, { "manufacturer_id", "999" } }), "manufacturer_id" },
        { "unknown line", with({ { "cost_multiplier", 0.4 }, { "line_id", "abc" } }), "line_id" },
    };
    for (const RefusedMultiplier &c : cases) {
        const backendtest::Reply reply
            = backend.json("PUT", u"/catalog/multipliers"_s, c.body, ownerToken);
        EXPECT_EQ(reply.status, 422) << c.name;
        // The default object makes a reply without "errors" fail this expectation instead of
        // throwing, so the remaining cases still run.
        EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.field)) << c.name;
    }
    // A refused body must leave nothing behind, not even a multiplier whose other fields were
    // good.
    EXPECT_TRUE(backend.get(u"/catalog/multipliers"_s, ownerToken).data().empty());
}

} // namespace standincallsendtoend
