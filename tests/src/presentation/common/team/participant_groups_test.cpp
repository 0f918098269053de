/*
 * Groups a team for choosing participants and resolves numeric ids to members, on plain values
 * without a window. A fixed team and two departments go through groupParticipants, and the result
 * is flattened to one string per group, so one comparison covers the order of groups, their
 * headings and their members. The last tests cover the step from a user id to a number, the
 * fallback for an id nobody has, and the removal of a single id from a list.
 */
#include "presentation/common/team/participant_groups.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace participantgroupstest {

TeamMember member(const QString &userId, const QString &name, TeamRole role,
    std::optional<QString> departmentId = {}, std::optional<QString> facility = {})
{
    TeamMember m;
    m.userId = userId;
    m.role = role;
    m.departmentId = std::move(departmentId);
    m.facilityName = std::move(facility);
    m.user
        = TeamMemberUser { .id = userId, .name = name, .email = name.toLower() + u"@shop.com"_s };
    return m;
}

Department department(const QString &id, const QString &name, QStringList types, bool active = true)
{
    Department d;
    d.id = id;
    d.name = name;
    d.activityTypes = std::move(types);
    d.isActive = active;
    return d;
}

// The team of the cases: two owners/admins, an installer in the install crew, a salesperson, a
// facility manager in the install crew and an inactive member.
QList<TeamMember> team()
{
    // No expected list names this member, so an inactive one has to be dropped before the groups
    // are made.
    TeamMember gone = member(u"9"_s, u"Gone"_s, TeamRole::Member);
    gone.isActive = false;
    return { member(u"1"_s, u"Olga"_s, TeamRole::Owner),
        member(u"2"_s, u"Ivo"_s, TeamRole::Fabricator, u"d1"_s, u"North Shop"_s),
        member(u"3"_s, u"Sara"_s, TeamRole::Sales),
        member(u"4"_s, u"Fred"_s, TeamRole::FacilityManager, u"d1"_s), gone };
}

// The second department serves "install" too but is inactive and has no members, so no case
// expects its heading.
const QList<Department> kDepartments { department(u"d1"_s, u"Install crew"_s, { u"install"_s }),
    department(u"d2"_s, u"Closed crew"_s, { u"install"_s }, false) };

// "Heading: name, name" per group; the heading is the department's name or the role's number.
QStringList described(const ParticipantGroups &groups)
{
    QStringList out;
    for (const ParticipantGroup &group : groups.groups) {
        QStringList names;
        for (const TeamMember &m : group.members)
            names.append(m.user->name);
        // The number is the enum's own value (Owner 0, Fabricator 3, Sales 4), so reordering
        // TeamRole changes the expected strings.
        const QString heading
            = group.role ? u"role"_s + QString::number(int(*group.role)) : group.departmentName;
        out.append(heading + u": "_s + names.join(u", "_s));
    }
    return out;
}

struct GroupCase {
    const char *name;
    QList<TeamMember> members;
    std::optional<QString> activityType;
    QString search;
    QStringList expected;
    // True where several groups are expected; a single group is shown as a flat list.
    bool headings;
};

class ParticipantGrouping : public testing::TestWithParam<GroupCase> { };

TEST_P(ParticipantGrouping, GroupsByServingDepartmentThenRole)
{
    const GroupCase &c = GetParam();
    const auto groups = groupParticipants(c.members, kDepartments, c.activityType, c.search);
    EXPECT_EQ(described(groups), c.expected);
    EXPECT_EQ(groups.showHeadings, c.headings);
}

// Role groups have an order of their own, 0, 4, 3, not that of the numbers. With "install", Ivo
// and Fred move to their department and Ivo is not repeated under his role. Fred, a facility
// manager, is listed through a serving department alone, so the cases by role leave him out. The
// search is trimmed and ignores case: "  NORTH " finds "North Shop".
INSTANTIATE_TEST_SUITE_P(Team, ParticipantGrouping,
    testing::Values(GroupCase { "byRoleWithoutActivityType", team(), std::nullopt, u""_s,
                        { u"role0: Olga"_s, u"role4: Sara"_s, u"role3: Ivo"_s }, true },
        GroupCase { "servingDepartmentFirstAndNowhereElse", team(), u"install"_s, u""_s,
            { u"Install crew: Ivo, Fred"_s, u"role0: Olga"_s, u"role4: Sara"_s }, true },
        GroupCase { "oneRoleIsAFlatList",
            { member(u"1"_s, u"Olga"_s, TeamRole::Sales),
                member(u"2"_s, u"Rui"_s, TeamRole::Sales) },
            std::nullopt, u""_s, { u"role4: Olga, Rui"_s }, false },
        GroupCase { "facilityNameFindsTheMember", team(), std::nullopt, u"  NORTH "_s,
            { u"role3: Ivo"_s }, false },
        GroupCase { "otherActivityTypeHasNoDepartment", team(), u"measure"_s, u""_s,
            { u"role0: Olga"_s, u"role4: Sara"_s, u"role3: Ivo"_s }, true },
        GroupCase {
            "searchByEmail", team(), std::nullopt, u"sara@"_s, { u"role4: Sara"_s }, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ParticipantIdentity, UserIdsThatAreNotNumbersAllCountAsZero)
{
    const TeamMember a = member(u"u-a"_s, u"Ana"_s, TeamRole::Member);
    const TeamMember b = member(u"u-b"_s, u"Bia"_s, TeamRole::Member);
    // Both ids become 0, so equal numbers do not prove that two members are the same person.
    EXPECT_EQ(participantId(a), 0);
    EXPECT_EQ(participantId(b), 0);
    EXPECT_EQ(participantId(member(u"42"_s, u"Caio"_s, TeamRole::Member)), 42);
}

TEST(ParticipantChips, AnUnknownIdShowsTheFirstMember)
{
    const QList<TeamMember> kept = pickableMembers(team());
    EXPECT_EQ(chipMember(kept, 3)->user->name, u"Sara"_s);
    EXPECT_EQ(chipMember(kept, 77)->user->name, u"Olga"_s);
    EXPECT_FALSE(chipMember({}, 3));
    // One occurrence goes, not every match: of 5, 77, 77 one 77 stays.
    EXPECT_EQ(withoutFirst({ 5, 77, 77 }, 77), (QList<int> { 5, 77 }));
}

} // namespace participantgroupstest
