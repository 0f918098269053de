/*
 * Drives the maintenance mode from both ends: a 503 answer to an ordinary request begins it, and a
 * 200 from the health probe, a dismissal or the passing of ten minutes ends it. Two times are at
 * work, since the probe ticks in real time every 20 ms while the mode's age follows a clock that
 * the tests move by hand. `changes` records each switch in order, so a repeated or missing notice
 * shows up.
 */
#include "core/network/maintenance_mode_manager.h"

#include "core/utils/time/app_clock.h"
#include "network_fixture.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

namespace {

const QString kHealth = u"/api/v1/system/health"_s;

// The clock's base comes first because bases are built in the order listed, and the constructor
// passes `clock` on to the second one.
class MaintenanceModeTest : protected nettest::StillClock, public nettest::SharedClientTest {
protected:
    MaintenanceModeTest()
        : SharedClientTest(clock)
    {
        context.maintenance->setProbe(
            { .baseUrl = server.url(u"/api/v1"_s).toString(), .interval = 20ms, .timeout = 1s });
        context.maintenance->setOnMaintenanceModeChanged(
            [this](bool active) { changes.append(active); });
        server.script("GET", u"/api/v1/projects"_s, ScriptedReply::json(503, {}));
    }

    // Counts the health requests that have arrived so far; the number can still grow while the
    // probe runs.
    qsizetype probes() const
    {
        return std::ranges::count(server.requests(), kHealth, &testsupport::RecordedRequest::path);
    }

    void answerUnavailable() { send({ .method = "GET", .path = u"/projects"_s }); }

    QList<bool> changes;
};

TEST_F(MaintenanceModeTest, RepeatedUnavailableAnswersBeginTheModeOnce)
{
    server.script("GET", kHealth, ScriptedReply::json(503, {}));
    for (int i = 0; i < 10; ++i)
        answerUnavailable();
    EXPECT_TRUE(context.maintenance->isActive());
    EXPECT_EQ(changes, QList<bool> { true });
}

TEST_F(MaintenanceModeTest, OnlyAnExactOkFromTheProbeEndsTheMode)
{
    // The answers are given in the order they are scripted, so the 200 can only come with the
    // fourth probe, after 204 and 202 have failed to end the mode.
    server.script("GET", kHealth, ScriptedReply::json(503, {}));
    server.script("GET", kHealth, ScriptedReply::json(204, {}));
    server.script("GET", kHealth, ScriptedReply::json(202, {}));
    server.script("GET", kHealth, ScriptedReply::json(200, { { "status", "ok" } }));
    // With a token in place an ordinary request could carry it, so the missing Authorization
    // header below says something about the probe itself.
    context.tokens->setToken(u"secret-token"_s, u"1"_s);
    answerUnavailable();

    ASSERT_TRUE(waitUntil([this] { return !context.maintenance->isActive(); }));
    EXPECT_GE(probes(), 4) << "a probe answer other than 200 ended the mode";
    EXPECT_EQ(changes, (QList<bool> { true, false }));
    EXPECT_FALSE(context.maintenance->startedAt().has_value());
    for (const auto &request : server.requests()) {
        if (request.path == kHealth) {
            EXPECT_TRUE(request.header("Authorization").isEmpty());
            EXPECT_TRUE(request.header("X-App-State").isEmpty());
        }
    }
}

TEST_F(MaintenanceModeTest, EndsWithoutAskingAtTheFirstTickPastTenMinutes)
{
    server.script("GET", kHealth, ScriptedReply::json(503, {}));
    answerUnavailable();

    // Puts the age at exactly 600,000 ms, where the mode must still hold; the single millisecond
    // added later takes it past the limit.
    clock->advance(10 * 60 * 1000);
    ASSERT_TRUE(server.waitForRequests(server.requests().size() + 1));
    EXPECT_TRUE(context.maintenance->isActive()) << "exactly ten minutes still probes";

    clock->advance(1);
    ASSERT_TRUE(waitUntil([this] { return !context.maintenance->isActive(); }));
    // Probes sent before the end may still be on their way, late on a loaded machine; none may
    // be sent after it. The probe asks every 20 ms, so while it goes on no 100 ms pass quietly.
    bool quiet = false;
    // Looks up to 50 times for 100 ms each, so a probe that never stops fails the test after about
    // five seconds instead of hanging it.
    for (int look = 0; look < 50 && !quiet; ++look) {
        const qsizetype arrived = probes();
        quiet = testsupport::holdsFor([&] { return probes() == arrived; }, 100ms);
    }
    EXPECT_TRUE(quiet) << "the probe goes on after the mode ended";
    EXPECT_EQ(changes, (QList<bool> { true, false }));
}

TEST_F(MaintenanceModeTest, TryAgainEndsAtOnceAndTheNextUnavailableAnswerBeginsAfresh)
{
    server.script("GET", kHealth, ScriptedReply::json(503, {}));
    answerUnavailable();
    const QDateTime firstStart = *context.maintenance->startedAt();

    context.maintenance->dismiss();
    EXPECT_FALSE(context.maintenance->isActive());
    // Moves the clock so that the second start differs from the first; without it a start time
    // kept from before would pass unnoticed.
    clock->advance(1000);
    answerUnavailable();

    EXPECT_EQ(changes, (QList<bool> { true, false, true }));
    EXPECT_EQ(context.maintenance->startedAt(), firstStart.addMSecs(1000));
}

TEST_F(MaintenanceModeTest, WorksWithoutAListener)
{
    // Replaces the fixture's listener with an empty function, so both the beginning and the end of
    // the mode must cope with having nobody to call.
    context.maintenance->setOnMaintenanceModeChanged({});
    server.script("GET", kHealth, ScriptedReply::json(200, {}));
    answerUnavailable();
    EXPECT_TRUE(context.maintenance->isActive());
    EXPECT_TRUE(waitUntil([this] { return !context.maintenance->isActive(); }));
}

} // namespace
