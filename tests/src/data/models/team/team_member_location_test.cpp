/*
 * Checks how a team member's location is read and how its age becomes a status. The user id is
 * required and may be a number, while the other fields may be absent but must have the right kind
 * when given. The status tests pass the current time in, so each age can be set exactly, and the
 * last two tests cover a location with no time and a time with no zone.
 */
#include "data/models/team/team_member_location.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TeamMemberLocationRead : public testing::TestWithParam<ReadCase<TeamMemberLocation>> { };

TEST_P(TeamMemberLocationRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, TeamMemberLocationRead,
    testing::Values(
        ReadCase<TeamMemberLocation> { "integerUserId", R"({"user_id":17})", Outcome::Value,
            [](const TeamMemberLocation &l) { EXPECT_EQ(l.userId, u"17"_s); } },
        ReadCase<TeamMemberLocation> { "userFields",
            R"({"user_id":"u","user":{"name":"Ann","avatar":"https://a/1.png"},"fallback_address":"12 Main St"})",
            Outcome::Value,
            [](const TeamMemberLocation &l) {
                // Name and avatar come from the nested "user" object, the fallback address from
                // the top level.
                EXPECT_EQ(l.name, u"Ann"_s);
                EXPECT_EQ(l.avatar, u"https://a/1.png"_s);
                EXPECT_EQ(l.fallbackAddress, u"12 Main St"_s);
            } },
        ReadCase<TeamMemberLocation> { "noUserId", R"({"latitude":1})", Outcome::Missing },
        ReadCase<TeamMemberLocation> { "userIdAList", R"({"user_id":[1]})", Outcome::Type },
        ReadCase<TeamMemberLocation> { "idANumber", R"({"user_id":"u","id":5})", Outcome::Type },
        ReadCase<TeamMemberLocation> {
            "latitudeAsText", R"({"user_id":"u","latitude":"1.5"})", Outcome::Type },
        ReadCase<TeamMemberLocation> {
            "speedAsText", R"({"user_id":"u","speed":"fast"})", Outcome::Type },
        ReadCase<TeamMemberLocation> {
            "sharingAsText", R"({"user_id":"u","is_sharing":"yes"})", Outcome::Type },
        ReadCase<TeamMemberLocation> {
            "userAsText", R"({"user_id":"u","user":"Ann"})", Outcome::Type },
        ReadCase<TeamMemberLocation> {
            "locatedAtNotADate", R"({"user_id":"u","located_at":"now"})", Outcome::Format }),
    CaseName());

struct FreshnessCase {
    const char *name;
    // Age of the fix at the tested moment. A negative age puts the fix in the future.
    qint64 ageSeconds;
    LocationStatus status;
};

class LocationFreshness : public testing::TestWithParam<FreshnessCase> { };

TEST_P(LocationFreshness, FollowsTheWholeMinutesSinceTheFix)
{
    // A fixed moment keeps the cases at the limits from depending on how long the test takes.
    const QDateTime now = QDateTime::fromString(u"2026-03-02T12:00:00Z"_s, Qt::ISODate);
    TeamMemberLocation location;
    // The age is taken off in milliseconds and the result scaled to microseconds. An age of 299 is
    // thus 299,000 ms before now.
    location.locatedAt = DateTime::fromMicrosecondsSinceEpoch(
        (now.toMSecsSinceEpoch() - GetParam().ageSeconds * 1000) * 1000, true);
    EXPECT_EQ(location.status(now), GetParam().status);
}

// Each limit is tested from both sides. 299 seconds are 4 whole minutes and still online, 300 make
// 5 and turn idle; 3599 are 59 minutes, 3600 make 60 and turn offline. A fix 10 minutes ahead
// counts as online.
INSTANTIATE_TEST_SUITE_P(Ages, LocationFreshness,
    testing::Values(FreshnessCase { "justNow", 0, LocationStatus::online },
        FreshnessCase { "fourMinutesFiftyNine", 299, LocationStatus::online },
        FreshnessCase { "fiveMinutes", 300, LocationStatus::idle },
        FreshnessCase { "fiftyNineMinutesFiftyNine", 3599, LocationStatus::idle },
        FreshnessCase { "sixtyMinutes", 3600, LocationStatus::offline },
        FreshnessCase { "inTheFuture", -600, LocationStatus::online }),
    CaseName());

TEST(LocationWithoutFix, WithoutATimeItIsUnknownAndAncient)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const TeamMemberLocation location;
    EXPECT_EQ(location.status(now), LocationStatus::unknown);
    // Without a fix the age is a very large fixed span, not zero, so the location does not look
    // fresh to code that reads only the age.
    EXPECT_EQ(location.timeSinceUpdate(now), std::chrono::days(9999));
}

TEST(LocationLocalFix, AFixWithoutZoneIsLocalTime)
{
    // The text below carries no offset. Read as UTC on a machine at UTC-3, this fix would seem
    // three hours old and so offline; read as local time it is 90 seconds old.
    const QDateTime local = QDateTime::currentDateTime().addSecs(-90);
    const auto location = TeamMemberLocation::fromJson(
        { { "user_id", "u" }, { "located_at", local.toString(u"yyyy-MM-ddTHH:mm:ss"_s) } });
    EXPECT_EQ(location.status(QDateTime::currentDateTimeUtc()), LocationStatus::online);
}

} // namespace
