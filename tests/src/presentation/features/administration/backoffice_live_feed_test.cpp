/*
 * Checks the live feed in two layers: LiveFeedMemory alone, which merges polled events and derives
 * the cursor, and the notifier that polls with it. The poll tests script a reply, advance a manual
 * clock by one interval, then read the provider's state and the last request's query. The cursor
 * ties the layers together: what the memory yields after one reply is what the next poll sends as
 * "after". A new reply has to be scripted before the tick that fetches it. Since a request
 * reaching the server does not mean that its answer is merged, tests wait on a counter that
 * differs between replies.
 */
#include "presentation/features/administration/backoffice/admin_live_feed_notifier.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace backofficelivefeedtest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Leaving out `at` gives an event without a moment, which the cursor cases need.
AdminLiveFeedEvent event(const QString &id, std::optional<QString> at = std::nullopt)
{
    return { .id = id,
        .type = u"admin_new_quote"_s,
        .typeLabel = u"Orçamento"_s,
        .message = u"Cozinha São João"_s,
        .createdAt = at ? DateTime::parse(*at) : std::nullopt };
}

QStringList idsOf(const QList<AdminLiveFeedEvent> &events)
{
    QStringList ids;
    for (const AdminLiveFeedEvent &each : events)
        ids.append(each.id);
    return ids;
}

// Events n, n-1, ... 1 a minute apart, newest first, as the backend lists them.
QList<AdminLiveFeedEvent> eventsDown(int newest, int count)
{
    // Counts down from `newest`, so eventsDown(103, 4) yields 103, 102, 101, 100. Each id is also
    // its minute offset, so a higher id is a later event.
    QList<AdminLiveFeedEvent> events;
    for (int id = newest; id > newest - count; --id)
        events.append(event(QString::number(id),
            QDateTime(QDate(2026, 3, 8), QTime(6, 0))
                .addSecs(60 * id)
                .toUTC()
                .toString(Qt::ISODateWithMs)));
    return events;
}

struct MergeCase {
    const char *name;
    QList<AdminLiveFeedEvent> known;
    QList<AdminLiveFeedEvent> polled;
    // Only a prefix of the merged ids; expectedSize covers the rest, so a case with a hundred
    // events need not list them.
    QStringList expectedHead;
    qsizetype expectedSize;
    std::optional<QString> expectedCursor;
};

class LiveFeedMerge : public testing::TestWithParam<MergeCase> { };

TEST_P(LiveFeedMerge, PutsTheUnseenInFrontAndMovesTheCursor)
{
    const MergeCase &c = GetParam();
    // of() also records the known ids as seen; without that, merge() would put repeated events in
    // front again.
    LiveFeedMemory memory = LiveFeedMemory::of(c.known);
    memory.merge(c.polled);
    // first(n) needs at least n events, so a head must not be longer than the merged list.
    EXPECT_EQ(idsOf(memory.events).first(c.expectedHead.size()), c.expectedHead);
    EXPECT_EQ(memory.events.size(), c.expectedSize);
    EXPECT_EQ(memory.cursor(), c.expectedCursor);
}

// In the first case 103 to 100 are polled onto 100 to 1: 100 is already seen, three enter, and the
// cap of 100 drops 3, 2 and 1, which leaves 97 old events. The cursor is the moment of the front
// event alone: when event 6 arrives without one, the cursor is empty although event 5 has a
// moment. Events without an id count as the same event, so the second of two is dropped.
INSTANTIATE_TEST_SUITE_P(Polls, LiveFeedMerge,
    testing::Values(MergeCase { "threeFreshOnAHundredKeepThe97Newest", eventsDown(100, 100),
                        eventsDown(103, 4), { u"103"_s, u"102"_s, u"101"_s, u"100"_s, u"99"_s },
                        100, u"2026-03-08T07:43:00.000Z"_s },
        MergeCase { "allKnownChangesNothing", eventsDown(5, 5), eventsDown(5, 2),
            { u"5"_s, u"4"_s }, 5, u"2026-03-08T06:05:00.000Z"_s },
        MergeCase { "aFreshEventWithoutMomentClearsTheCursor", eventsDown(5, 5), { event(u"6"_s) },
            { u"6"_s, u"5"_s }, 6, std::nullopt },
        MergeCase { "eventsWithoutIdShareTheEmptyOne", {},
            { event(QString(), u"2026-03-08T09:00:00Z"_s), event(QString()) }, { QString() }, 1,
            u"2026-03-08T09:00:00.000Z"_s },
        MergeCase { "anEventTwiceInOneReplyEntersOnce", eventsDown(2, 2),
            { event(u"3"_s, u"2026-03-08T06:03:00Z"_s), event(u"3"_s, u"2026-03-08T06:03:00Z"_s) },
            { u"3"_s, u"2"_s, u"1"_s }, 3, u"2026-03-08T06:03:00.000Z"_s },
        MergeCase { "aFirstFeedWithoutEventsHasNoCursor", {}, {}, {}, 0, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A moment with an offset goes out in UTC with all its digits: 10:15:30.123456+02:00 becomes
// 08:15:30.123456Z. One without a zone keeps its hour and gets no Z, only the three decimals.
TEST(LiveFeedCursor, KeepsMicrosecondsAndTheZoneItWasReadIn)
{
    EXPECT_EQ(LiveFeedMemory::of({ event(u"1"_s, u"2026-03-08T10:15:30.123456+02:00"_s) }).cursor(),
        u"2026-03-08T08:15:30.123456Z"_s);
    EXPECT_EQ(LiveFeedMemory::of({ event(u"1"_s, u"2026-03-08T10:15:30"_s) }).cursor(),
        u"2026-03-08T10:15:30.000"_s);
}

// The id goes out as a number, while the tests compare strings such as "2", so reading an event
// also has to convert its id.
Json eventJson(int id, const char *at)
{
    return { { "id", id }, { "type", "admin_new_user" }, { "type_label", "Novo usuário" },
        { "message", "Ana Souza se cadastrou" }, { "created_at", at } };
}

// Of the counters only `today` varies, so tests give each reply its own value and can tell which
// one the feed has taken in.
ScriptedReply feedReply(Json events, int today)
{
    return ScriptedReply::json(200,
        Json { { "success", true },
            { "data",
                { { "events", std::move(events) },
                    { "stats",
                        { { "today", today }, { "last_hour", 2 }, { "quotes_today", 3 },
                            { "online_now", 1 } } },
                    { "online", Json::object() } } } });
}

// The feed against a scripted backend, on a clock that moves only when the test moves it.
class LiveFeedPoll : public testing::Test, protected providertest::ScratchContainer {
protected:
    LiveFeedPoll()
    {
        // Both overrides come before the first read of the feed, so its requests go to the
        // scripted server and its timing follows the manual clock.
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    [[nodiscard]] state::AsyncValue<AdminLiveFeed> feed()
    {
        return container.read(adminLiveFeedProvider);
    }

    /// Opens the feed and waits for its first read.
    void open()
    {
        // The subscription is kept in a member because the feed polls only while someone listens;
        // a local one would end with this method.
        watching = container.listen(adminLiveFeedProvider, [](const auto &, const auto &) {});
        ASSERT_TRUE(waitUntil([this] { return !feed().isLoading(); }));
    }

    /// Moves the clock past one poll and waits until the poll has asked.
    void tick()
    {
        // Counted before the clock moves, or a quick request could already be included and the
        // wait would never end.
        const qsizetype asked = server.requests().size();
        clock->advance(10'000);
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() > asked; }));
        // The comma expression settles the container and then yields true, so this is one pass and
        // no wait for the reply to be merged.
        ASSERT_TRUE(waitUntil([&] { return container.settle(), true; }));
    }

    [[nodiscard]] QString lastAfter() const
    {
        // Fully decoded, so that percent-encoded characters in the moment compare equal to the
        // plain text. At least one request must have been made.
        return server.requests().last().query.queryItemValue(u"after"_s, QUrl::FullyDecoded);
    }

    // Needed beside lastAfter(), which gives an empty string both for a missing parameter and for
    // an empty one.
    [[nodiscard]] bool lastHasAfter() const
    {
        return server.requests().last().query.hasQueryItem(u"after"_s);
    }

    testsupport::ScriptedServer server;
    std::shared_ptr<ManualClock> clock
        = std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 8), QTime(9, 0), Qt::UTC));
    // Declared last and so destroyed first: the listening ends while the clock and the server
    // still exist.
    state::Subscription watching;
};

TEST_F(LiveFeedPoll, AsksAfterTheNewestEventAndPutsOnlyUnseenOnesInFront)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(2, "2026-03-08T08:59:00.250Z"),
                      eventJson(1, "2026-03-08T08:58:00Z") }),
            5));
    open();
    EXPECT_FALSE(lastHasAfter());
    ASSERT_EQ(idsOf(feed().value().events), (QStringList { u"2"_s, u"1"_s }));

    // The backend answers from the moment on, that moment's event included.
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(3, "2026-03-08T09:00:05Z"),
                      eventJson(2, "2026-03-08T08:59:00.250Z") }),
            6));
    tick();
    EXPECT_EQ(lastAfter(), u"2026-03-08T08:59:00.250Z"_s);
    // tick() returns once the poll has asked; the counter going from 5 to 6 shows that its answer
    // has been merged.
    ASSERT_TRUE(waitUntil([this] { return feed().value().stats.today == 6; }));
    EXPECT_EQ(idsOf(feed().value().events), (QStringList { u"3"_s, u"2"_s, u"1"_s }));

    // Nothing new: the events stay, the counters follow the backend.
    server.script("GET", u"/api/v1/admin/live-feed"_s, feedReply(Json::array(), 7));
    tick();
    // The empty reply leaves event 3 in front. Its moment was sent as 09:00:05Z and comes back
    // with three decimals, as the cursor writes it.
    EXPECT_EQ(lastAfter(), u"2026-03-08T09:00:05.000Z"_s);
    ASSERT_TRUE(waitUntil([this] { return feed().value().stats.today == 7; }));
    EXPECT_EQ(idsOf(feed().value().events), (QStringList { u"3"_s, u"2"_s, u"1"_s }));
}

TEST_F(LiveFeedPoll, AFailedPollChangesNothingAndTheNextAsksFromTheSameMoment)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(1, "2026-03-08T08:58:00Z") }), 5));
    open();
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    tick();
    EXPECT_EQ(lastAfter(), u"2026-03-08T08:58:00.000Z"_s);
    // The state should not change here, so there is nothing to wait for; settling lets pending
    // updates run before the checks.
    container.settle();
    EXPECT_FALSE(feed().hasError()) << "a failed poll is not shown";
    EXPECT_EQ(feed().value().stats.today, 5);

    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(2, "2026-03-08T09:00:01Z") }), 6));
    tick();
    // The same moment as in the failed poll: the cursor moves only with merged events, so what
    // happened in between is still asked for.
    EXPECT_EQ(lastAfter(), u"2026-03-08T08:58:00.000Z"_s);
    ASSERT_TRUE(waitUntil([this] { return feed().value().stats.today == 6; }));
    EXPECT_EQ(idsOf(feed().value().events), (QStringList { u"2"_s, u"1"_s }));
}

TEST_F(LiveFeedPoll, ARefreshReadsTheWholeFeedAgainAndForgetsWhatWasSeen)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(2, "2026-03-08T08:59:00Z"),
                      eventJson(1, "2026-03-08T08:58:00Z") }),
            5));
    open();
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(1, "2026-03-08T08:58:00Z") }), 8));
    const auto notifier = container.notifier(adminLiveFeedProvider);
    // Past the half second in which the shared client answers one read for the same one again.
    clock->advance(1'000);
    // Kept in a variable and not awaited yet, so the loading state can be seen before the reply
    // ends it.
    auto refreshing = notifier->refresh();
    EXPECT_TRUE(feed().isLoading());
    EXPECT_TRUE(feed().hasValue()) << "the loading state carries the feed shown";
    testsupport::awaitTask(std::move(refreshing));
    EXPECT_FALSE(lastHasAfter());
    EXPECT_EQ(idsOf(feed().value().events), QStringList { u"1"_s });
    // Event 2 is gone from the seen ids too; had it stayed there, a later poll bringing it again
    // would drop it.
    EXPECT_EQ(notifier->memory().seenIds, QSet<QString> { u"1"_s });

    // A refused refresh shows its failure; the poll goes on and brings the feed back.
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    clock->advance(1'000);
    // The refused read does not escape from the awaited task; it ends up as the provider's error
    // state.
    testsupport::awaitTask(notifier->refresh());
    EXPECT_TRUE(feed().hasError());
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(1, "2026-03-08T08:58:00Z") }), 9));
    tick();
    ASSERT_TRUE(waitUntil([this] { return !feed().hasError() && feed().hasValue(); }));
    EXPECT_EQ(feed().value().stats.today, 9);
    EXPECT_EQ(idsOf(feed().value().events), QStringList { u"1"_s })
        << "an event shown before the failed refresh is not shown twice";
}

TEST_F(LiveFeedPoll, AFailedFirstReadIsTheErrorAndNothingPolls)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        ScriptedReply::json(403, Json { { "message", "Forbidden" } }));
    open();
    EXPECT_TRUE(feed().hasError());
    const qsizetype asked = server.requests().size();
    // Three poll intervals of 10,000 ms, so a poll that had started in spite of the error would
    // have asked by now.
    clock->advance(30'000);
    EXPECT_TRUE(testsupport::holdsFor(
        [&] { return server.requests().size() == asked; }, std::chrono::milliseconds(100)));
}

TEST_F(LiveFeedPoll, LeavingThePageStopsThePoll)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s, feedReply(Json::array(), 5));
    open();
    watching = {};
    container.settle();
    // Counted after the container has settled with the listener gone, so only requests made after
    // leaving would raise the number.
    const qsizetype asked = server.requests().size();
    clock->advance(30'000);
    EXPECT_TRUE(testsupport::holdsFor(
        [&] { return server.requests().size() == asked; }, std::chrono::milliseconds(100)));
}

} // namespace backofficelivefeedtest
