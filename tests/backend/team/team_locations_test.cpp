/*
 * Checks over HTTP that shared positions are listed per company, one per member, and only for
 * those who may view the team.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Fetches the list as the given user and keeps the order in which the backend sends it.
std::vector<std::string> sharedNames(SalesShop &s, const QString &token)
{
    std::vector<std::string> names;
    for (const Json &row : s.backend.get(u"/locations/team"_s, token).data())
        names.push_back(row["user"]["name"]);
    return names;
}

} // namespace

TEST(TeamLocations, MembersSeeTheLatestSharedPositionsOfTheirCompanyOnlyWithTeamView)
{
    SalesShop s;
    const QString company = s.companyOf(s.ann);
    const QString dan = s.backend.memberOf(s.ann, u"dan@example.com"_s, u"member"_s);
    // Only the latitude varies, so a refusal can be put down to it.
    const auto at = [&](const QString &token, double latitude) {
        return s.backend.json("POST", u"/locations/update"_s,
            Json { { "latitude", latitude }, { "longitude", -46.6 }, { "accuracy", 12.5 } }, token);
    };
    ASSERT_EQ(at(s.ann, -23.5).status, 200);
    ASSERT_EQ(at(dan, -23.4).status, 200);
    // Dan's second post replaces his first: three accepted posts in Oak give two rows, and his
    // shows -23.3.
    ASSERT_EQ(at(dan, -23.3).status, 200);
    ASSERT_EQ(at(s.bob, -22.9).status, 200);
    // Latitude ends at 90 degrees, so 91 is refused.
    EXPECT_EQ(at(s.ann, 91).status, 422);

    const Json team = s.backend.get(u"/locations/team"_s, s.ann).data();
    ASSERT_EQ(team.size(), 2u);
    EXPECT_DOUBLE_EQ(team[1]["latitude"].get<double>(), -23.3);
    EXPECT_TRUE(team[1]["located_at"].is_string());
    // Bob's list holds one position, not Ann's or Dan's.
    EXPECT_EQ(sharedNames(s, s.bob).size(), 1u);

    // Stopping takes the position away.
    s.backend.json("POST", u"/locations/stop-sharing"_s, Json::object(), dan);
    EXPECT_EQ(s.backend.get(u"/locations/team"_s, s.ann).data().size(), 1u);

    // Dan could be refused for nothing else: he stays a member and loses just this permission.
    s.backend.json("PUT", u"/companies/"_s + company + u"/team/"_s + s.backend.userId(dan),
        Json { { "permissions", { { "team.view", false } } } }, s.ann);
    const Reply refused = s.backend.get(u"/locations/team"_s, dan);
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json["required_permission"], "team.view");
}
