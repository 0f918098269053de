/*
 * Checks how LocationTrackingDataSource sends positions and reads the team's positions, using a
 * scripted HTTP server. Tests for sending script a POST reply and look at the recorded body, while
 * tests for reading feed rows or whole replies to getTeamLocations(). One bad row must fail the
 * entire list, and neither the failure text nor the log may reveal a latitude.
 */
#include "data/datasources/team/location_tracking_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/utils/captured_log.h"
#include "../datasource_probe.h"

using namespace Qt::StringLiterals;
using dstest::bodyKeys;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

class LocationTest : public nettest::SharedClientTest {
protected:
    // Wraps the rows in the "data" envelope and fetches them at once. A read failure passes
    // through to the caller as an exception, which the bad row test relies on.
    QList<TeamMemberLocation> teamWith(const Json &rows)
    {
        server.script(
            "GET", u"/api/v1/locations/team"_s, ScriptedReply::json(200, { { "data", rows } }));
        return awaitTask(locations.getTeamLocations());
    }

    LocationTrackingDataSource locations { std::make_shared<ApiClient>(client, context) };
};

TEST_F(LocationTest, APositionWithoutHeadingSendsFourNumbers)
{
    // Scripted once, although two updates are sent below; both have to be answered by it.
    server.script("POST", u"/api/v1/locations/update"_s, ScriptedReply::json(200, Json::object()));
    // The speed of 0 must still be sent, since zero is a real reading. Only the heading, which is
    // not given, is left out of the body.
    awaitTask(locations.updateLocation({ -23.561414123456789, -46.655881987654321, 5, 0 }));
    EXPECT_EQ(bodyKeys(server.requests().first()),
        (std::vector<std::string> { "latitude", "longitude", "accuracy", "speed" }));
    // The comparison is exact, so rounding the degrees to fewer digits while writing the body
    // would fail here.
    EXPECT_EQ(server.requests().first().json()["latitude"].get<double>(), -23.561414123456789)
        << "degrees go at full precision";

    awaitTask(locations.updateLocation({ 1, 2, 3, 4, 270.5 }));
    EXPECT_EQ(bodyKeys(server.requests().last()),
        (std::vector<std::string> { "latitude", "longitude", "accuracy", "speed", "heading" }));
}

TEST_F(LocationTest, StoppingSendsNoBody)
{
    server.script(
        "POST", u"/api/v1/locations/stop-sharing"_s, ScriptedReply::json(200, Json::object()));
    awaitTask(locations.stopSharing());
    EXPECT_TRUE(server.requests().first().body.isEmpty());
}

TEST_F(LocationTest, RowsKeepTheirOrderAndReadIntegerUserIdsAsText)
{
    // The first row has a numeric user id, which must read as "17". The second has no position and
    // has nulls for user and accuracy, none of which may reject it.
    const auto team = teamWith(Json::parse(R"([
        {"user_id":17,"latitude":1.5,"source":"activity_checkin","user":{"name":"Ann"}},
        {"user_id":"u2","user":null,"accuracy":null,"is_sharing":true}])"));
    ASSERT_EQ(team.size(), 2);
    EXPECT_EQ(team[0].userId, u"17"_s);
    EXPECT_EQ(team[0].name, u"Ann"_s);
    EXPECT_TRUE(team[0].isFromActivityCheckIn());
    EXPECT_EQ(team[1].userId, u"u2"_s);
    EXPECT_FALSE(team[1].isFromActivityCheckIn());
}

// The name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
struct BadRowCase {
    const char *name;
    const char *rows;
};

class TeamBadRow : public LocationTest, public testing::WithParamInterface<BadRowCase> { };

TEST_P(TeamBadRow, FailsTheWholeListAndLogsTheRowOnlyAtDebugLevel)
{
    // Capturing has to start before the fetch, because the lines are written while the rows are
    // read.
    CapturedLog log("default");
    try {
        teamWith(Json::parse(GetParam().rows));
        FAIL() << "a partial list was given";
    } catch (const JsonReadError &failure) {
        EXPECT_FALSE(QString::fromUtf8(failure.what()).contains(u"-23.5614"_s))
            << "the failure text carries a position";
    }
#ifndef NDEBUG
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].startsWith(u"❌ Error parsing team location: "_s));
    EXPECT_TRUE(log.lines()[1].startsWith(u"📍 Raw data: "_s));
    EXPECT_FALSE(log.lines()[1].contains(u"-23.5614"_s)) << "the log carries a position";
#else
    EXPECT_TRUE(log.lines().isEmpty());
#endif
}

// Each case carries -23.5614, the text searched for in failures and logs. In noUserId a good row
// comes first, so returning just the readable rows would be noticed.
INSTANTIATE_TEST_SUITE_P(Rows, TeamBadRow,
    testing::Values(BadRowCase { "noUserId", R"([{"user_id":"u1"},{"latitude":-23.5614}])" },
        BadRowCase { "accuracyAsText", R"([{"user_id":"u1","latitude":-23.5614,"accuracy":"5"}])" },
        BadRowCase { "userIdAReal", R"([{"user_id":1.5,"latitude":-23.5614}])" },
        BadRowCase { "rowNotAnObject", R"(["-23.5614"])" },
        BadRowCase {
            "locatedAtNotADate", R"([{"user_id":"u","located_at":"soon","latitude":-23.5614}])" }),
    [](const auto &info) { return std::string(info.param.name); });

struct TeamReplyCase {
    const char *name;
    const char *reply;
};

class TeamReplyShape : public LocationTest, public testing::WithParamInterface<TeamReplyCase> { };

TEST_P(TeamReplyShape, WithoutAListIsATypeFailure)
{
    // Sent as raw bytes so that a case can replace the whole reply, including the bare list that
    // has no envelope.
    server.script("GET", u"/api/v1/locations/team"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    EXPECT_THROW(awaitTask(locations.getTeamLocations()), JsonTypeError);
}

// Unlike an empty list, a missing or null "data" is a failure here, and a list nested under
// "items" is not searched for.
INSTANTIATE_TEST_SUITE_P(Replies, TeamReplyShape,
    testing::Values(TeamReplyCase { "noData", "{}" },
        TeamReplyCase { "nullData", R"({"data":null})" },
        TeamReplyCase { "dataObject", R"({"data":{"items":[]}})" },
        TeamReplyCase { "bareList", "[]" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LocationTest, ARefusedPositionIsTyped)
{
    server.script("POST", u"/api/v1/locations/update"_s, ScriptedReply::json(429, Json::object()));
    EXPECT_THROW(awaitTask(locations.updateLocation({})), AppException);
}

} // namespace
