#include "presentation/features/dashboard/providers/sidebar_counters_provider.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/session/session_user_provider.h"

#include "dashboard_test_users.h"

#include "../../../core/network/network_fixture.h"

#include "support/wait.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace sidebarcounterstest {

inline const auto testSessionUser = state::stateProvider(
    [](state::Ref &) { return std::optional<AuthUser>(dashboardtest::companyUser({})); },
    state::Lifetime::KeepAlive);

const QString kCountersPath = u"/api/v1/dashboard/sidebar-counters"_s;

// The counters of a signed-in user against a scripted backend.
class SidebarCountersTest : public nettest::SharedClientTest {
protected:
    SidebarCountersTest()
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(
            sessionUserProvider, [](state::Ref &ref) { return ref.watch(testSessionUser); });
    }

    void answer(const Json &data)
    {
        server.script("GET", kCountersPath,
            ScriptedReply::json(200, { { "success", true }, { "data", data } }));
    }
    void watchCounters()
    {
        keep = container.listen(sidebarCountersProvider, [](const auto &, const auto &) {});
    }
    SidebarCounts settled()
    {
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(sidebarCountersProvider).isLoading(); }));
        return container.read(sidebarCountersProvider).valueOr({});
    }
    qsizetype counterRequests() const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [](const auto &request) { return request.path == kCountersPath; });
    }
    void changed(const QString &path)
    {
        container.read(apiMutationEventsProvider)->emitChange(path);
    }

    state::Subscription keep;
};

TEST_F(SidebarCountersTest, ReadsCountsTruncatedAndNullAsZero)
{
    answer({ { "calendar", 3 }, { "reminders", nullptr }, { "invoices", 2.7 }, { "other", 9 } });
    watchCounters();
    const SidebarCounts counts = settled();
    EXPECT_EQ(counts.value(u"calendar"_s), 3);
    EXPECT_EQ(counts.value(u"reminders"_s, -1), 0);
    EXPECT_EQ(counts.value(u"invoices"_s), 2);
    EXPECT_EQ(counts.value(u"other"_s), 9);
    EXPECT_EQ(sidebarCount(container.read(sidebarCountersProvider), u"absent"_s), 0);
}

TEST_F(SidebarCountersTest, WithoutCompanySendsNothing)
{
    AuthUser user = dashboardtest::companyUser({});
    user.company.reset();
    container.set(testSessionUser, std::optional<AuthUser>(user));
    watchCounters();
    EXPECT_TRUE(settled().isEmpty());
    container.set(testSessionUser, std::optional<AuthUser>());
    container.settle();
    EXPECT_TRUE(settled().isEmpty());
    testsupport::holdsFor([&] { return counterRequests() == 0; }, 100ms);
    EXPECT_EQ(counterRequests(), 0);
}

TEST_F(SidebarCountersTest, BurstOfCountedWritesRefreshesOnceAfterTheLast)
{
    answer({ { "invoices", 1 } });
    watchCounters();
    settled();
    server.clearRequests();
    answer({ { "invoices", 4 } });
    QElapsedTimer sinceLast;
    for (int i = 0; i < 5; ++i) {
        changed(u"/projects/12/activities/5/complete"_s);
        // The burst itself: notices closer than the quiet period, which sends nothing yet.
        testsupport::holdsFor([&] { return counterRequests() == 0; }, 50ms);
        sinceLast.start();
    }
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_GE(sinceLast.elapsed(), 400);
    testsupport::holdsFor([&] { return counterRequests() == 1; }, 700ms);
    EXPECT_EQ(counterRequests(), 1);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return sidebarCount(container.read(sidebarCountersProvider), u"invoices"_s) == 4; }));
}

TEST_F(SidebarCountersTest, WritesElsewhereRefreshNothing)
{
    answer({ { "invoices", 1 } });
    watchCounters();
    settled();
    server.clearRequests();
    changed(u"/projects/12"_s);
    changed(u"/clients/4/notes"_s);
    testsupport::holdsFor([&] { return counterRequests() == 0; }, 800ms);
    EXPECT_EQ(counterRequests(), 0);
}

TEST_F(SidebarCountersTest, FailedRefreshKeepsTheLastCounts)
{
    answer({ { "reminders", 4 } });
    watchCounters();
    settled();
    server.script("GET", kCountersPath, ScriptedReply::drop());
    changed(u"/reminders/3"_s);
    ASSERT_TRUE(server.waitForRequests(2));
    testsupport::holdsFor(
        [&] { return sidebarCount(container.read(sidebarCountersProvider), u"reminders"_s) == 4; },
        200ms);
    EXPECT_EQ(sidebarCount(container.read(sidebarCountersProvider), u"reminders"_s), 4);
}

TEST_F(SidebarCountersTest, NullDataEmptiesTheCounts)
{
    answer({ { "reminders", 4 } });
    watchCounters();
    settled();
    answer(nullptr);
    changed(u"/invoices/8"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return container.read(sidebarCountersProvider).valueOr({ { u"x"_s, 1 } }).isEmpty();
    }));
}

TEST_F(SidebarCountersTest, ResultAfterDisposalChangesNothing)
{
    answer({ { "reminders", 4 } });
    watchCounters();
    settled();
    server.script("GET", kCountersPath,
        ScriptedReply::json(200, { { "data", { { "reminders", 7 } } } }).withDelay(300));
    changed(u"/reminders/3"_s);
    ASSERT_TRUE(server.waitForRequests(2));
    keep = {};
    container.settle();
    // Past the old refresh's answer, which finds no holder; nothing asks meanwhile.
    testsupport::holdsFor([&] { return server.requests().size() == 2; }, 500ms);
    keep = container.listen(sidebarCountersProvider, [](const auto &, const auto &) {});
    // A fresh holder fetches anew; the old refresh's answer never reached it.
    EXPECT_TRUE(server.waitForRequests(3));
}

TEST_F(SidebarCountersTest, SwitchingCompanyFetchesAtOnce)
{
    answer({ { "calendar", 2 } });
    watchCounters();
    settled();
    AuthUser other = dashboardtest::companyUser({});
    other.company->id = u"c2"_s;
    answer({ { "calendar", 5 } });
    container.set(testSessionUser, std::optional<AuthUser>(other));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return sidebarCount(container.read(sidebarCountersProvider), u"calendar"_s) == 5; }));
    EXPECT_EQ(counterRequests(), 2);
}

TEST(SidebarCounterPaths, CountedFragmentsAnywhereInThePath)
{
    for (const QString &path : { u"/projects/12/activities/5/complete"_s, u"/invoices"_s,
             u"/orders/3/purchase-orders"_s, u"/x/piece-holds/1"_s, u"/social-media/post"_s })
        EXPECT_TRUE(SidebarCounters::touchesCounts(path)) << path.toStdString();
    for (const QString &path : { u"/projects/12"_s, u"/activity"_s, u"/clients"_s })
        EXPECT_FALSE(SidebarCounters::touchesCounts(path)) << path.toStdString();
}

TEST(SidebarCounterReplies, MalformedRepliesAreFailures)
{
    EXPECT_THROW(SidebarCounters::countsFrom(Json { { "data", Json::array() } }), std::exception);
    EXPECT_THROW(
        SidebarCounters::countsFrom(Json { { "data", { { "calendar", "3" } } } }), std::exception);
    EXPECT_TRUE(SidebarCounters::countsFrom(Json { { "success", true } }).isEmpty());
}

} // namespace sidebarcounterstest
