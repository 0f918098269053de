/*
 * Checks the permission catalogue sent by the server and the permission groups built for a team.
 * The read table pins defaults and failures, and a further test shows that a reply wrapped in
 * "data" reads like a bare one. TeamPermissionGroup then supplies built-in groups, optionally with
 * labels from a lookup, or takes its groups from a catalogue that has some.
 */
#include "data/models/identity/permission_catalog.h"

#include "core/utils/json/json_io.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class PermissionCatalogRead : public testing::TestWithParam<ReadCase<PermissionCatalog>> { };

TEST_P(PermissionCatalogRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Strictness depends on the level. A "dependencies" value that is a list reads as no dependencies,
// but once it is an object each value in it must be a list, so {"a":"b"} fails. A group needs a
// label, while a permission or role can do without one.
INSTANTIATE_TEST_SUITE_P(Json, PermissionCatalogRead,
    testing::Values(ReadCase<PermissionCatalog> { "empty", "{}", Outcome::Value,
                        [](const PermissionCatalog &c) { EXPECT_EQ(c, PermissionCatalog {}); } },
        ReadCase<PermissionCatalog> { "defaultsOfElements",
            R"({"groups":[{"key":"crm","label":"CRM","permissions":[{"key":"crm.view"}]}],
                "built_in_roles":[{"key":"member","default_permissions":
                {"crm.view_clients":1,"a":"true","b":true}}]})",
            Outcome::Value,
            [](const PermissionCatalog &c) {
                EXPECT_EQ(c.groups[0].icon, u"category"_s);
                // With no label given, the key is shown instead, for permissions and for roles.
                EXPECT_EQ(c.groups[0].permissions[0].label, u"crm.view"_s);
                const RoleDef &role = c.builtInRoles[0];
                EXPECT_EQ(role.label, u"member"_s);
                EXPECT_EQ(role.color, u"#6B7280"_s);
                EXPECT_EQ(role.baseRole, u"member"_s);
                // Only a JSON true grants here. The 1 and the text "true" become false without
                // failing the read, whereas the same text in a company's user_permissions is a
                // type failure.
                EXPECT_EQ(role.defaultPermissions.value(u"crm.view_clients"), false);
                EXPECT_EQ(role.defaultPermissions.value(u"a"), false);
                EXPECT_EQ(role.defaultPermissions.value(u"b"), true);
            } },
        ReadCase<PermissionCatalog> { "malformedDependenciesAreEmpty", R"({"dependencies":[1,2]})",
            Outcome::Value,
            [](const PermissionCatalog &c) { EXPECT_TRUE(c.dependencies.isEmpty()); } },
        ReadCase<PermissionCatalog> {
            "dependencyEntryNotList", R"({"dependencies":{"a":"b"}})", Outcome::Type },
        ReadCase<PermissionCatalog> {
            "groupLabelMissing", R"({"groups":[{"key":"crm"}]})", Outcome::Missing },
        ReadCase<PermissionCatalog> { "sortOrderReal",
            R"({"groups":[{"key":"a","label":"A","sort_order":1.5}]})", Outcome::Type },
        ReadCase<PermissionCatalog> {
            "roleLevelText", R"({"custom_roles":[{"key":"a","level":"1"}]})", Outcome::Type },
        ReadCase<PermissionCatalog> { "dataNotObject", R"({"data":[]})", Outcome::Type }),
    CaseName());

TEST(PermissionCatalog, WrappedAndUnwrappedRepliesReadTheSame)
{
    const char *inner = R"({"groups":[{"key":"g","label":"G","icon_emoji":"x"}],
        "dependencies":{"team.view":["tasks.assign"]},"locked_permissions":["company.delete"],
        "built_in_roles":[{"id":3,"key":"owner"}],"custom_roles":[{"key":"c"}]})";
    const auto unwrapped = PermissionCatalog::fromJson(Json::parse(inner));
    // The inner pair starts with a string, so nlohmann builds an object with the key "data" from
    // these braces, not an array.
    const auto wrapped = PermissionCatalog::fromJson(Json { { "data", Json::parse(inner) } });
    EXPECT_EQ(wrapped, unwrapped);
    // The numeric id 3 is kept as text.
    EXPECT_EQ(unwrapped.builtInRoles[0].id, u"3"_s);
    // Built-in roles come first and custom ones follow, which puts "c" at index 1.
    EXPECT_EQ(unwrapped.allRoles().size(), 2);
    EXPECT_EQ(unwrapped.allRoles()[1].key, u"c"_s);
}

TEST(TeamPermissionGroup, BuiltInGroupsHoldEightyFourPermissions)
{
    const auto groups = TeamPermissionGroup::groups();
    std::vector<qsizetype> sizes;
    for (const auto &group : groups)
        sizes.push_back(group.permissions.size());
    // There are 17 groups, and their sizes add up to 84. Adding or moving a built-in permission
    // changes a number here.
    EXPECT_EQ(
        sizes, (std::vector<qsizetype> { 11, 5, 5, 15, 3, 6, 2, 2, 1, 6, 4, 2, 2, 3, 7, 9, 1 }));
    EXPECT_EQ(groups[0].label, u"CRM"_s);
    EXPECT_EQ(groups[3].label, u"Financial"_s);
    // Groups and permissions are addressed by position, so reordering the built-in list breaks
    // these checks even if its content stays the same.
    EXPECT_TRUE(groups[13].permissions[2].ownerOnly);
    EXPECT_TRUE(groups[16].permissions[0].isRestriction);
}

TEST(TeamPermissionGroup, FixedTitlesStayWhileOthersComeFromTheCatalogue)
{
    // The lookup marks whatever passes through it: a label with "pt:" was looked up by key, and
    // one without it is fixed text.
    const MessageLookup portuguese
        = [](const char *key, const char *) { return u"pt:"_s + QString::fromUtf8(key); };
    const auto groups = TeamPermissionGroup::groups(portuguese);
    EXPECT_EQ(groups[0].label, u"CRM"_s);
    EXPECT_EQ(groups[15].label, u"Dashboard"_s);
    EXPECT_EQ(groups[1].label, u"pt:projects"_s);
    EXPECT_EQ(groups[0].permissions[0].label, u"pt:permViewClients"_s);
}

TEST(TeamPermissionGroup, FromCatalogUsesServerGroupsWhenThereAreAny)
{
    // A catalogue without groups falls back to the 17 built-in ones, so the result is not empty.
    EXPECT_EQ(TeamPermissionGroup::fromCatalog(PermissionCatalog {}).size(), 17);
    const auto catalog = PermissionCatalog::fromJson(Json::parse(
        R"({"groups":[{"key":"v","label":"Vis","permissions":[
            {"key":"visibility.assigned_only","is_locked":true}]},{"key":"x","label":"X",
            "icon_emoji":"E"}]})"));
    const auto groups = TeamPermissionGroup::fromCatalog(catalog);
    // ASSERT stops the test here on a wrong count, before the indexing below could run past the
    // end.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].icon, u"category"_s);
    EXPECT_EQ(groups[1].icon, u"E"_s);
    // is_locked in the JSON turns into ownerOnly. The JSON has no restriction flag, so the one
    // checked next is worked out on this side.
    EXPECT_TRUE(groups[0].permissions[0].ownerOnly);
    EXPECT_TRUE(groups[0].permissions[0].isRestriction);
}

} // namespace
