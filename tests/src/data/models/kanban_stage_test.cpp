/*
 * Checks how a KanbanStage is read from JSON, written back, and asked for its moves, colour and
 * icon. The read cases hand complete JSON text and an expected outcome to runReadCase, while the
 * tests of unread values, list equality and moves start from stageJson, which lays a case's own
 * keys over the required ones. Sort order, WIP limit and the auto actions list are read leniently,
 * whereas a wrong id, switch, colour or date fails the read. A value that leniency cannot use must
 * still reappear in toJson, so the read cases and the write-back cases belong together.
 */
#include "data/models/kanban_stage.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The four keys every stage needs, then the case's own.
Json stageJson(const char *extra = "{}")
{
    // These values show up again in the expected JSON and text of the minimal stage test, and the
    // slug "cut" also serves as a move target, so changing one here changes those tests. The
    // update below replaces a key that is already there and appends a new one, and it throws
    // unless extra holds a JSON object.
    Json json = Json::parse(R"({"id":"s1","company_id":"c1","name":"Cut","slug":"cut"})");
    json.update(Json::parse(extra));
    return json;
}

// Goes through fromJson instead of setting fields, so the tests see the defaults and the null
// handling of a real read.
KanbanStage stage(const char *extra = "{}")
{
    return KanbanStage::fromJson(stageJson(extra));
}

class KanbanStageRead : public testing::TestWithParam<ReadCase<KanbanStage>> { };

TEST_P(KanbanStageRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// gtest builds the test names from the case names, which must therefore be unique in this list and
// hold just letters, digits and underscores. Cases without a check function are the ones that
// expect a failure: Missing for an absent required key, Type for a wrong JSON type, Format for
// text that does not parse as a date.
INSTANTIATE_TEST_SUITE_P(Json, KanbanStageRead,
    testing::Values(ReadCase<KanbanStage> { "minimal",
                        R"({"id":"s","company_id":"c","name":"N","slug":"n"})", Outcome::Value,
                        [](const KanbanStage &s) {
                            // The keys for colour and icon are absent here, so these are the
                            // reader's defaults, not empty texts.
                            EXPECT_EQ(s.colorHex, u"#2196F3"_s);
                            EXPECT_EQ(s.iconName, u"folder"_s);
                            EXPECT_EQ(s.sortOrder, 0);
                            // These two switches default to true and the three below to false, so
                            // a shared default for all switches would break one of the two lines.
                            EXPECT_TRUE(s.isActive && s.isVisibleOnBoard);
                            EXPECT_FALSE(s.isDefault || s.isFinal || s.isCancelled);
                            // Absent optional keys stay empty optionals. An empty list would be a
                            // different stage, one that allows no move at all.
                            EXPECT_FALSE(s.allowedTransitions || s.autoActions || s.requirements);
                            EXPECT_FALSE(s.wipLimit || s.stageRole || s.createdAt || s.updatedAt);
                        } },
        ReadCase<KanbanStage> { "sortOrderText",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","sort_order":" 12 "})",
            Outcome::Value, [](const KanbanStage &s) { EXPECT_EQ(s.sortOrder, 12); } },
        ReadCase<KanbanStage> { "sortOrderFraction",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","sort_order":3.9})", Outcome::Value,
            [](const KanbanStage &s) { EXPECT_EQ(s.sortOrder, 3); } },
        ReadCase<KanbanStage> { "sortOrderBooleanGivesZero",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","sort_order":true})",
            Outcome::Value, [](const KanbanStage &s) { EXPECT_EQ(s.sortOrder, 0); } },
        ReadCase<KanbanStage> { "wipLimitWordGivesNone",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","wip_limit":"abc"})",
            Outcome::Value, [](const KanbanStage &s) { EXPECT_FALSE(s.wipLimit); } },
        ReadCase<KanbanStage> { "wipLimitWholeReal",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","wip_limit":5.0})", Outcome::Value,
            [](const KanbanStage &s) { EXPECT_EQ(s.wipLimit, 5); } },
        ReadCase<KanbanStage> { "autoActionsObjectGivesNone",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","auto_actions":{"type":"x"}})",
            Outcome::Value, [](const KanbanStage &s) { EXPECT_FALSE(s.autoActions); } },
        ReadCase<KanbanStage> { "autoActionsKeepOnlyObjects",
            R"({"id":"s","company_id":"c","name":"N","slug":"n",
                "auto_actions":[{"type":"notify_team"},"x",3]})",
            Outcome::Value,
            [](const KanbanStage &s) {
                // The assertions end the check here, before an empty optional is dereferenced or a
                // missing entry is accessed.
                ASSERT_TRUE(s.autoActions);
                // Three entries were sent, an object, a text and a number, and just the object
                // survives.
                ASSERT_EQ(s.autoActions->size(), 1);
                EXPECT_EQ(s.autoActions->at(0).at("type"), Json("notify_team"));
            } },
        ReadCase<KanbanStage> {
            "idMissing", R"({"company_id":"c","name":"N","slug":"n"})", Outcome::Missing },
        ReadCase<KanbanStage> {
            "idNumber", R"({"id":1,"company_id":"c","name":"N","slug":"n"})", Outcome::Type },
        ReadCase<KanbanStage> { "transitionNotText",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","allowed_transitions":[1]})",
            Outcome::Type },
        ReadCase<KanbanStage> { "requirementNotObject",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","requirements":["x"]})",
            Outcome::Type },
        ReadCase<KanbanStage> { "colorNotText",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","color_hex":255})", Outcome::Type },
        ReadCase<KanbanStage> { "switchNotBoolean",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","is_final":"yes"})",
            Outcome::Type },
        ReadCase<KanbanStage> { "dateWord",
            R"({"id":"s","company_id":"c","name":"N","slug":"n","created_at":"soon"})",
            Outcome::Format }),
    CaseName());

TEST(KanbanStage, MinimalStageWritesAllNineteenKeysWithNulls)
{
    const Json written = stage().toJson();
    // Comparing the dumped text also pins the order of the keys and the form of the numbers: 0 and
    // 0.0 are equal as Json values but dump differently.
    EXPECT_EQ(written.dump(),
        Json::parse(R"({"id":"s1","company_id":"c1","name":"Cut","slug":"cut",
            "color_hex":"#2196F3","icon_name":"folder","sort_order":0,"is_active":true,
            "is_default":false,"is_final":false,"is_cancelled":false,"is_visible_on_board":true,
            "allowed_transitions":null,"auto_actions":null,"wip_limit":null,"stage_role":null,
            "requirements":null,"created_at":null,"updated_at":null})")
            .dump());
    // Checks just the start of the text, so fields after the company id can change without
    // touching this test.
    EXPECT_TRUE(stage().toText().startsWith(u"KanbanStage(id: s1, companyId: c1"_s));
}

TEST(KanbanStage, FullStageReadsBackEqual)
{
    // Each value here differs from the default of its field, for example sort order 4 instead of 0
    // and is_active false instead of true, so a key that is not read cannot pass as its default.
    // One date ends in Z and the other has no zone, which covers both forms.
    expectRoundTrip<KanbanStage>(R"({"id":"s1","company_id":"c1","name":"Cut","slug":"cut",
        "color_hex":"#4CAF50","icon_name":"build","sort_order":4,"is_active":false,
        "is_default":true,"is_final":true,"is_cancelled":true,"is_visible_on_board":false,
        "allowed_transitions":["s2"],"auto_actions":[{"type":"send_email","enabled":true}],
        "wip_limit":3,"stage_role":"fabrication","requirements":[{"key":"deposit"}],
        "created_at":"2024-03-01T10:00:00.000Z","updated_at":"2024-03-02T10:00:00.000"})");
}

TEST(KanbanStage, NoListAndAnEmptyListAreDifferentStages)
{
    // No list lets a stage move anywhere and an empty list lets it move nowhere, so equality must
    // not treat the two as the same.
    EXPECT_NE(stage(), stage(R"({"allowed_transitions":[]})"));
    EXPECT_NE(stage(R"({"requirements":null})"), stage(R"({"requirements":[]})"));
}

// What a lenient field could not read is written back exactly as it came.
struct UnreadCase {
    const char *name;
    const char *key;
    // JSON source, not the plain value: a text needs its own quotes inside the raw literal, while
    // true without quotes is a boolean.
    const char *raw;
};

class KanbanStageUnread : public testing::TestWithParam<UnreadCase> { };

TEST_P(KanbanStageUnread, IsWrittenBackUnchanged)
{
    const UnreadCase &c = GetParam();
    const Json raw = Json::parse(c.raw);
    Json json = stageJson();
    json[c.key] = raw;
    // Compares the JSON and not the field. A sort_order of true reads as 0 but has to be written
    // as true again, so the stage must carry the raw value along with the one it read.
    EXPECT_EQ(KanbanStage::fromJson(json).toJson()[c.key], raw);
}

// In the last case the field keeps one action, the object, yet both entries must be written,
// including the text "y".
INSTANTIATE_TEST_SUITE_P(Json, KanbanStageUnread,
    testing::Values(UnreadCase { "sortOrderFractionText", "sort_order", R"("3.9")" },
        UnreadCase { "sortOrderBoolean", "sort_order", "true" },
        UnreadCase { "wipLimitWord", "wip_limit", R"("abc")" },
        UnreadCase { "autoActionsObject", "auto_actions", R"({"type":"x"})" },
        UnreadCase { "autoActionsWithAText", "auto_actions", R"([{"type":"x"},"y"])" }),
    CaseName());

struct MoveCase {
    const char *name;
    // JSON source for the whole value of allowed_transitions, so "null" stands for no list and
    // "[]" for an empty one.
    const char *transitions;
    const char *target;
    bool allowed;
};

class KanbanStageMove : public testing::TestWithParam<MoveCase> { };

TEST_P(KanbanStageMove, FollowsTheAllowedList)
{
    const MoveCase &c = GetParam();
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // stage to parse it. With "[]" the text becomes {"allowed_transitions":[]}.
    const KanbanStage from
        = stage((std::string(R"({"allowed_transitions":)") + c.transitions + "}").c_str());
    EXPECT_EQ(from.canMoveTo(QString::fromUtf8(c.target)), c.allowed);
}

// A target has to match an entry of the list: with s2 and s3 listed, s3 passes and s4 does not.
// The last target is the slug that stageJson gives the stage itself, and it is refused because it
// is not listed.
INSTANTIATE_TEST_SUITE_P(Stages, KanbanStageMove,
    testing::Values(MoveCase { "noListAllowsAll", "null", "s9", true },
        MoveCase { "emptyListAllowsNone", "[]", "s2", false },
        MoveCase { "listedStage", R"(["s2","s3"])", "s3", true },
        MoveCase { "unlistedStage", R"(["s2","s3"])", "s4", false },
        MoveCase { "slugIsNoIdentifier", R"(["s2"])", "cut", false }),
    CaseName());

struct ColorCase {
    const char *name;
    const char *hex;
    // Alpha is the top byte, so 0xFF4CAF50 is the opaque form of 4CAF50.
    std::uint32_t argb;
};

class KanbanStageColor : public testing::TestWithParam<ColorCase> { };

TEST_P(KanbanStageColor, ReadsTheHexText)
{
    // Sets the colour directly and leaves the other fields at their defaults, so no JSON read is
    // involved.
    const KanbanStage s { .colorHex = QString::fromUtf8(GetParam().hex) };
    EXPECT_EQ(s.color(), GetParam().argb);
}

// Six digits get FF in front, eight are taken as they are. With "#FFF" the prefix gives just the
// five digits FFFFF, which is 0x000FFFFF with an alpha of 00. One hash is removed wherever it
// stands, so "##4CAF50" still holds one, fails to parse and falls back to the default blue, as do
// words and digits outside ASCII.
INSTANTIATE_TEST_SUITE_P(Stages, KanbanStageColor,
    testing::Values(ColorCase { "withHash", "#4CAF50", 0xFF4CAF50 },
        ColorCase { "withoutHash", "4caf50", 0xFF4CAF50 },
        ColorCase { "eightDigitsKeepTheirAlpha", "#804CAF50", 0x804CAF50 },
        ColorCase { "threeDigitsAreTransparent", "#FFF", 0x000FFFFF },
        ColorCase { "onlyTheFirstHashGoes", "4C#AF50", 0xFF4CAF50 },
        ColorCase { "word", "red", 0xFF2196F3 }, ColorCase { "twoHashes", "##4CAF50", 0xFF2196F3 },
        ColorCase { "nonAsciiDigit", "#4CAF5\u0660", 0xFF2196F3 }),
    CaseName());

TEST(KanbanStage, IconNamesOutsideTheTableShowTheFolder)
{
    const auto iconOf = [](const char *name) {
        return KanbanStage { .iconName = QString::fromUtf8(name) }.icon();
    };
    EXPECT_EQ(iconOf("lightbulb"), u"lightbulb"_s);
    EXPECT_EQ(iconOf("pending"), u"pending"_s);
    EXPECT_EQ(iconOf("Folder"), u"folder"_s);
    EXPECT_EQ(iconOf("rocket"), u"folder"_s);
    // The free function takes the fallback from its caller, so an unknown name gives "event" here,
    // where icon() gives "folder".
    EXPECT_EQ(kanbanStageIconName(u"rocket"_s, u"event"_s), u"event"_s);
}

} // namespace
