/*
 * Checks the name and role text shown for a team member and which members a list keeps, using
 * members built in memory without a server or a window.
 */
#include "presentation/common/team/team_member_entries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace teammemberentriestest {

// Leaves the role label unset unless one is given, so the default case exercises the fallback to
// the role's name.
TeamMember member(const QString &userId, const QString &name, const QString &email,
    TeamRole role = TeamRole::Member, std::optional<QString> roleLabel = {})
{
    TeamMember m;
    m.userId = userId;
    m.role = role;
    m.roleLabel = std::move(roleLabel);
    m.user = TeamMemberUser { .id = userId, .name = name, .email = email };
    return m;
}

struct EntryCase {
    const char *name;
    TeamMember member;
    QString displayName;
    QString roleText;
};

class TeamMemberEntry : public testing::TestWithParam<EntryCase> { };

TEST_P(TeamMemberEntry, ShowsNameElseEmailAndRoleLabelElseRoleName)
{
    EXPECT_EQ(teamMemberDisplayName(GetParam().member), GetParam().displayName);
    EXPECT_EQ(teamMemberRoleText(GetParam().member), GetParam().roleText);
}

// With name and email both empty a dash is shown, so the text is never blank. A role without a
// label appears under its code name, as in facilityManager.
INSTANTIATE_TEST_SUITE_P(Members, TeamMemberEntry,
    testing::Values(
        EntryCase { "named", member(u"1"_s, u"Ana"_s, u"ana@x.com"_s, TeamRole::Sales, u"Seller"_s),
            u"Ana"_s, u"Seller"_s },
        EntryCase { "byEmail", member(u"2"_s, u""_s, u"bo@x.com"_s), u"bo@x.com"_s, u"member"_s },
        EntryCase { "neither", member(u"3"_s, u""_s, u""_s), u"—"_s, u"member"_s },
        EntryCase { "facilityManagerWithoutLabel",
            member(u"4"_s, u"Fred"_s, u"f@x.com"_s, TeamRole::FacilityManager), u"Fred"_s,
            u"facilityManager"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TeamMemberList, KeepsActiveMembersWithAUserLessTheExcludedOne)
{
    TeamMember inactive = member(u"2"_s, u"Bo"_s, u"b@x.com"_s);
    inactive.isActive = false;
    TeamMember noUser = member(u"3"_s, u"Cy"_s, u"c@x.com"_s);
    noUser.user.reset();
    // Bo is inactive and Cy has no user, which leaves Ana and Di. Excluding id 4 removes Di and
    // keeps one; excluding nobody keeps two.
    const QList<TeamMember> all { member(u"1"_s, u"Ana"_s, u"a@x.com"_s), inactive, noUser,
        member(u"4"_s, u"Di"_s, u"d@x.com"_s) };
    QStringList kept;
    for (const TeamMember &m : listedTeamMembers(all, u"4"_s))
        kept.append(m.userId);
    EXPECT_EQ(kept, QStringList { u"1"_s });
    EXPECT_EQ(listedTeamMembers(all, std::nullopt).size(), 2);
    // Excluding the only member gives an empty list.
    EXPECT_TRUE(listedTeamMembers({ member(u"4"_s, u"Di"_s, u"d@x.com"_s) }, u"4"_s).isEmpty());
}

} // namespace teammemberentriestest
