/*
 * Checks the rules behind the role form as plain functions, with no window or backend. Form text
 * goes in through createInput and updateInput, and the resulting key, description and metadata are
 * compared; the decoders get malformed text to show their fallbacks. The template cases share one
 * small catalogue, whose two roles grant different keys, so the granted key tells which role a
 * permission map came from.
 */
#include "presentation/features/team/roles/role_form_rules.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The order of the two keys matters: the normalising test expects view before edit. The built-in
// role grants only the first and the custom one only the second.
PermissionCatalog twoKeyCatalog()
{
    return PermissionCatalog::fromJson(nlohmann::ordered_json::parse(R"({
        "dependencies": {}, "locked_permissions": [],
        "groups": [{"key": "crm", "label": "CRM", "permissions": [
            {"key": "crm.view_quotes", "label": "View quotes"},
            {"key": "crm.edit_quotes", "label": "Edit quotes"}]}],
        "built_in_roles": [{"id": "2", "key": "member", "label": "Member",
            "default_permissions": {"crm.view_quotes": true}}],
        "custom_roles": [{"id": "9", "key": "sales", "label": "Sales people",
            "default_permissions": {"crm.edit_quotes": true}}]})"));
}

TEST(RoleFormSave, ANewRoleIsNamedFromTheTypedTextAndLabelledWithIt)
{
    // Outer spaces are dropped and the key is lower-cased with an underscore for the inner space,
    // so "  Site Lead " gives site_lead while the label keeps its capitals. The icon is not passed
    // in, so "tune" comes from createInput itself.
    const RoleFormInput input
        = roleform::createInput(u"  Site Lead "_s, u" Runs the site "_s, {}, u"#3B82F6"_s);
    EXPECT_EQ(input.name, u"site_lead"_s);
    EXPECT_EQ(input.description, u"Runs the site"_s);
    EXPECT_EQ(input.metadata.at("label"), "Site Lead");
    EXPECT_EQ(input.metadata.at("color"), "#3B82F6");
    EXPECT_EQ(input.metadata.at("icon"), "tune");
}

struct UpdateCase {
    const char *name;
    const char *typed;
    const char *expectedName;
    const char *expectedLabel;
};

class RoleFormUpdate : public testing::TestWithParam<UpdateCase> { };

// Saving without touching the name must not put the key in the label's place.
TEST_P(RoleFormUpdate, KeepsTheKeyAndLabelUnlessTheNameChanged)
{
    const UpdateCase &c = GetParam();
    const RoleFormArguments opened { .companyId = u"1"_s,
        .roleId = u"9"_s,
        .roleKey = u"site_lead"_s,
        .roleLabel = u"Site Lead"_s };
    // A changed name is trimmed but not turned into a key: "Site Manager " is sent as "Site
    // Manager", unlike in createInput.
    const RoleFormInput input = roleform::updateInput(
        opened, QString::fromUtf8(c.typed), {}, {}, roleform::defaultColor());
    EXPECT_EQ(input.name, QString::fromUtf8(c.expectedName));
    EXPECT_EQ(input.metadata.at("label"), c.expectedLabel);
}

// The first field becomes part of the test's name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RoleFormUpdate,
    testing::Values(UpdateCase { "Untouched", "Site Lead", "site_lead", "Site Lead" },
        UpdateCase { "OnlySpacesAdded", " Site Lead  ", "site_lead", "Site Lead" },
        UpdateCase { "Renamed", "Site Manager ", "Site Manager", "Site Manager" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoleFormOpening, UndecodableArgumentsStartEmptyAndGrey)
{
    // Valid JSON is not enough: 1 is not taken as a granted permission.
    EXPECT_TRUE(roleform::decodePermissions(u"{\"a.b\": 1}"_s).isEmpty());
    EXPECT_TRUE(roleform::decodePermissions(u"not json"_s).isEmpty());
    EXPECT_EQ(
        roleform::decodePermissions(u"{\"a.b\": true}"_s), PermissionMap({ { u"a.b"_s, true } }));
    EXPECT_EQ(roleform::decodeColor(u"{\"color\": \"#EF4444\"}"_s), u"#EF4444"_s);
    EXPECT_EQ(roleform::decodeColor(u"[1]"_s), roleform::defaultColor());
    // Qt knows "teal" as a colour name, yet the form's grey is expected; the hex form is what gets
    // through.
    EXPECT_EQ(roleform::colorOf(u"teal"_s), QColor::fromRgba(0xFF607D8BU));
    EXPECT_EQ(roleform::colorOf(u"#10B981"_s), QColor::fromRgba(0xFF10B981U));
}

TEST(RoleFormTemplates, AreNormalisedToTheCatalogueKeys)
{
    const PermissionCatalog catalog = twoKeyCatalog();
    // The result follows the catalogue: the missing view key is added as false and gone.key is
    // dropped. Without a catalogue, the map comes back as it was.
    const PermissionMap normalized = roleform::normalizePermissions(
        { { u"crm.edit_quotes"_s, true }, { u"gone.key"_s, true } }, catalog);
    EXPECT_EQ(normalized.keys(), QStringList({ u"crm.view_quotes"_s, u"crm.edit_quotes"_s }));
    EXPECT_FALSE(normalized.isGranted(u"crm.view_quotes"_s));
    EXPECT_TRUE(normalized.isGranted(u"crm.edit_quotes"_s));
    EXPECT_EQ(roleform::normalizePermissions({ { u"x.y"_s, true } }, std::nullopt),
        PermissionMap({ { u"x.y"_s, true } }));

    // A member without a map of their own takes a custom role of their role's name first.
    TeamMember sales;
    sales.role = TeamRole::Sales;
    EXPECT_TRUE(roleform::permissionsFromMember(sales, catalog).isGranted(u"crm.edit_quotes"_s));
    TeamMember member;
    member.role = TeamRole::Member;
    EXPECT_TRUE(roleform::permissionsFromMember(member, catalog).isGranted(u"crm.view_quotes"_s));
    // The member's own map replaces the role's defaults instead of adding to them, so the view key
    // granted just above is now refused.
    member.permissions = OpaqueJson(nlohmann::ordered_json { { "crm.edit_quotes", true } });
    const PermissionMap own = roleform::permissionsFromMember(member, catalog);
    EXPECT_FALSE(own.isGranted(u"crm.view_quotes"_s));
    EXPECT_TRUE(own.isGranted(u"crm.edit_quotes"_s));
}

} // namespace
