/*
 * Checks that the admin live feed reads from partial data and still rejects values of the wrong
 * JSON kind. One AdminLiveFeed::fromJson call builds the events, the stats and the online snapshot
 * together, so a bad value deep in one part fails the entire feed.
 */
#include "data/models/administration/admin_live_feed.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

TEST(AdminLiveFeed, EmptyObjectGivesNoEventsZeroStatsAndAnEmptySnapshot)
{
    const AdminLiveFeed feed = AdminLiveFeed::fromJson(Json::object());
    EXPECT_TRUE(feed.events.isEmpty());
    EXPECT_EQ(feed.stats.today, 0);
    EXPECT_TRUE(feed.online.onlineNow.isEmpty());
    EXPECT_EQ(feed.online.activeToday, 0);
}

TEST(AdminLiveFeed, EventsAndUsersTakeDefaultsAndLenientDates)
{
    const AdminLiveFeed feed = AdminLiveFeed::fromJson(Json::parse(
        R"({"events":[{"id":4,"created_at":"not a date"}],"stats":{"today":3.7},
            "online":{"online_now":[{"name":"A","last_active_at":"2024-01-01T00:00:00Z"},
            {"last_active_at":"soon"}]}})"));
    EXPECT_EQ(feed.events[0].id, u"4"_s);
    EXPECT_EQ(feed.events[0].type, u"admin_system"_s);
    // An unreadable date leaves the field unset and keeps the event in the list.
    EXPECT_FALSE(feed.events[0].createdAt);
    // The count 3.7 is cut to 3, but the text "1" in the next test is a type failure.
    EXPECT_EQ(feed.stats.today, 3);
    EXPECT_TRUE(feed.online.onlineNow[0].lastActiveAt);
    EXPECT_FALSE(feed.online.onlineNow[1].lastActiveAt);
    // A user without an id gets an empty string.
    EXPECT_EQ(feed.online.onlineNow[1].id, QString());
}

TEST(AdminLiveFeed, WrongKindsStillFail)
{
    EXPECT_EQ(outcomeOf([] { AdminLiveFeed::fromJson(Json::parse(R"({"events":[{"type":1}]})")); }),
        Outcome::Type);
    EXPECT_EQ(outcomeOf([] { AdminLiveFeed::fromJson(Json::parse(R"({"stats":{"today":"1"}})")); }),
        Outcome::Type);
}

} // namespace
