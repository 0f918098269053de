/*
 * Checks how a route pattern and a list of named values become a location, and how a child's path
 * is cut down to the part below its parent.
 */
#include "core/route_ids/route_id.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr RouteId kMemberDay { u"/teams/:teamId/members/:memberId/day", u"/teams/day" };

struct FillCase {
    const char *name;
    QString memberId;
    QString expected;
};

class RouteIdLocation : public testing::TestWithParam<FillCase> { };

TEST_P(RouteIdLocation, FillsEachParameterSegmentWithItsEncodedValue)
{
    const FillCase &c = GetParam();
    EXPECT_EQ(locationOf(kMemberDay, { { u"teamId", u"t1"_s }, { u"memberId", c.memberId } }),
        c.expected);
}

// A value with a slash or a question mark must stay one segment: the router decodes it back.
INSTANTIATE_TEST_SUITE_P(Table, RouteIdLocation,
    testing::Values(FillCase { "plain", u"42"_s, u"/teams/t1/members/42/day"_s },
        FillCase { "slash", u"a/b"_s, u"/teams/t1/members/a%2Fb/day"_s },
        FillCase { "query", u"a?b=1"_s, u"/teams/t1/members/a%3Fb%3D1/day"_s },
        FillCase { "space", u"a b"_s, u"/teams/t1/members/a%20b/day"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RouteIdLocation, LeavesASegmentWithoutValueUnmatchable)
{
    // The missing memberId leaves its placeholder in place, so the omission shows in the path
    // instead of giving an empty segment.
    EXPECT_EQ(
        locationOf(kMemberDay, { { u"teamId", u"t1"_s } }), u"/teams/t1/members/:memberId/day"_s);
}

TEST(RouteIdLocation, NestedPathIsTheChildsPathBelowItsParent)
{
    constexpr RouteId teams { u"/teams", u"/teams" };
    // The parent's /teams and the slash after it are both cut, so the result starts with :teamId
    // and not with a slash.
    EXPECT_EQ(pathBelow(teams, kMemberDay), u":teamId/members/:memberId/day"_s);
}

} // namespace
