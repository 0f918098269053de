/*
 * Checks how ProjectType is read from JSON and written back, and how it picks an icon and a color
 * for display. Reading uses a table run by runReadCase; the icon and color tests build the record
 * directly and call its resolving methods.
 */
#include "data/models/projects/project_type.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class ProjectTypeRead : public testing::TestWithParam<ReadCase<ProjectType>> { };

TEST_P(ProjectTypeRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The id must be text here, with no conversion from numbers. A sort_order of 3.7 is cut to 3, but
// the same field sent as text fails.
INSTANTIATE_TEST_SUITE_P(Json, ProjectTypeRead,
    testing::Values(
        ReadCase<ProjectType> { "minimal", R"({"id":"t","name":"Island"})", Outcome::Value,
            [](const ProjectType &t) {
                EXPECT_FALSE(t.isSystem);
                EXPECT_FALSE(t.companyId || t.icon || t.color || t.createdAt);
                EXPECT_EQ(t.sortOrder, 0);
            } },
        ReadCase<ProjectType> { "sortOrderFraction", R"({"id":"t","name":"N","sort_order":3.7})",
            Outcome::Value, [](const ProjectType &t) { EXPECT_EQ(t.sortOrder, 3); } },
        ReadCase<ProjectType> { "nameMissing", R"({"id":"t"})", Outcome::Missing },
        ReadCase<ProjectType> { "idNumber", R"({"id":1,"name":"N"})", Outcome::Type },
        ReadCase<ProjectType> {
            "sortOrderText", R"({"id":"t","name":"N","sort_order":"1"})", Outcome::Type },
        ReadCase<ProjectType> {
            "systemFlagText", R"({"id":"t","name":"N","is_system":"true"})", Outcome::Type },
        ReadCase<ProjectType> { "iconNumber", R"({"id":"t","name":"N","icon":3})", Outcome::Type }),
    CaseName());

TEST(ProjectType, FullTypeWritesEightKeysAndReadsBackEqual)
{
    const char *full = R"({"id":"t","company_id":"c","name":"kitchen","icon":"kitchen",
        "color":"teal","is_system":true,"sort_order":1,"created_at":"2024-01-01T00:00:00.000Z"})";
    expectRoundTrip<ProjectType>(full);
    EXPECT_EQ(ProjectType::fromJson(Json::parse(full)).toJson().size(), 8u);
}

struct TypeIconCase {
    const char *name;
    const char *typeName;
    const char *iconKey; // empty: none
    // Rows that give only a name leave outlined at its default; the row for Other sets it to
    // false.
    ProjectTypeIcon icon;
};

class ProjectTypeIcons : public testing::TestWithParam<TypeIconCase> { };

TEST_P(ProjectTypeIcons, ResolveByKeyThenByName)
{
    const TypeIconCase &c = GetParam();
    ProjectType type { .name = QString::fromUtf8(c.typeName) };
    // An empty key in the table leaves the icon without a value, so those rows test an absent key
    // and not an empty one.
    if (*c.iconKey)
        type.icon = QString::fromUtf8(c.iconKey);
    const ProjectTypeIcon icon = type.resolvedIcon();
    EXPECT_EQ(icon.name, c.icon.name);
    EXPECT_EQ(icon.outlined, c.icon.outlined);
}

// The key is tried first, then the name. For "kitchen" the two differ: as a key it gives kitchen,
// as a name countertops. The unknown key sparkles falls through to the name Vanity and gives wash.
// Names match in any case but not with an underscore for the blank, so outdoor_kitchen ends at
// category.
INSTANTIATE_TEST_SUITE_P(Types, ProjectTypeIcons,
    testing::Values(TypeIconCase { "nameKitchen", "kitchen", "", { u"countertops"_s } },
        TypeIconCase { "keyWinsOverName", "kitchen", "kitchen", { u"kitchen"_s } },
        TypeIconCase { "keyNamesAnotherIcon", "N", "laundry", { u"local_laundry_service"_s } },
        TypeIconCase { "nameInAnyCase", "Island", "", { u"kitchen"_s } },
        TypeIconCase { "unknownKeyFallsToName", "Vanity", "sparkles", { u"wash"_s } },
        TypeIconCase { "otherIsFilled", "Other", "", { u"keyboard_control"_s, false } },
        TypeIconCase { "underscoreNameUnknown", "outdoor_kitchen", "", { u"category"_s } },
        TypeIconCase { "nameWithBlank", "Outdoor Kitchen", "", { u"outdoor_grill"_s } }),
    CaseName());

TEST(ProjectType, ColorsComeFromTheTableElseFromTheKind)
{
    EXPECT_EQ((ProjectType { .color = u"teal"_s }).resolvedColor(), 0xFF14B8A6u);
    // Color names match only in their exact case, unlike type names. "Blue" is not found, so the
    // color depends on isSystem, and this type gets the same one as a type without a color.
    EXPECT_EQ((ProjectType { .color = u"Blue"_s }).resolvedColor(), 0xFF9333EAu);
    // The parentheses around the record are required, because the macro would otherwise split its
    // arguments at the comma inside the braces.
    EXPECT_EQ((ProjectType { .color = u"Blue"_s, .isSystem = true }).resolvedColor(), 0xFF3B82F6u);
    EXPECT_EQ((ProjectType {}).resolvedColor(), 0xFF9333EAu);
}

} // namespace
