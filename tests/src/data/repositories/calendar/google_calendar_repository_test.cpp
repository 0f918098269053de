/*
 * Runs the Google calendar repository against a scripted server and checks both directions: the
 * request a call sends, and what becomes of the reply. Request shapes are driven twice, through a
 * repository with company c7 and through one with no company, so a single row states what the
 * company id adds to the query or the body. The reply tests script an answer first, then await the
 * call and look at the returned value or at the type of the exception. Both repositories share one
 * client, so the server logs their requests in the order in which the calls are awaited.
 */
#include "data/repositories/calendar/google_calendar_repository.h"

#include "core/utils/json/json_failures.h"
#include "data/models/calendar/google_calendar.h"
#include "data/models/calendar/google_calendar_event.h"

#include "../../../core/network/network_fixture.h"
#include "../../datasources/datasource_probe.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace googlecalendarrepositorytest {

// Holds the two repositories that differ only in their company, and the helper that scripts
// replies below the API's base path.
class GoogleCalendarRepositoryTest : public nettest::SharedClientTest {
protected:
    // The base fixture is constructed before these members, so its client can be used in their
    // initialisers.
    GoogleCalendarRepository withCompany { client, u"c7"_s };
    GoogleCalendarRepository withoutCompany { client, std::nullopt };

    // Takes the path without its base: "/google-calendar/status" is scripted as
    // "/api/v1/google-calendar/status".
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }
};

// Turns a task of any result type into a plain Task<>, so that operations returning different
// things fit the one call type of a table row. The task is taken by value and so lives in this
// coroutine's frame until it finishes. A call that throws before sending anything is also
// swallowed here; it shows up as a wrong request count in the test.
template <typename T> QCoro::Task<> ignoring(QCoro::Task<T> task)
{
    try {
        // Awaiting inside the try matters: a failure of the task is rethrown at this point. The
        // move is needed because a QCoro task cannot be copied.
        co_await std::move(task);
    } catch (const std::exception &) {
        // Only the request matters here.
        co_return;
    }
}

// One operation with its expected request for both repositories. The name also becomes part of the
// test's name, so it has to be unique within the suite and made of letters, digits or underscores.
struct ShapeCase {
    const char *name;
    testsupport::CaseCall<QCoro::Task<>(GoogleCalendarRepository &)> call;
    QByteArray method;
    QString path;
    QString query; // decoded, with company c7
    Json body; // null: no body; with company c7
    QString queryWithoutCompany;
    Json bodyWithoutCompany;
};

// GoogleTest finds this overload through the namespace of the argument, so it has to stay beside
// the type. Failures then show the row's name instead of a dump of its bytes.
void PrintTo(const ShapeCase &value, std::ostream *out)
{
    *out << value.name;
}

class GoogleCalendarRequestShape : public GoogleCalendarRepositoryTest,
                                   public testing::WithParamInterface<ShapeCase> { };

TEST_P(GoogleCalendarRequestShape, NamesTheCompanyOnlyWhenSet)
{
    const ShapeCase &c = GetParam();
    // The same reply serves every operation, whether or not it can read an empty data object; the
    // rows wrap their calls in ignoring() for that reason.
    dstest::answerEverything(server, { { "data", Json::object() } });
    // The order of these two awaits fixes the indexes below: request 0 carries the company,
    // request 1 does not.
    awaitTask(c.call(withCompany));
    awaitTask(c.call(withoutCompany));

    const auto &requests = server.requests();
    // An assertion that ends the test, because the loop indexes two entries.
    ASSERT_EQ(requests.size(), 2);
    const std::pair<QString, Json> expected[] { { c.query, c.body },
        { c.queryWithoutCompany, c.bodyWithoutCompany } };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "with company" : "without company");
        EXPECT_EQ(requests[i].method, c.method);
        EXPECT_EQ(requests[i].path, u"/api/v1"_s + c.path);
        EXPECT_EQ(dstest::decodedQuery(requests[i]), expected[i].first);
        // A null expectation stands for an absent body and is settled here; the comparison below
        // would instead look for the text "null".
        if (expected[i].second.is_null()) {
            EXPECT_TRUE(requests[i].body.isEmpty());
            continue;
        }
        // Compared as text: the key order matters.
        EXPECT_EQ(requests[i].json().dump(), expected[i].second.dump());
    }
}

// The company travels in the query of the GET rows and in the body of the PUT and DELETE rows. Its
// place counts as well: last in the queries and the PUT bodies, but before remove_events when
// disconnecting. Without a company the key is left out, not sent as null.
INSTANTIATE_TEST_SUITE_P(Operations, GoogleCalendarRequestShape,
    testing::Values(
        ShapeCase { "status", [](GoogleCalendarRepository &r) { return ignoring(r.getStatus()); },
            "GET", u"/google-calendar/status"_s, u"company_id=c7"_s, nullptr, u""_s, nullptr },
        ShapeCase { "calendars",
            [](GoogleCalendarRepository &r) { return ignoring(r.listAllCalendars()); }, "GET",
            u"/google-calendar/calendars"_s, u"company_id=c7"_s, nullptr, u""_s, nullptr },
        ShapeCase { "events",
            [](GoogleCalendarRepository &r) {
                return ignoring(r.getEvents(u"2024-05-01"_s, u"2024-05-31"_s));
            },
            "GET", u"/google-calendar/events"_s,
            u"start_date=2024-05-01&end_date=2024-05-31&company_id=c7"_s, nullptr,
            u"start_date=2024-05-01&end_date=2024-05-31"_s, nullptr },
        ShapeCase { "authUrlWithRedirect",
            [](GoogleCalendarRepository &r) {
                return ignoring(r.getAuthUrl(u"torvanel://gcal-callback"_s));
            },
            "GET", u"/google-calendar/auth-url"_s,
            u"redirect_after=torvanel://gcal-callback&company_id=c7"_s, nullptr,
            u"redirect_after=torvanel://gcal-callback"_s, nullptr },
        ShapeCase { "authUrl", [](GoogleCalendarRepository &r) { return ignoring(r.getAuthUrl()); },
            "GET", u"/google-calendar/auth-url"_s, u"company_id=c7"_s, nullptr, u""_s, nullptr },
        ShapeCase { "selectedCalendars",
            [](GoogleCalendarRepository &r) {
                // Two plain strings in braces become a JSON array. Only a list whose elements are
                // all pairs starting with a string becomes an object, as the surrounding body
                // does.
                return ignoring(r.updateSelectedCalendars(u"g1"_s, { u"primary"_s, u"team@x"_s }));
            },
            "PUT", u"/google-calendar/calendars"_s, u""_s,
            { { "account_id", "g1" }, { "calendars", { "primary", "team@x" } },
                { "company_id", "c7" } },
            u""_s, { { "account_id", "g1" }, { "calendars", { "primary", "team@x" } } } },
        ShapeCase { "syncSettingsMinimal",
            [](GoogleCalendarRepository &r) {
                // A missing calendar id is still written, as an explicit null, whereas the
                // optional settings not given here leave no key at all.
                return ignoring(r.updateSyncSettings(u"g1"_s, false, std::nullopt));
            },
            "PUT", u"/google-calendar/sync-settings"_s, u""_s,
            { { "account_id", "g1" }, { "sync_to_google", false }, { "sync_calendar_id", nullptr },
                { "company_id", "c7" } },
            u""_s,
            { { "account_id", "g1" }, { "sync_to_google", false },
                { "sync_calendar_id", nullptr } } },
        ShapeCase { "syncSettingsClearingTheViewers",
            [](GoogleCalendarRepository &r) {
                // With no list given, the clearing flag sends visible_to_user_ids as null, which
                // differs from the row above, where the key is absent.
                return ignoring(r.updateSyncSettings(u"g1"_s, true, u"primary"_s,
                    { .syncScope = u"assigned"_s, .clearVisibleToUserIds = true }));
            },
            "PUT", u"/google-calendar/sync-settings"_s, u""_s,
            { { "account_id", "g1" }, { "sync_to_google", true }, { "sync_calendar_id", "primary" },
                { "sync_scope", "assigned" }, { "visible_to_user_ids", nullptr },
                { "company_id", "c7" } },
            u""_s,
            { { "account_id", "g1" }, { "sync_to_google", true }, { "sync_calendar_id", "primary" },
                { "sync_scope", "assigned" }, { "visible_to_user_ids", nullptr } } },
        ShapeCase { "syncSettingsAListWinsOverClearing",
            [](GoogleCalendarRepository &r) {
                // Given both a list and the clearing flag, the body carries [3, 9] and not null.
                // visible_to_team is sent as false, so false is kept apart from not set.
                return ignoring(r.updateSyncSettings(u"g1"_s, true, u"primary"_s,
                    { .eventVisibility = u"private"_s,
                        .visibleToTeam = false,
                        .visibleToUserIds = QList<qint64> { 3, 9 },
                        .clearVisibleToUserIds = true }));
            },
            "PUT", u"/google-calendar/sync-settings"_s, u""_s,
            { { "account_id", "g1" }, { "sync_to_google", true }, { "sync_calendar_id", "primary" },
                { "event_visibility", "private" }, { "visible_to_team", false },
                { "visible_to_user_ids", { 3, 9 } }, { "company_id", "c7" } },
            u""_s,
            { { "account_id", "g1" }, { "sync_to_google", true }, { "sync_calendar_id", "primary" },
                { "event_visibility", "private" }, { "visible_to_team", false },
                { "visible_to_user_ids", { 3, 9 } } } },
        ShapeCase { "disconnectTheCompany",
            [](GoogleCalendarRepository &r) { return ignoring(r.disconnect()); }, "DELETE",
            u"/google-calendar/disconnect"_s, u""_s,
            { { "company_id", "c7" }, { "remove_events", false } }, u""_s,
            { { "remove_events", false } } },
        ShapeCase { "disconnectAnAccount",
            [](GoogleCalendarRepository &r) { return ignoring(r.disconnect(u"g1"_s, true)); },
            "DELETE", u"/google-calendar/disconnect"_s, u""_s,
            { { "account_id", "g1" }, { "company_id", "c7" }, { "remove_events", true } }, u""_s,
            { { "account_id", "g1" }, { "remove_events", true } } }),
    [](const auto &info) { return std::string(info.param.name); });

// A status reply and what must be read from it. With accounts at -1 the test ends after the
// exception check, so connected is not compared in those rows.
struct StatusReply {
    const char *name;
    Json body;
    qsizetype accounts; // -1: a type failure
    bool connected;
};

void PrintTo(const StatusReply &value, std::ostream *out)
{
    *out << value.name;
}

class GoogleStatusReply : public GoogleCalendarRepositoryTest,
                          public testing::WithParamInterface<StatusReply> { };

// The status is read from "data" when that is an object and from the body itself when "data" is
// missing or null; a list in either place is a read failure.
TEST_P(GoogleStatusReply, ReadsDataOrTheBody)
{
    answer("GET", u"/google-calendar/status"_s, 200, GetParam().body);
    if (GetParam().accounts < 0) {
        EXPECT_THROW(awaitTask(withCompany.getStatus()), JsonReadError);
        return;
    }
    const GoogleCalendarStatus status = awaitTask(withCompany.getStatus());
    EXPECT_EQ(status.accounts.size(), GetParam().accounts);
    EXPECT_EQ(status.connected, GetParam().connected);
}

// Already an object, so { kAccount } in the rows below is a list of one account, while the bare
// kAccount of "accountsAnObject" is the wrong shape.
const Json kAccount { { "id", "g1" }, { "email", "shop@gmail.com" } };

// Flags are not treated alike: "connected" given as the text "true" reads as false without
// failing, but an account whose sync_to_google is "yes" fails the whole reply.
INSTANTIATE_TEST_SUITE_P(Replies, GoogleStatusReply,
    testing::Values(
        StatusReply { "inData",
            { { "data", { { "connected", true }, { "accounts", { kAccount } } } } }, 1, true },
        StatusReply {
            "inTheBody", { { "connected", true }, { "accounts", { kAccount } } }, 1, true },
        StatusReply { "nullData", { { "data", nullptr }, { "connected", true } }, 0, true },
        StatusReply { "connectedAsText", { { "data", { { "connected", "true" } } } }, 0, false },
        StatusReply { "dataAList", { { "data", Json::array() } }, -1, false },
        StatusReply { "accountsAnObject", { { "accounts", kAccount } }, -1, false },
        StatusReply { "accountWithTextFlag",
            { { "accounts", { { { "id", "g1" }, { "sync_to_google", "yes" } } } } }, -1, false },
        StatusReply { "bodyAList", Json::array({ kAccount }), -1, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Fields are left out of the replies on purpose: e1 has no title, e2 no status, and the calendar
// neither a summary nor a colour.
TEST_F(GoogleCalendarRepositoryTest, EventsAndCalendarsAreReadWithTheirDefaults)
{
    answer("GET", u"/google-calendar/events"_s, 200,
        { { "data",
            { { "events",
                { { { "id", "e1" }, { "start", "2024-05-01" }, { "all_day", true } },
                    { { "id", "e2" }, { "title", "Visit" } } } } } } });
    // The accounts stand at the top of this body, while the events above are wrapped in "data".
    answer("GET", u"/google-calendar/calendars"_s, 200,
        { { "accounts",
            { { { "account_id", "g1" },
                { "calendars", { { { "id", "primary" }, { "primary", true } } } },
                { "selected", { "primary" } } } } } });

    const auto events = awaitTask(withCompany.getEvents(u"2024-05-01"_s, u"2024-05-31"_s));
    const auto accounts = awaitTask(withCompany.listAllCalendars());

    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].title, u"(No title)"_s);
    EXPECT_EQ(events[1].status, u"confirmed"_s);
    ASSERT_EQ(accounts.size(), 1);
    ASSERT_EQ(accounts[0].calendars.size(), 1);
    EXPECT_EQ(accounts[0].calendars[0].backgroundColor, u"#4285f4"_s);
    // A missing summary gets no placeholder, unlike an event's title. Qt compares null and empty
    // strings as equal, so either would pass.
    EXPECT_EQ(accounts[0].calendars[0].summary, u""_s);
    EXPECT_EQ(accounts[0].selected, QStringList { u"primary"_s });
}

// A reply and whether reading it must fail; rows with fails set to false have to be read without
// any exception.
struct ReadFailure {
    const char *name;
    QString path;
    Json body;
    testsupport::CaseCall<QCoro::Task<>(GoogleCalendarRepository &)> call;
    bool fails;
};

void PrintTo(const ReadFailure &value, std::ostream *out)
{
    *out << value.name;
}

// Discards the result as ignoring() does but lets exceptions through, since they are what this
// suite checks.
template <typename T> QCoro::Task<> dropping(QCoro::Task<T> task)
{
    co_await std::move(task);
}

class GoogleReplyShape : public GoogleCalendarRepositoryTest,
                         public testing::WithParamInterface<ReadFailure> { };

// Missing content and wrong content are told apart: events with null data, or with no list in it,
// are read, while a list in place of the data object throws.
TEST_P(GoogleReplyShape, FailsOnlyOnTheWrongShape)
{
    answer("GET", GetParam().path, 200, GetParam().body);
    if (GetParam().fails)
        EXPECT_THROW(awaitTask(GetParam().call(withCompany)), JsonReadError);
    else
        EXPECT_NO_THROW(awaitTask(GetParam().call(withCompany)));
}

// The dates do not influence the outcome, as the reply is scripted by method and path alone.
QCoro::Task<> events(GoogleCalendarRepository &r)
{
    return dropping(r.getEvents(u"2024-05-01"_s, u"2024-05-02"_s));
}

QCoro::Task<> authUrl(GoogleCalendarRepository &r)
{
    return dropping(r.getAuthUrl());
}

// The auth URL has no fallback: it must be text under "data", so a url at the top of the body
// fails, and so does the number 5.
INSTANTIATE_TEST_SUITE_P(Replies, GoogleReplyShape,
    testing::Values(ReadFailure { "eventsNullData", u"/google-calendar/events"_s,
                        { { "data", nullptr } }, events, false },
        ReadFailure { "eventsWithoutList", u"/google-calendar/events"_s,
            { { "data", Json::object() } }, events, false },
        ReadFailure { "eventsDataAList", u"/google-calendar/events"_s,
            { { "data", Json::array() } }, events, true },
        ReadFailure { "eventNotAnObject", u"/google-calendar/events"_s,
            { { "data", { { "events", { "e1" } } } } }, events, true },
        ReadFailure { "urlInData", u"/google-calendar/auth-url"_s,
            { { "data", { { "url", "https://accounts.google.com/o" } } } }, authUrl, false },
        ReadFailure { "urlMissing", u"/google-calendar/auth-url"_s,
            { { "url", "https://accounts.google.com/o" } }, authUrl, true },
        ReadFailure { "urlNotText", u"/google-calendar/auth-url"_s,
            { { "data", { { "url", 5 } } } }, authUrl, true }),
    [](const auto &info) { return std::string(info.param.name); });

// A refused request surfaces as http::Failure and not as a read error, and the reply to a settings
// update is handed back whole, as JSON.
TEST_F(GoogleCalendarRepositoryTest, TransportFailuresAndSettingsRepliesPassUnchanged)
{
    answer("DELETE", u"/google-calendar/disconnect"_s, 403, { { "message", "no" } });
    EXPECT_THROW(awaitTask(withCompany.disconnect()), http::Failure);

    answer("PUT", u"/google-calendar/sync-settings"_s, 200, { { "success", true } });
    // The parentheses around the expected value keep the comma inside its braces from splitting
    // the macro's arguments.
    EXPECT_EQ(awaitTask(withCompany.updateSyncSettings(u"g1"_s, false, std::nullopt)),
        (Json { { "success", true } }));

    // Scripted once the previous update has had its answer, so the next one meets the list. Even
    // with status 200, a body that is not an object is a read failure.
    answer("PUT", u"/google-calendar/sync-settings"_s, 200, Json::array());
    EXPECT_THROW(
        awaitTask(withCompany.updateSyncSettings(u"g1"_s, false, std::nullopt)), JsonReadError);
}

} // namespace googlecalendarrepositorytest
