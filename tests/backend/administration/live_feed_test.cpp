/*
 * Checks over HTTP what operators read from `/admin/live-feed` and `/admin/dashboard`. The tests
 * write as the fixture's `owner` and read with `operatorToken`; the admin paths answer 403 to the
 * owner. Moments come from setNow(), whose seconds count from 09:00:00Z on 2026-11-08, so
 * setNow(20) is 09:00:20. The fixture has signed up two users and made one company before a test
 * starts, and the expected lists and totals include those three events.
 */
#include "back_office_fixture.h"

using namespace Qt::StringLiterals;

namespace livefeedtest {

using backofficetest::BackOffice;
using backofficetest::Json;
using backofficetest::Reply;

class LiveFeed : public BackOffice {
protected:
    // A status other than 200 is recorded and the test goes on: ASSERT_EQ needs a function that
    // returns void. `after` is appended as given, so a caller writes it in the form the service is
    // to read.
    Json feed(const QString &after = {})
    {
        const QString path
            = after.isEmpty() ? u"/admin/live-feed"_s : u"/admin/live-feed?after="_s + after;
        const Reply reply = backend.get(path, operatorToken);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    // Keeps the feed's order, so comparing the result checks both which events came and that the
    // newest is first.
    static std::vector<std::string> typesOf(const Json &events)
    {
        std::vector<std::string> types;
        for (const Json &event : events)
            types.push_back(event["type"]);
        return types;
    }

    Reply login(const char *email)
    {
        return backend.json(
            "POST", u"/auth/login"_s, Json { { "email", email }, { "password", "secret-pass" } });
    }
};

// Each event of the service enters the feed, newest first, with an id and a moment in
// milliseconds; `after` gives those from that moment on (the client drops the ones it holds).
TEST_F(LiveFeed, TellsOfSignUpsSignInsCompaniesQuotesAndPaymentsNewestFirst)
{
    // The clock moves before each write, giving the events moments of their own to be ordered and
    // cut by.
    setNow(10);
    ASSERT_EQ(login("joao@aurora.example").status, 200);
    setNow(20);
    const Reply quote = backend.json("POST", u"/quotes"_s,
        Json { { "title", "Cozinha em carvalho" }, { "total", 12480.75 } }, owner);
    ASSERT_EQ(quote.status, 201) << quote.bytes.toStdString();
    setNow(30);
    // The payment needs this invoice's id. The invoice itself enters no event: the list below goes
    // from the payment at 40 straight to the quote at 20.
    const Reply invoice = backend.json(
        "POST", u"/invoices"_s, Json { { "total", 4200.5 }, { "status", "sent" } }, owner);
    ASSERT_EQ(invoice.status, 201) << invoice.bytes.toStdString();
    setNow(40);
    const Reply payment = backend.json("POST", u"/payments"_s,
        Json { { "invoice_id", idOf(invoice).toStdString() }, { "amount", 1500.25 },
            { "payment_method", "cash" }, { "payment_date", "2026-11-08" } },
        owner);
    ASSERT_EQ(payment.status, 201) << payment.bytes.toStdString();
    setNow(50);
    const Reply ticket = backend.json("POST", u"/support/tickets"_s,
        Json { { "subject", "Orçamento não abre no celular" } }, owner);
    ASSERT_EQ(ticket.status, 201) << ticket.bytes.toStdString();

    const Json events = feed()["events"];
    EXPECT_EQ(typesOf(events),
        (std::vector<std::string> { "admin_new_ticket", "admin_new_payment", "admin_new_quote",
            "admin_user_login", "admin_new_company", "admin_new_user", "admin_new_user" }));
    std::set<std::string> ids;
    for (const Json &event : events) {
        ids.insert(event["id"].get<std::string>());
        EXPECT_FALSE(event["type_label"].get<std::string>().empty());
        EXPECT_FALSE(event["message"].get<std::string>().empty());
    }
    EXPECT_EQ(ids.size(), events.size()) << "every event has an id of its own";
    // Index 2 is the quote, written at setNow(20).
    EXPECT_EQ(events[2]["created_at"], "2026-11-08T09:00:20.000Z");
    EXPECT_NE(events[3]["message"].get<std::string>().find("signed in"), std::string::npos);

    // The client asks with the moment of the newest event it holds, written its own way.
    EXPECT_EQ(typesOf(feed(u"2026-11-08T09:00:20.000Z"_s)["events"]),
        (std::vector<std::string> { "admin_new_ticket", "admin_new_payment", "admin_new_quote" }));
    // 09:00:41 falls between the payment at 40 and the ticket at 50, so the ticket alone is left.
    // The moment is written with an offset and without milliseconds, and must be read like the
    // other forms.
    EXPECT_EQ(typesOf(feed(u"2026-11-08T09:00:41+00:00"_s)["events"]),
        (std::vector<std::string> { "admin_new_ticket" }));
    EXPECT_TRUE(feed(u"2026-11-08T09:00:51Z"_s)["events"].empty());
    // Goes round feed(), which expects a 200.
    EXPECT_EQ(backend.get(u"/admin/live-feed?after=yesterday"_s, operatorToken).status, 422);
}

// The feed holds the newest hundred events.
TEST_F(LiveFeed, IsCutToTheNewestHundred)
{
    // With the fixture's three events the service has 107. The newest hundred are clients 104 down
    // to 5, so the fixture's three and clients 1 to 4 fall off.
    for (int n = 1; n <= 104; ++n) {
        setNow(10 + n);
        const std::string name = "Cliente " + std::to_string(n);
        ASSERT_EQ(
            backend.json("POST", u"/clients"_s, Json { { "name", name } }, owner).status, 201);
    }
    const Json events = feed()["events"];
    ASSERT_EQ(events.size(), 100U);
    EXPECT_EQ(events.front()["message"], "New client: Cliente 104");
    EXPECT_EQ(events.back()["message"], "New client: Cliente 5");
}

// Online are those whose application sent a heartbeat within five minutes; the day's
// counters are of the stand-in's day.
TEST_F(LiveFeed, CountsWhoIsOnlineByTheirHeartbeatsAndTheDaysEvents)
{
    // Starting a session is enough to be online: the heartbeat path is built here but first posted
    // after the six minutes have passed.
    const Reply started = backend.json("POST", u"/sessions/start"_s,
        Json { { "platform", "linux" }, { "app_version", "0.1.25" } }, owner);
    ASSERT_EQ(started.status, 201) << started.bytes.toStdString();
    const QString heartbeat = u"/sessions/"_s
        + QString::fromStdString(started.data()["session_id"].get<std::string>()) + u"/heartbeat"_s;
    ASSERT_EQ(
        backend.json("POST", u"/quotes"_s, Json { { "title", "Closet" } }, owner).status, 201);

    Json now = feed();
    ASSERT_EQ(now["online"]["online_now"].size(), 1U);
    EXPECT_EQ(now["online"]["online_now"][0]["email"], "joao@aurora.example");
    EXPECT_EQ(now["online"]["online_now"][0]["company_name"], "Marcenaria Aurora");
    EXPECT_EQ(now["stats"]["online_now"], 1);
    EXPECT_EQ(now["stats"]["quotes_today"], 1);
    // The started session is no event and adds nothing to this count.
    EXPECT_EQ(now["stats"]["today"], 4) << "two sign-ups, a company and a quote";

    // 362 seconds, or 09:06:02: past the five minutes for being online, but within the same day
    // and the last hour, so those counts keep their values.
    setNow(2 + 6 * 60);
    now = feed();
    EXPECT_TRUE(now["online"]["online_now"].empty()) << "six minutes without a heartbeat";
    ASSERT_EQ(now["online"]["recently_active"].size(), 1U);
    EXPECT_EQ(now["online"]["active_today"], 1);
    EXPECT_EQ(now["stats"]["online_now"], 0);
    EXPECT_EQ(now["stats"]["last_hour"], 4);

    // One heartbeat brings the same session back online without a new start.
    ASSERT_EQ(backend.json("POST", heartbeat, Json::object(), owner).status, 200);
    EXPECT_EQ(feed()["online"]["online_now"].size(), 1U);

    // Fifteen hours after 09:00 is midnight exactly, the first moment of 2026-11-09.
    setNow(15 * 3600);
    now = feed();
    EXPECT_EQ(now["stats"]["today"], 0) << "the next day";
    EXPECT_EQ(now["stats"]["quotes_today"], 0);
    EXPECT_EQ(now["stats"]["last_hour"], 0);
    EXPECT_TRUE(now["online"]["active_today_users"].empty());
    EXPECT_EQ(now["events"].size(), 4U) << "the events stay";
}

// The operators' dashboard counts the service's users, companies, clients, projects and
// quotes, the companies waiting for review and the newest users.
TEST_F(LiveFeed, DashboardCountsWhatThePageReads)
{
    ASSERT_EQ(
        backend.json("POST", u"/clients"_s, Json { { "name", "Inês Prado" } }, owner).status, 201);
    const Reply reply = backend.get(u"/admin/dashboard"_s, operatorToken);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json data = reply.data();
    // Whole objects are compared here, so a counter added to or dropped from these metrics fails
    // the test too.
    EXPECT_EQ(data["metrics"]["users"],
        (Json { { "total", 2 }, { "this_month", 2 }, { "last_month", 0 } }));
    EXPECT_EQ(data["metrics"]["companies"],
        (Json {
            { "total", 1 }, { "this_month", 1 }, { "pending_approval", 1 }, { "verified", 0 } }));
    EXPECT_EQ(data["metrics"]["clients"], (Json { { "total", 1 }, { "this_month", 1 } }));
    EXPECT_EQ(data["metrics"]["quotes"]["total"], 0);
    ASSERT_EQ(data["pending_companies"].size(), 1U);
    EXPECT_EQ(data["pending_companies"][0]["name"], "Marcenaria Aurora");
    EXPECT_FALSE(data["pending_companies"][0]["user_name"].get<std::string>().empty());
    ASSERT_EQ(data["recent_users"].size(), 2U);
    EXPECT_EQ(data["recent_users"][0]["email"], "joao@aurora.example") << "newest first";
    EXPECT_EQ(data["recent_users"][0]["company_name"], "Marcenaria Aurora");
    // The owner's token came from signing up, which does not count as a login.
    EXPECT_TRUE(data["recent_users"][0]["last_login_at"].is_null()) << "never signed in";
    EXPECT_FALSE(data["recent_users"][0]["created_at"].get<std::string>().empty());

    EXPECT_EQ(backend.get(u"/admin/dashboard"_s, owner).status, 403);
    EXPECT_EQ(backend.get(u"/admin/live-feed"_s, owner).status, 403);
}

} // namespace livefeedtest
