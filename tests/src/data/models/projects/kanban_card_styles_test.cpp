#include "data/models/projects/kanban_card_field_pref.h"
#include "data/models/projects/kanban_field_style.h"
#include "data/models/projects/project_table_column_pref.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

TEST(KanbanFieldStyle, AnEmptyObjectIsTheDefaultStyle)
{
    const auto style = KanbanFieldStyle::fromJson(Json::object());
    EXPECT_TRUE(style.isDefault());
    EXPECT_EQ(style.toJson().dump(),
        R"({"sizeScale":"default","colorHex":null,"weight":null,"bgHex":null})");
    EXPECT_FALSE(KanbanFieldStyle { .bgHex = u"#FFFFFF"_s }.isDefault());
    EXPECT_TRUE(style.toText().startsWith(u"KanbanFieldStyle(sizeScale: default"_s));
    expectRoundTrip<KanbanFieldStyle>(
        R"({"sizeScale":"huge","colorHex":"#112233","weight":"bold","bgHex":"#FFFFFF"})");
}

TEST(KanbanFieldStyle, AValueOfAnotherKindFailsTheReading)
{
    EXPECT_EQ(outcomeOf([] { KanbanFieldStyle::fromJson(Json::parse(R"({"colorHex":3})")); }),
        Outcome::Type);
    EXPECT_EQ(outcomeOf([] { KanbanFieldStyle::fromJson(Json::parse(R"({"color_hex":3})")); }),
        Outcome::Value);
}

struct HexColorCase {
    const char *name;
    const char *hex;
    std::optional<std::uint32_t> argb;
};

class KanbanHexColor : public testing::TestWithParam<HexColorCase> { };

TEST_P(KanbanHexColor, TakesOnlyHashAndSixDigits)
{
    EXPECT_EQ(KanbanFieldStyle::hexToColor(QString::fromUtf8(GetParam().hex)), GetParam().argb);
}

INSTANTIATE_TEST_SUITE_P(Styles, KanbanHexColor,
    testing::Values(HexColorCase { "sixDigits", "#1A2B3C", 0xFF1A2B3Cu },
        HexColorCase { "lowerCase", "#1a2b3c", 0xFF1A2B3Cu },
        HexColorCase { "withoutHash", "1A2B3C", std::nullopt },
        HexColorCase { "eightDigits", "#FF1A2B3C", std::nullopt },
        HexColorCase { "notHex", "#GGGGGG", std::nullopt }),
    CaseName());

struct ApplyStyleCase {
    const char *name;
    const char *style; // nullptr: no style
    KanbanTextStyle base;
    KanbanTextStyle expected;
};

class KanbanApplyStyle : public testing::TestWithParam<ApplyStyleCase> { };

TEST_P(KanbanApplyStyle, ChangesSizeColourAndWeight)
{
    const ApplyStyleCase &c = GetParam();
    std::optional<KanbanFieldStyle> style;
    if (c.style)
        style = KanbanFieldStyle::fromJson(Json::parse(c.style));
    const KanbanTextStyle styled = applyKanbanFieldStyle(c.base, style);
    ASSERT_TRUE(styled.fontSize.has_value() == c.expected.fontSize.has_value());
    if (styled.fontSize) {
        EXPECT_DOUBLE_EQ(*styled.fontSize, *c.expected.fontSize);
    }
    EXPECT_EQ(styled.color, c.expected.color);
    EXPECT_EQ(styled.weight, c.expected.weight);
}

const KanbanTextStyle kCardBase { 12.0, 0xFF000000u, 400 };

INSTANTIATE_TEST_SUITE_P(Styles, KanbanApplyStyle,
    testing::Values(ApplyStyleCase { "noStyle", nullptr, {}, {} },
        ApplyStyleCase { "huge", R"({"sizeScale":"huge"})", kCardBase, { 24.0, 0xFF000000u, 400 } },
        ApplyStyleCase { "smallWithoutBaseSize", R"({"sizeScale":"small"})", {}, { 11.9 } },
        ApplyStyleCase { "sizeOutsideTheScale", R"({"sizeScale":"medium"})", kCardBase, kCardBase },
        ApplyStyleCase { "defaultSetsTheSize", "{}", {}, { 14.0 } },
        ApplyStyleCase { "bold", R"({"weight":"bold"})", kCardBase, { 12.0, 0xFF000000u, 700 } },
        ApplyStyleCase { "weightOutsideTheList", R"({"weight":"heavy"})", kCardBase, kCardBase },
        ApplyStyleCase {
            "colour", R"({"colorHex":"#336699"})", kCardBase, { 12.0, 0xFF336699u, 400 } },
        ApplyStyleCase { "unreadableColour", R"({"colorHex":"blue"})", kCardBase, kCardBase },
        ApplyStyleCase { "backgroundOnly", R"({"bgHex":"#FFEEDD"})", kCardBase, kCardBase }),
    CaseName());

class KanbanCardFieldPrefRead : public testing::TestWithParam<ReadCase<KanbanCardFieldPref>> { };

TEST_P(KanbanCardFieldPrefRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, KanbanCardFieldPrefRead,
    testing::Values(
        ReadCase<KanbanCardFieldPref> { "fractionalOrder",
            R"({"key":"client","zone":"header","visible":true,"order":2.7})", Outcome::Value,
            [](const KanbanCardFieldPref &p) { EXPECT_EQ(p.order, 2); } },
        ReadCase<KanbanCardFieldPref> {
            "zoneMissing", R"({"key":"client","visible":true,"order":1})", Outcome::Missing },
        ReadCase<KanbanCardFieldPref> { "visibleNull",
            R"({"key":"client","zone":"header","visible":null,"order":1})", Outcome::Missing },
        ReadCase<KanbanCardFieldPref> { "visibleText",
            R"({"key":"client","zone":"header","visible":"yes","order":1})", Outcome::Type },
        ReadCase<KanbanCardFieldPref> { "orderText",
            R"({"key":"client","zone":"header","visible":true,"order":"1"})", Outcome::Type }),
    CaseName());

class ProjectTableColumnPrefRead : public testing::TestWithParam<ReadCase<ProjectTableColumnPref>> {
};

TEST_P(ProjectTableColumnPrefRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, ProjectTableColumnPrefRead,
    testing::Values(ReadCase<ProjectTableColumnPref> { "complete",
                        R"({"key":"value","visible":false,"order":3})", Outcome::Value,
                        [](const ProjectTableColumnPref &p) { EXPECT_FALSE(p.visible); } },
        ReadCase<ProjectTableColumnPref> {
            "visibleMissing", R"({"key":"value","order":3})", Outcome::Missing },
        ReadCase<ProjectTableColumnPref> {
            "keyNumber", R"({"key":1,"visible":true,"order":3})", Outcome::Type }),
    CaseName());

TEST(KanbanViewPrefs, WriteTheirKeysInOrderAndReadBackEqual)
{
    expectRoundTrip<KanbanCardFieldPref>(
        R"({"key":"client","zone":"footer","visible":false,"order":4})");
    expectRoundTrip<ProjectTableColumnPref>(R"({"key":"value","visible":true,"order":0})");
    EXPECT_TRUE(KanbanCardFieldPref {}.toText().startsWith(u"KanbanCardFieldPref(key: "_s));
    EXPECT_TRUE(ProjectTableColumnPref {}.toText().startsWith(u"ProjectTableColumnPref(key: "_s));
}

} // namespace
