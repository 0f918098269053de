#include "presentation/common/team/permission_editor_rules.h"

#include "data/models/identity/permission_dependencies.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace pe = permissioneditor;

namespace {

// Two groups: quotes (one locked row) and the company (every row locked).
QList<TeamPermissionGroup> fixtureGroups()
{
    return {
        { .label = u"Quotes"_s,
            .icon = {},
            .permissions = { { .key = u"crm.view_quotes"_s, .label = u"Ver orçamentos"_s },
                { .key = u"crm.edit_quotes"_s, .label = u"Editar orçamentos"_s },
                { .key = u"crm.approve_quotes"_s, .label = u"Aprovar orçamentos"_s },
                { .key = u"quotes.purge"_s, .label = u"Purge"_s, .ownerOnly = true } } },
        { .label = u"Company"_s,
            .icon = {},
            .permissions
            = { { .key = u"company.delete"_s, .label = u"Delete company"_s, .ownerOnly = true } } },
    };
}

QStringList shownKeys(const QList<VisiblePermissionGroup> &groups)
{
    QStringList keys;
    for (const VisiblePermissionGroup &group : groups) {
        for (const TeamPermissionDef &row : group.rows)
            keys.append(row.key);
    }
    return keys;
}

struct VisibleCase {
    const char *name;
    const char *search;
    PermStatusFilter filter;
    bool matchKeys;
    QStringList expected;
};

class VisibleRows : public testing::TestWithParam<VisibleCase> { };

TEST_P(VisibleRows, FollowTheSearchAndTheFilter)
{
    const VisibleCase &c = GetParam();
    const PermissionMap permissions { { u"crm.view_quotes"_s, true } };
    EXPECT_EQ(shownKeys(pe::visibleGroups(fixtureGroups(), permissions, QString::fromUtf8(c.search),
                  c.filter, c.matchKeys)),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VisibleRows,
    testing::Values(VisibleCase { "Everything", "", PermStatusFilter::All, false,
                        { u"crm.view_quotes"_s, u"crm.edit_quotes"_s, u"crm.approve_quotes"_s,
                            u"quotes.purge"_s, u"company.delete"_s } },
        // A group whose label holds the text keeps rows whose labels do not.
        VisibleCase { "GroupLabelKeepsAllRows", " QUOT ", PermStatusFilter::All, false,
            { u"crm.view_quotes"_s, u"crm.edit_quotes"_s, u"crm.approve_quotes"_s,
                u"quotes.purge"_s } },
        VisibleCase {
            "RowLabel", "editar", PermStatusFilter::All, false, { u"crm.edit_quotes"_s } },
        // The role form finds an English key under a translated label; the member form does not.
        VisibleCase {
            "KeyInRoleForm", "approve", PermStatusFilter::All, true, { u"crm.approve_quotes"_s } },
        VisibleCase { "KeyNotInMemberForm", "approve", PermStatusFilter::All, false, {} },
        VisibleCase { "Enabled", "", PermStatusFilter::Enabled, false, { u"crm.view_quotes"_s } },
        VisibleCase { "Disabled", "ver", PermStatusFilter::Disabled, false, {} },
        VisibleCase { "DisabledCountsMissingKeys", "delete", PermStatusFilter::Disabled, false,
            { u"company.delete"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PermissionGroupSwitch, ReflectsTheVisibleUnlockedRowsButSetsTheWholeGroup)
{
    const QList<TeamPermissionGroup> groups = fixtureGroups();
    PermissionMap permissions { { u"crm.edit_quotes"_s, true } };
    // With only "Editar" visible the switch is on, though other rows are off.
    const auto edited
        = pe::visibleGroups(groups, permissions, u"editar"_s, PermStatusFilter::All, false);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_TRUE(pe::groupSwitchOn(edited[0].rows, permissions));
    EXPECT_FALSE(pe::groupSwitchOn(groups[0].permissions, permissions));

    // Switched on over a search that shows one row, it grants the hidden rows but no locked one.
    pe::setGroup(permissions, groups[0], true);
    EXPECT_TRUE(permissions.isGranted(u"crm.view_quotes"_s));
    EXPECT_TRUE(permissions.isGranted(u"crm.approve_quotes"_s));
    EXPECT_FALSE(permissions.contains(u"quotes.purge"_s));

    // A group of locked rows only shows its switch off, and switching it changes nothing.
    EXPECT_FALSE(pe::groupSwitchOn(groups[1].permissions, permissions));
    pe::setGroup(permissions, groups[1], true);
    EXPECT_FALSE(permissions.contains(u"company.delete"_s));
    EXPECT_FALSE(pe::groupSwitchOn(groups[1].permissions, permissions));
}

TEST(PermissionDependencyWarning, NamesTheMissingReadRightsOfAPermissionThatIsOn)
{
    // The stand-in's catalogue says editing quotes needs seeing quotes.
    const PermissionCatalog catalog = PermissionCatalog::fromJson(nlohmann::ordered_json::parse(
        R"({"dependencies":{"crm.view_quotes":["crm.edit_quotes","crm.approve_quotes"],
            "drawings.view":["crm.edit_quotes"]},"locked_permissions":[],"groups":[],
            "built_in_roles":[],"custom_roles":[]})"));
    PermissionDependencies dependencies;
    dependencies.loadFromCatalog(catalog);
    const QList<TeamPermissionGroup> groups = fixtureGroups();

    PermissionMap permissions { { u"crm.edit_quotes"_s, true } };
    // A key the groups do not list (drawings.view) gives no label.
    EXPECT_EQ(pe::dependencyWarningLabels(permissions, u"crm.edit_quotes"_s, dependencies, groups),
        QStringList { u"Ver orçamentos"_s });
    EXPECT_TRUE(
        pe::dependencyWarningLabels(permissions, u"crm.approve_quotes"_s, dependencies, groups)
            .isEmpty());
    permissions.set(u"crm.view_quotes"_s, true);
    EXPECT_TRUE(pe::dependencyWarningLabels(permissions, u"crm.edit_quotes"_s, dependencies, groups)
                    .isEmpty());
    // A role that gives editing quotes without seeing them is made so: its own defaults warn
    // of nothing, and a member who was given the right beyond a role without it is warned.
    permissions.set(u"crm.view_quotes"_s, false);
    const PermissionMap editsBlind { { u"crm.edit_quotes"_s, true } };
    EXPECT_TRUE(pe::dependencyWarningLabels(
        permissions, u"crm.edit_quotes"_s, dependencies, groups, &editsBlind)
                    .isEmpty());
    const PermissionMap editsNothing { { u"crm.edit_quotes"_s, false } };
    EXPECT_EQ(pe::dependencyWarningLabels(
                  permissions, u"crm.edit_quotes"_s, dependencies, groups, &editsNothing),
        QStringList { u"Ver orçamentos"_s });
    EXPECT_EQ(pe::ownLabel(u"crm.edit_quotes"_s, groups), u"Editar orçamentos"_s);
    EXPECT_EQ(pe::ownLabel(u"drawings.view"_s, groups), u"drawings.view"_s);
}

TEST(PermissionEditorLabels, TakeTheUsersLanguageWhereTheBuiltInGroupsKnowTheKey)
{
    QList<TeamPermissionGroup> catalogue {
        { .label = u"CRM"_s,
            .icon = u"category"_s,
            .permissions = { { .key = u"crm.view_quotes"_s, .label = u"View quotes"_s },
                { .key = u"crm.new_thing"_s, .label = u"New thing"_s } } },
        { .label = u"Robots"_s,
            .icon = u"category"_s,
            .permissions = { { .key = u"robots.run"_s, .label = u"Run robots"_s } } }
    };
    const QList<TeamPermissionGroup> labelled = pe::withBuiltInLabels(catalogue, fixtureGroups());
    EXPECT_EQ(labelled[0].label, u"Quotes"_s);
    EXPECT_EQ(labelled[0].permissions[0].label, u"Ver orçamentos"_s);
    EXPECT_EQ(labelled[0].permissions[1].label, u"New thing"_s);
    EXPECT_EQ(labelled[1].label, u"Robots"_s);
}

TEST(PermissionEditorColumns, FollowTheWidth)
{
    const std::pair<int, int> cases[]
        = { { 450, 1 }, { 599, 1 }, { 600, 2 }, { 899, 2 }, { 900, 3 }, { 1199, 3 }, { 1200, 4 } };
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(pe::columnsFor(width), columns) << width;
}

} // namespace
