/*
 * Runs AutoErrorTickets against a scripted server and checks when tickets are sent, how many, and
 * which failures are held back. Failures enter through report() or through the manager in
 * `context`, wait for a quiet spell and leave as one request. The keys of reported failures are
 * kept in the preferences with their time, which is how a new object knows what an earlier one has
 * sent. Two kinds of time are in play: the quiet spell passes in real time, while the age of a key
 * follows the test's own clock and moves only when a test advances it.
 */
#include "app/auto_error_tickets.h"

#include "app/reported_error_keys.h"
#include "core/utils/time/app_clock.h"

#include "../core/network/failed_call.h"
#include "../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::ScriptedReply;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

const QDateTime kClockStart(QDate(2026, 3, 1), QTime(10, 0));
const QString kTickets = u"/api/v1/support/tickets"_s;

// StillClock must stay the first base: bases are built in the order they are listed, and
// SharedClientTest is given its clock.
class AutoErrorTicketsTest : protected nettest::StillClock, public nettest::SharedClientTest {
protected:
    AutoErrorTicketsTest()
        : SharedClientTest(clock)
    {
        clock->set(kClockStart);
        // Tickets are answered with a 500, so the tests count what was sent, not what the server
        // accepted.
        server.script("POST", kTickets, ScriptedReply::json(500, { { "message", "down" } }));
    }

    std::unique_ptr<AutoErrorTickets> makeTickets(std::chrono::milliseconds delay = 50ms)
    {
        // Every object made in a test shares the same preferences and clock, so making a second
        // one stands for a restart of the program.
        auto tickets
            = std::make_unique<AutoErrorTickets>(support, preferences.source(), clock, delay);
        tickets->registerWithManager(*context.unexpectedErrors);
        return tickets;
    }

    qsizetype ticketsSent() const
    {
        return std::ranges::count_if(
            server.requests(), [](const auto &request) { return request.path == kTickets; });
    }

    QByteArray field(qsizetype ticket, const QString &name) const
    {
        // `ticket` counts all requests the server has seen, not just tickets, so it fits only
        // while nothing else has been sent. A missing part reads as empty.
        const auto *part = server.requests().at(ticket).part(name);
        return part ? part->data : QByteArray();
    }

    /// Runs the event loop long enough for any late ticket to arrive.
    static void settle(std::chrono::milliseconds time = 200ms)
    {
        // The condition never holds, so this runs for the whole time. To show that no ticket
        // comes, the time must be longer than the delay given to makeTickets: 200 ms against 50 ms
        // by default.
        waitUntil([] { return false; }, time);
    }

    std::optional<QString> storedKeys()
    {
        return preferences.store().getString(ReportedErrorKeys::kPreferenceKey);
    }

    std::shared_ptr<SupportDataSource> support
        = std::make_shared<SupportDataSource>(std::make_shared<ApiClient>(client, context));
};

// The second failure comes at 250 ms and the count is taken at 500 ms. A wait that ran from the
// first failure would have ended at 400 ms; restarted, it would end at 650 ms, and the third
// failure puts it off to about 900 ms.
TEST_F(AutoErrorTicketsTest, ABurstGoesOutAsOneTicketAfterTheLastFailureIsQuiet)
{
    const auto tickets = makeTickets(400ms);
    tickets->report(failedCall(u"/projects"_s));
    settle(250ms);
    tickets->report(failedCall(u"/clients"_s));
    settle(250ms);
    EXPECT_EQ(ticketsSent(), 0) << "each failure restarts the wait";
    tickets->report(failedCall(u"/quotes"_s));

    ASSERT_TRUE(waitUntil([&] { return ticketsSent() == 1; }));
    EXPECT_EQ(field(0, u"subject"_s), "[Auto] 3 errors detected");
    EXPECT_EQ(Json::parse(field(0, u"app_context"_s).toStdString())["error_count"], 3);
    settle();
    EXPECT_EQ(ticketsSent(), 1);
}

TEST_F(AutoErrorTicketsTest, ManagerEventsReachTheTickets)
{
    const auto tickets = makeTickets();
    // Goes through the registration done in makeTickets, where the other tests mostly call
    // report() directly.
    context.unexpectedErrors->notify(failedCall(u"/projects"_s));
    ASSERT_TRUE(waitUntil([&] { return ticketsSent() == 1; }));
    EXPECT_EQ(field(0, u"subject"_s), "[Auto] GET /projects → 500");
}

struct SkipCase {
    const char *name;
    int status;
};

class AutoErrorTicketsInfrastructure : public AutoErrorTicketsTest,
                                       public testing::WithParamInterface<SkipCase> { };

TEST_P(AutoErrorTicketsInfrastructure, AreNeverReported)
{
    const auto tickets = makeTickets();
    tickets->report(failedCall(u"/projects"_s, GetParam().status));
    settle();
    EXPECT_EQ(ticketsSent(), 0);
    // A skipped status leaves no key behind either.
    EXPECT_EQ(storedKeys(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Statuses, AutoErrorTicketsInfrastructure,
    testing::Values(SkipCase { "badGateway", 502 }, SkipCase { "unavailable", 503 },
        SkipCase { "gatewayTimeout", 504 }, SkipCase { "originDown", 521 },
        SkipCase { "originTimeout", 522 }, SkipCase { "originUnreachable", 523 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AutoErrorTicketsTest, TheSameFailureIsReportedOnceADayAcrossRestarts)
{
    {
        const auto tickets = makeTickets();
        tickets->report(failedCall(u"/projects"_s));
        // The repeat is dropped within the batch: the subject is that of a single failure, not "2
        // errors detected".
        tickets->report(failedCall(u"/projects"_s));
        ASSERT_TRUE(waitUntil([&] { return ticketsSent() == 1; }));
        EXPECT_EQ(field(0, u"subject"_s), "[Auto] GET /projects → 500");
    }
    // After 23 hours the key still holds, though the server refused the ticket. The two hours
    // added further down make it 25, past the limit of a day.
    clock->advance(23 * 3600 * 1000);
    {
        const auto restarted = makeTickets();
        restarted->report(failedCall(u"/projects"_s));
        settle();
        EXPECT_EQ(ticketsSent(), 1) << "remembered through the preferences";
    }
    clock->advance(2 * 3600 * 1000);
    const auto nextDay = makeTickets();
    nextDay->report(failedCall(u"/projects"_s));
    EXPECT_TRUE(waitUntil([&] { return ticketsSent() == 2; }));
}

TEST_F(AutoErrorTicketsTest, PersistingAKeyStampsItAndDropsStaleOrBrokenOnes)
{
    // Seen from 10:00 on 1 March, /old is 49 hours old and goes, /recent is 23 hours old and
    // stays, and /broken has no readable time and goes.
    preferences.store().setString(ReportedErrorKeys::kPreferenceKey,
        QString::fromStdString(Json { { "GET:/old:500", "2026-02-27T09:00:00.000" },
            { "GET:/recent:500", "2026-02-28T11:00:00.000" },
            { "GET:/broken:500",
                "yesterday" } }.dump()));
    const auto tickets = makeTickets();
    tickets->report(failedCall(u"/recent"_s));
    tickets->report(failedCall(u"/new"_s, 501));

    // Read without waiting for a ticket: the key is stored when the failure is reported, not when
    // the ticket is sent. /recent keeps its old time, so reporting it again does not lengthen its
    // day.
    EXPECT_EQ(Json::parse(storedKeys().value().toStdString()),
        (Json { { "GET:/recent:500", "2026-02-28T11:00:00.000" },
            { "GET:/new:501", "2026-03-01T10:00:00.000" } }));
}

struct KeysCase {
    const char *name;
    const char *stored;
    bool reported; // whether GET:/projects:500 is reported again
};

class AutoErrorTicketsStoredKeys : public AutoErrorTicketsTest,
                                   public testing::WithParamInterface<KeysCase> { };

// A record that can't be read counts as empty: the failure is reported, and a readable record
// takes its place.
TEST_P(AutoErrorTicketsStoredKeys, AreHonouredOnlyWhileFreshAndReadable)
{
    preferences.store().setString(
        ReportedErrorKeys::kPreferenceKey, QString::fromUtf8(GetParam().stored));
    const auto tickets = makeTickets();
    tickets->report(failedCall(u"/projects"_s));
    settle();
    EXPECT_EQ(ticketsSent(), GetParam().reported ? 1 : 0);
    if (GetParam().reported) {
        EXPECT_TRUE(Json::parse(storedKeys().value().toStdString()).contains("GET:/projects:500"))
            << "the reported failure is remembered, whatever the record held before";
    }
}

// The limit is tested closely: 09:59:59 on the day before is 24 hours and one second old, and is
// reported again.
INSTANTIATE_TEST_SUITE_P(Stored, AutoErrorTicketsStoredKeys,
    testing::Values(
        KeysCase { "fresh", R"({"GET:/projects:500":"2026-03-01T09:00:00.000"})", false },
        KeysCase { "olderThanADay", R"({"GET:/projects:500":"2026-02-28T09:59:59.000"})", true },
        KeysCase { "notJson", "{", true },
        KeysCase { "notAnObject", R"(["GET:/projects:500"])", true },
        KeysCase { "timeNotText", R"({"GET:/projects:500":1})", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AutoErrorTicketsTest, StoppingDropsTheWaitingFailures)
{
    const auto tickets = makeTickets();
    tickets->report(failedCall(u"/projects"_s));
    // Called well within the 50 ms wait, so the failure has not been sent yet; settle() then
    // outlasts that wait.
    tickets->stop();
    settle();
    EXPECT_EQ(ticketsSent(), 0);
}

TEST_F(AutoErrorTicketsTest, EventsAfterTheOwnerIsGoneAreDropped)
{
    // The tickets object is destroyed at once, while the manager it registered with lives on in
    // `context` and is notified next.
    makeTickets().reset();
    context.unexpectedErrors->notify(failedCall(u"/projects"_s)); // must not reach freed memory
    settle();
    EXPECT_EQ(ticketsSent(), 0);
}

} // namespace
