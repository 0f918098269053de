/*
 * Checks the rules behind the calendar's filters on plain lists: the people chip's label, the
 * department presets, the people on offer and the activity types. People pass through in steps,
 * since a team is first narrowed to candidates, and the roles and groups are then worked out from
 * those candidates. Activity types are compared as sets, so their order plays no part in whether a
 * preset applies. Just the type options need localized texts.
 */
#include "presentation/features/calendar/widgets/calendar_filter_rules.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>

using namespace Qt::StringLiterals;

namespace calendarfilterrulestest {

// The member's id gets an "m" in front, so it differs from the user's id: user "1" belongs to
// member "m1". Without an e-mail one is made from the name in small letters.
TeamMember member(const QString &id, const QString &name, TeamRole role, const QString &email = {},
    bool pending = false, bool active = true)
{
    TeamMember member;
    member.id = u"m"_s + id;
    member.role = role;
    member.isPending = pending;
    member.isActive = active;
    TeamMemberUser user;
    user.id = id;
    user.name = name;
    user.email = email.isEmpty() ? name.toLower() + u"@shop.com"_s : email;
    member.user = user;
    return member;
}

// Reads the user of each member without checking it, so pass it only members that have one.
QStringList namesOf(const QList<TeamMember> &members)
{
    QStringList names;
    for (const TeamMember &member : members)
        names.append(member.user->name);
    return names;
}

Department department(const QString &name, QStringList types, bool active = true, bool shown = true)
{
    Department department;
    department.id = name;
    department.name = name;
    department.activityTypes = std::move(types);
    department.isActive = active;
    department.showInFilters = shown;
    return department;
}

TEST(CalendarFilterRules, ThePeopleChipNamesTheFirstAndCountsTheRest)
{
    const QMap<QString, QString> names { { u"7"_s, u"Ana"_s }, { u"9"_s, u"Bo"_s } };
    struct Case {
        QStringList ids;
        QMap<QString, QString> names;
        QString label;
    };
    // The first id is named and the others are counted, so three ids read "Ana +2" even though
    // "12" has no known name. If the first id has no name, the label falls back to the number of
    // ids, here "1".
    const Case cases[] = {
        { {}, names, u"All"_s },
        { { u"7"_s }, names, u"Ana"_s },
        { { u"7"_s }, {}, u"1"_s },
        { { u"7"_s, u"9"_s, u"12"_s }, names, u"Ana +2"_s },
    };
    for (const Case &c : cases)
        EXPECT_EQ(calendarPeopleChipLabel(c.ids, c.names, u"All"_s), c.label)
            << c.ids.join(u',').toStdString();
}

TEST(CalendarFilterRules, APresetIsAnActiveShownDepartmentWithTypesAppliedOnlyWhenExact)
{
    // Each of the last three departments misses one condition: one is inactive, one is not shown
    // in filters and one has no types.
    const QList<Department> presets = calendarDepartmentPresets({
        department(u"Install crew"_s, { u"install"_s, u"delivery"_s }),
        department(u"Closed"_s, { u"repair"_s }, false),
        department(u"Hidden"_s, { u"repair"_s }, true, false),
        department(u"Office"_s, {}),
    });
    ASSERT_EQ(presets.size(), 1);
    const Department &crew = presets.first();
    // Listed in the opposite order to the department's own types, which must make no difference.
    const QSet<QString> exact { u"delivery"_s, u"install"_s };
    EXPECT_TRUE(calendarPresetApplied(crew, exact));
    // Part of the preset's types is not the preset, and neither are its types plus one more.
    EXPECT_FALSE(calendarPresetApplied(crew, { u"install"_s }));
    EXPECT_FALSE(calendarPresetApplied(crew, exact + QSet<QString> { u"repair"_s }));
    // An empty selection means no type filter, so it does not count as picked by hand; neither
    // does a selection that equals a preset.
    EXPECT_FALSE(calendarTypesHandPicked({}, presets));
    EXPECT_FALSE(calendarTypesHandPicked(exact, presets));
    EXPECT_TRUE(calendarTypesHandPicked({ u"install"_s }, presets));
    // Choosing the preset applies it, and choosing it again clears the type filter.
    EXPECT_EQ(calendarTypesAfterPreset(crew, { u"repair"_s }), exact);
    // The earlier selection is never merged in: above, "repair" gave way to the preset's types,
    // and here the same types turn into an empty set.
    EXPECT_TRUE(calendarTypesAfterPreset(crew, exact).isEmpty());
}

TEST(CalendarFilterRules, ThePersonListGroupsTheCandidatesByRoleAndMatchesNameThenEmail)
{
    // Dora is pending and so is no candidate. Edu is a candidate, but a facility manager appears
    // in neither the roles nor the groups.
    const QList<TeamMember> team {
        member(u"1"_s, u"Ana Maria Souza"_s, TeamRole::Sales),
        member(u"2"_s, u"Bruno"_s, TeamRole::Owner),
        member(u"3"_s, u"Caio"_s, TeamRole::Sales, u"caio.marques@shop.com"_s),
        member(u"4"_s, u"Dora"_s, TeamRole::Member, {}, true),
        member(u"5"_s, u"Edu"_s, TeamRole::FacilityManager),
    };
    TeamMember withoutUser = member(u"6"_s, u"Fay"_s, TeamRole::Admin);
    // A member without a user has no name to show or search, and the candidates must leave her
    // out.
    withoutUser.user.reset();
    QList<TeamMember> all = team;
    all.append(withoutUser);
    const QList<TeamMember> candidates = calendarPersonCandidates(all);
    EXPECT_EQ(namesOf(candidates),
        (QStringList { u"Ana Maria Souza"_s, u"Bruno"_s, u"Caio"_s, u"Edu"_s }));
    // Owner leads although the first candidate is in sales, and Sales is listed once for its two
    // people.
    EXPECT_EQ(
        calendarPersonRoles(candidates), (QList<TeamRole> { TeamRole::Owner, TeamRole::Sales }));

    struct Case {
        const char *name;
        QString query;
        std::optional<TeamRole> role;
        QList<QStringList> groups;
    };
    // The query is trimmed and ignores case: "  MAR " finds "Maria" in a name and "caio.marques"
    // in an e-mail. A role left without a match loses its group, so "zz" gives no groups at all
    // rather than empty ones.
    const Case cases[] = {
        { "everyone, owners first, no facility manager", {}, std::nullopt,
            { { u"Bruno"_s }, { u"Ana Maria Souza"_s, u"Caio"_s } } },
        { "inside a word of the name or else the e-mail", u"  MAR "_s, std::nullopt,
            { { u"Ana Maria Souza"_s, u"Caio"_s } } },
        { "one role", {}, TeamRole::Owner, { { u"Bruno"_s } } },
        { "nobody", u"zz"_s, std::nullopt, {} },
    };
    for (const Case &c : cases) {
        QList<QStringList> groups;
        for (const CalendarPersonGroup &group : calendarPersonGroups(candidates, c.query, c.role))
            groups.append(namesOf(group.members));
        EXPECT_EQ(groups, c.groups) << c.name;
    }
}

TEST(CalendarFilterRules, SalespeopleAreTheActiveMembersByName)
{
    // The role does not matter here: Caio is an admin and still counts, while Ana is left out for
    // being inactive.
    const QList<TeamMember> team {
        member(u"1"_s, u"bia"_s, TeamRole::Sales),
        member(u"2"_s, u"Zeca"_s, TeamRole::Sales),
        member(u"3"_s, u"Ana"_s, TeamRole::Sales, {}, false, false),
        member(u"4"_s, u"Caio"_s, TeamRole::Admin),
    };
    // A plain comparison: capitals come before small letters.
    EXPECT_EQ(namesOf(calendarSalespersonCandidates(team)),
        (QStringList { u"Caio"_s, u"Zeca"_s, u"bia"_s }));
}

TEST(CalendarFilterRules, TypeOptionsAreTheActiveCompanyTypesThenTheBuiltInOnes)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    CompanyActivityType mine;
    mine.key = u"site_visit"_s;
    mine.name = u"Site visit"_s;
    mine.colorHex = u"00FF00"_s;
    // A copy that differs in its key and in being inactive, so it can be missing from the options
    // for that reason alone.
    CompanyActivityType retired = mine;
    retired.key = u"old"_s;
    retired.isActive = false;
    const QList<CalendarTypeOption> options = calendarTypeOptions(l10n, {}, { mine, retired });
    // One active company type and 13 built-in ones; the retired type adds nothing.
    ASSERT_EQ(options.size(), 14);
    EXPECT_EQ(options[0].key, u"site_visit"_s);
    // The company's colour is stored as hex digits without a leading "#", and "00FF00" has to come
    // out as pure green.
    EXPECT_EQ(options[0].color, QColor(0, 255, 0));
    EXPECT_EQ(options[1].key, u"template"_s);
    EXPECT_EQ(options.last().key, u"estimate"_s);
    for (const CalendarTypeOption &option : options)
        EXPECT_FALSE(option.label.contains(u'/')) << option.key.toStdString();
}

// The filter's chips of "Field measure" and "Measurement" read apart in every language.
TEST(CalendarFilterRules, EveryBuiltInTypeOptionHasItsOwnLabelInEveryLanguage)
{
    // The element type is deduced from the first entry, which is why it alone spells out
    // std::pair.
    for (const auto &[language, country] :
        { std::pair { u"en"_s, QString() }, { u"pt"_s, u"BR"_s }, { u"es"_s, QString() } }) {
        // Equal labels collapse in the set, so a single repeated label makes it one smaller than
        // the list of options.
        QSet<QString> labels;
        const QList<CalendarTypeOption> options
            = calendarTypeOptions(AppLocalizations(language, country), {}, {});
        for (const CalendarTypeOption &option : options)
            labels.insert(option.label);
        EXPECT_EQ(labels.size(), options.size()) << language.toStdString();
    }
}

} // namespace calendarfilterrulestest
