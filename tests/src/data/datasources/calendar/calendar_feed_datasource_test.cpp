/*
 * Checks how the link of a calendar feed is read, renewed and revoked through one path, where only
 * the HTTP method tells the operations apart. Each test scripts the replies first, then awaits the
 * calls and looks at the link, the exception or the recorded requests. A body of the wrong shape
 * gives a JsonTypeError, while transport failures arrive as AppException types.
 */
#include "data/datasources/calendar/calendar_feed_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

class CalendarFeedTest : public nettest::SharedClientTest {
protected:
    CalendarFeedDataSource source { std::make_shared<ApiClient>(client, context) };
};

struct FeedCase {
    const char *name;
    const char *body;
    // An empty optional is not the same as an empty link: nullUrl expects a default
    // CalendarFeedLink and no exception.
    std::optional<CalendarFeedLink> link; // none: a type failure
};

class CalendarFeedReply : public CalendarFeedTest, public testing::WithParamInterface<FeedCase> { };

TEST_P(CalendarFeedReply, ReadsTheLinkFromTheDataObject)
{
    // Both methods get the same body, since get and regenerate must read it alike. It is sent as
    // raw bytes, exactly as the row writes it.
    for (const QByteArray method : { "GET", "POST" }) {
        server.script(method, u"/api/v1/calendar-feed"_s,
            ScriptedReply::bytes(200, GetParam().body, "application/json"));
    }
    if (!GetParam().link) {
        EXPECT_THROW(awaitTask(source.get()), JsonTypeError);
        EXPECT_THROW(awaitTask(source.regenerate()), JsonTypeError);
        return;
    }
    EXPECT_EQ(awaitTask(source.get()), *GetParam().link);
    EXPECT_EQ(awaitTask(source.regenerate()), *GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CalendarFeedReply,
    testing::Values(
        FeedCase { "both", R"({"data":{"url":"https://x/f.ics","webcal_url":"webcal://x/f.ics"}})",
            CalendarFeedLink { u"https://x/f.ics"_s, u"webcal://x/f.ics"_s } },
        FeedCase { "onlyUrl", R"({"data":{"url":"https://x/f.ics"}})",
            CalendarFeedLink { u"https://x/f.ics"_s, std::nullopt } },
        FeedCase { "nullUrl", R"({"data":{"url":null}})", CalendarFeedLink {} },
        FeedCase { "withoutData", R"({"url":"https://x/f.ics"})", std::nullopt },
        FeedCase { "urlNotText", R"({"data":{"url":5}})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalendarFeedTest, RenewingAndRevokingSendNoBody)
{
    // Creating answers 201 and revoking 204 with no content, so both must count as success.
    server.script("POST", u"/api/v1/calendar-feed"_s,
        ScriptedReply::json(201, Json::parse(R"({"data":{"url":"u"}})")));
    server.script(
        "DELETE", u"/api/v1/calendar-feed"_s, ScriptedReply::bytes(204, "", "text/plain"));
    awaitTask(source.regenerate());
    awaitTask(source.revoke());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[1].method, "DELETE");
    for (const auto &request : server.requests())
        EXPECT_TRUE(request.body.isEmpty());
}

// A 401 must become its own exception type; for a dropped connection, which has no status, any
// AppException will do.
TEST_F(CalendarFeedTest, TransportFailuresBecomeTypedFailures)
{
    server.script("DELETE", u"/api/v1/calendar-feed"_s, ScriptedReply::json(401, Json::object()));
    EXPECT_THROW(awaitTask(source.revoke()), UnauthorizedException);
    server.script("GET", u"/api/v1/calendar-feed"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(source.get()), AppException);
}

} // namespace
