#include "core/services/session_tracking_service.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/app_info.h"

#include "../network/network_fixture.h"

#include "http/failure.h"

#include "support/case_call.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

namespace {

const auto kOpened = ScriptedReply::json(200, { { "data", { { "session_id", "s1" } } } });

class SessionTrackingTest : public nettest::SharedClientTest {
protected:
    SessionTrackingTest()
    {
        server.script("POST", u"/api/v1/sessions/*"_s, ScriptedReply::json(200, {}));
    }

    qsizetype sent(const QString &path) const
    {
        return std::ranges::count_if(
            server.requests(), [&](const auto &request) { return request.path == path; });
    }

    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    std::shared_ptr<AppInfo> appInfo = std::make_shared<AppInfo>();
    SessionTrackingService service { api, appInfo,
        { .heartbeatInterval = 50ms, .endLimit = 200ms } };
};

struct StartReplyCase {
    const char *name;
    nlohmann::ordered_json reply;
    std::optional<QString> sessionId; // empty: the service stays inactive
};

class SessionStartReply : public SessionTrackingTest,
                          public testing::WithParamInterface<StartReplyCase> { };

TEST_P(SessionStartReply, OpensTheSessionTheReplyNames)
{
    server.script("POST", u"/api/v1/sessions/start"_s, ScriptedReply::json(200, GetParam().reply));
    awaitTask(service.startSession());

    EXPECT_EQ(service.sessionId(), GetParam().sessionId);
    EXPECT_EQ(service.isActive(), GetParam().sessionId.has_value());
    EXPECT_EQ(service.isHeartbeatRunning(), GetParam().sessionId.has_value());
}

INSTANTIATE_TEST_SUITE_P(Replies, SessionStartReply,
    testing::Values(
        StartReplyCase { "idInData", { { "data", { { "session_id", "s1" } } } }, u"s1"_s },
        StartReplyCase { "idAtTopLevel", { { "session_id", "s2" } }, u"s2"_s },
        StartReplyCase { "noId", { { "data", { { "id", "s3" } } } }, std::nullopt },
        StartReplyCase { "idNotText", { { "session_id", 7 } }, std::nullopt },
        StartReplyCase { "replyNotObject", nlohmann::ordered_json::array(), std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SessionTrackingTest, StartSendsThePlatformAndNullsForWhatItCannotTell)
{
    server.script("POST", u"/api/v1/sessions/start"_s, kOpened);
    awaitTask(service.startSession());

    const nlohmann::ordered_json body = server.requests().first().json();
    EXPECT_EQ(body["platform"], "windows");
    EXPECT_TRUE(body.contains("device_name"));
    EXPECT_TRUE(body["app_version"].is_null()) << body.dump();
}

TEST_F(SessionTrackingTest, StartSendsTheVersionReadAfterTheServiceWasMade)
{
    appInfo->version = u"3.1.4"_s;
    server.script("POST", u"/api/v1/sessions/start"_s, kOpened);
    awaitTask(service.startSession());

    EXPECT_EQ(server.requests().first().json()["app_version"], "3.1.4");
}

TEST_F(SessionTrackingTest, StartsWhileOneIsOnItsWayJoinIt)
{
    server.script("POST", u"/api/v1/sessions/start"_s, kOpened.withDelay(100));
    auto first = service.startSession();
    auto second = service.startSession();
    awaitTask(std::move(first));
    awaitTask(std::move(second));
    awaitTask(service.startSession()); // already active: nothing sent

    EXPECT_EQ(sent(u"/api/v1/sessions/start"_s), 1);
    EXPECT_TRUE(service.isActive());
}

TEST_F(SessionTrackingTest, AFailedStartLeavesItInactiveAndTheNextStartTriesAgain)
{
    server.script("POST", u"/api/v1/sessions/start"_s, ScriptedReply::json(500, {}));
    server.script("POST", u"/api/v1/sessions/start"_s, kOpened);
    awaitTask(service.startSession());
    EXPECT_FALSE(service.isActive());

    awaitTask(service.startSession());
    EXPECT_EQ(service.sessionId(), u"s1"_s);
}

TEST_F(SessionTrackingTest, HeartbeatsFollowTheIntervalOnlyAfterTheStart)
{
    server.script("POST", u"/api/v1/sessions/start"_s, kOpened);
    awaitTask(service.startSession());
    EXPECT_EQ(sent(u"/api/v1/sessions/s1/heartbeat"_s), 0) << "the first beat waits an interval";

    EXPECT_TRUE(waitUntil([&] { return sent(u"/api/v1/sessions/s1/heartbeat"_s) >= 3; }));
    EXPECT_TRUE(server.requests().last().body.isEmpty());
}

struct HeartbeatFailureCase {
    const char *name;
    ScriptedReply reply;
    bool sessionKept;
};

class SessionHeartbeatFailure : public SessionTrackingTest,
                                public testing::WithParamInterface<HeartbeatFailureCase> { };

TEST_P(SessionHeartbeatFailure, OnlyAGoneSessionStopsTheHeartbeat)
{
    server.script("POST", u"/api/v1/sessions/start"_s, kOpened);
    server.script("POST", u"/api/v1/sessions/s1/heartbeat"_s, GetParam().reply);
    awaitTask(service.startSession());
    const QString beat = u"/api/v1/sessions/s1/heartbeat"_s;
    // A kept session beats again; a gone one stops.
    ASSERT_TRUE(waitUntil([&] { return !service.isActive() || sent(beat) >= 3; }));

    EXPECT_EQ(service.isActive(), GetParam().sessionKept);
    EXPECT_EQ(service.isHeartbeatRunning(), GetParam().sessionKept);
    if (GetParam().sessionKept)
        return;
    server.script(
        "POST", u"/api/v1/sessions/start"_s, ScriptedReply::json(200, { { "session_id", "s2" } }));
    awaitTask(service.startSession());
    EXPECT_EQ(service.sessionId(), u"s2"_s) << "the next start opens a new session";
}

INSTANTIATE_TEST_SUITE_P(Replies, SessionHeartbeatFailure,
    testing::Values(HeartbeatFailureCase { "notFound", ScriptedReply::json(404, {}), false },
        HeartbeatFailureCase { "serverFault", ScriptedReply::json(500, {}), true },
        HeartbeatFailureCase { "dropped", ScriptedReply::drop(), true },
        HeartbeatFailureCase { "serverSaysNotFound",
            ScriptedReply::json(410, { { "message", "Session not found" } }), false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SessionTrackingTest, EndWhileInactiveSendsNothing)
{
    awaitTask(service.endSession());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SessionTrackingTest, EndRightAfterStartEndsTheSessionTheStartOpens)
{
    server.script("POST", u"/api/v1/sessions/start"_s, kOpened.withDelay(100));
    auto start = service.startSession();
    awaitTask(service.endSession());
    awaitTask(std::move(start));

    EXPECT_EQ(sent(u"/api/v1/sessions/s1/end"_s), 1);
    EXPECT_FALSE(service.isActive());
    EXPECT_FALSE(service.isHeartbeatRunning());
}

TEST_F(SessionTrackingTest, EndGivesUpOnASlowBackendAndCountsTheSessionEnded)
{
    server.script("POST", u"/api/v1/sessions/start"_s, kOpened);
    server.script(
        "POST", u"/api/v1/sessions/s1/end"_s, ScriptedReply::json(200, {}).withDelay(3000));
    awaitTask(service.startSession());

    awaitTask(service.endSession(), 1500ms);
    EXPECT_FALSE(service.isActive());
    EXPECT_EQ(service.sessionId(), std::nullopt);
}

struct GoneCase {
    const char *name;
    testsupport::CaseCall<std::exception_ptr()> failure;
    bool gone;
};

class SessionGoneTest : public testing::TestWithParam<GoneCase> { };

TEST_P(SessionGoneTest, OnlyTheBackendsAnswerSaysTheSessionIsGone)
{
    EXPECT_EQ(isSessionGoneFailure(GetParam().failure()), GetParam().gone);
}

http::Failure answered(int status, const nlohmann::ordered_json &body)
{
    http::Response response;
    response.statusCode = status;
    response.data = body;
    return http::Failure(
        http::FailureKind::BadResponse, u"status %1"_s.arg(status), {}, std::move(response));
}

INSTANTIATE_TEST_SUITE_P(Failures, SessionGoneTest,
    testing::Values(GoneCase { "offlineNameLookup",
                        [] {
                            return std::make_exception_ptr(
                                http::Failure(http::FailureKind::ConnectionError,
                                    u"Host api.example.com not found"_s, {}));
                        },
                        false },
        GoneCase { "answered404",
            [] { return std::make_exception_ptr(answered(404, nlohmann::ordered_json::object())); },
            true },
        GoneCase { "serverMessageNotFound",
            [] {
                return std::make_exception_ptr(
                    answered(400, { { "message", "session not found" } }));
            },
            true },
        GoneCase { "otherServerFault",
            [] {
                return std::make_exception_ptr(answered(500, { { "message", "Server Error" } }));
            },
            false },
        GoneCase {
            "typedNotFound", [] { return std::make_exception_ptr(NotFoundException()); }, true },
        GoneCase { "typedWithoutStatus",
            [] { return std::make_exception_ptr(AppException(u"Route not found"_s)); }, false },
        GoneCase { "programFault",
            [] { return std::make_exception_ptr(std::logic_error("not found")); }, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
