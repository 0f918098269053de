#include "data/models/projects/kanban_stage.h"

#include "src/core/utils/json_read_outcome.h"
#include "support/record_with.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The four keys every stage needs, then the case's own.
Json kanbanStageJson(const char *extra = "{}")
{
    Json json = Json::parse(R"({"id":"s1","company_id":"c1","name":"Cut","slug":"cut"})");
    json.update(Json::parse(extra));
    return json;
}

KanbanStage kanbanStage(const char *extra = "{}")
{
    return KanbanStage::fromJson(kanbanStageJson(extra));
}

class KanbanStageRead : public testing::TestWithParam<ReadCase<KanbanStage>> { };

TEST_P(KanbanStageRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, KanbanStageRead,
    testing::Values(ReadCase<KanbanStage> { "minimal",
                        R"({"id":"s","company_id":"c","name":"N","slug":"n"})", Outcome::Value,
                        [](const KanbanStage &s) {
                            EXPECT_EQ(s.colorHex, u"#2196F3"_s);
                            EXPECT_EQ(s.iconName, u"folder"_s);
                            EXPECT_EQ(s.sortOrder, 0);
                            EXPECT_TRUE(s.isActive && s.isVisibleOnBoard);
                            EXPECT_FALSE(s.isDefault || s.isFinal || s.isCancelled);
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
                ASSERT_TRUE(s.autoActions);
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
    const Json written = kanbanStage().toJson();
    EXPECT_EQ(written.dump(),
        Json::parse(R"({"id":"s1","company_id":"c1","name":"Cut","slug":"cut",
            "color_hex":"#2196F3","icon_name":"folder","sort_order":0,"is_active":true,
            "is_default":false,"is_final":false,"is_cancelled":false,"is_visible_on_board":true,
            "allowed_transitions":null,"auto_actions":null,"wip_limit":null,"stage_role":null,
            "requirements":null,"created_at":null,"updated_at":null})")
            .dump());
    EXPECT_TRUE(kanbanStage().toText().startsWith(u"KanbanStage(id: s1, companyId: c1"_s));
}

TEST(KanbanStage, FullStageReadsBackEqual)
{
    expectRoundTrip<KanbanStage>(R"({"id":"s1","company_id":"c1","name":"Cut","slug":"cut",
        "color_hex":"#4CAF50","icon_name":"build","sort_order":4,"is_active":false,
        "is_default":true,"is_final":true,"is_cancelled":true,"is_visible_on_board":false,
        "allowed_transitions":["s2"],"auto_actions":[{"type":"send_email","enabled":true}],
        "wip_limit":3,"stage_role":"fabrication","requirements":[{"key":"deposit"}],
        "created_at":"2024-03-01T10:00:00.000Z","updated_at":"2024-03-02T10:00:00.000"})");
}

TEST(KanbanStage, NoListAndAnEmptyListAreDifferentStages)
{
    EXPECT_NE(kanbanStage(), kanbanStage(R"({"allowed_transitions":[]})"));
    EXPECT_NE(kanbanStage(R"({"requirements":null})"), kanbanStage(R"({"requirements":[]})"));
}

// What a lenient field could not read is written back exactly as it came.
struct KanbanUnreadCase {
    const char *name;
    const char *key;
    const char *raw;
};

class KanbanStageUnread : public testing::TestWithParam<KanbanUnreadCase> { };

TEST_P(KanbanStageUnread, IsWrittenBackUnchanged)
{
    const KanbanUnreadCase &c = GetParam();
    const Json raw = Json::parse(c.raw);
    Json json = kanbanStageJson();
    json[c.key] = raw;
    EXPECT_EQ(KanbanStage::fromJson(json).toJson()[c.key], raw);
}

INSTANTIATE_TEST_SUITE_P(Json, KanbanStageUnread,
    testing::Values(KanbanUnreadCase { "sortOrderFractionText", "sort_order", R"("3.9")" },
        KanbanUnreadCase { "sortOrderBoolean", "sort_order", "true" },
        KanbanUnreadCase { "wipLimitWord", "wip_limit", R"("abc")" },
        KanbanUnreadCase { "autoActionsObject", "auto_actions", R"({"type":"x"})" },
        KanbanUnreadCase { "autoActionsWithAText", "auto_actions", R"([{"type":"x"},"y"])" }),
    CaseName());

struct KanbanMoveCase {
    const char *name;
    const char *transitions;
    const char *target;
    bool allowed;
};

class KanbanStageMove : public testing::TestWithParam<KanbanMoveCase> { };

TEST_P(KanbanStageMove, FollowsTheAllowedList)
{
    const KanbanMoveCase &c = GetParam();
    const KanbanStage from
        = kanbanStage((std::string(R"({"allowed_transitions":)") + c.transitions + "}").c_str());
    EXPECT_EQ(from.canMoveTo(QString::fromUtf8(c.target)), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Stages, KanbanStageMove,
    testing::Values(KanbanMoveCase { "noListAllowsAll", "null", "s9", true },
        KanbanMoveCase { "emptyListAllowsNone", "[]", "s2", false },
        KanbanMoveCase { "listedStage", R"(["s2","s3"])", "s3", true },
        KanbanMoveCase { "unlistedStage", R"(["s2","s3"])", "s4", false },
        KanbanMoveCase { "slugIsNoIdentifier", R"(["s2"])", "cut", false }),
    CaseName());

struct KanbanColorCase {
    const char *name;
    const char *hex;
    std::uint32_t argb;
};

class KanbanStageColor : public testing::TestWithParam<KanbanColorCase> { };

TEST_P(KanbanStageColor, ReadsTheHexText)
{
    const QString hex = QString::fromUtf8(GetParam().hex);
    const auto s
        = testsupport::recordWith<KanbanStage>([&](KanbanStage &stage) { stage.colorHex = hex; });
    EXPECT_EQ(s.color(), GetParam().argb);
}

INSTANTIATE_TEST_SUITE_P(Stages, KanbanStageColor,
    testing::Values(KanbanColorCase { "withHash", "#4CAF50", 0xFF4CAF50 },
        KanbanColorCase { "withoutHash", "4caf50", 0xFF4CAF50 },
        KanbanColorCase { "eightDigitsKeepTheirAlpha", "#804CAF50", 0x804CAF50 },
        KanbanColorCase { "threeDigitsAreTransparent", "#FFF", 0x000FFFFF },
        KanbanColorCase { "onlyTheFirstHashGoes", "4C#AF50", 0xFF4CAF50 },
        KanbanColorCase { "word", "red", 0xFF2196F3 },
        KanbanColorCase { "twoHashes", "##4CAF50", 0xFF2196F3 },
        KanbanColorCase { "nonAsciiDigit", "#4CAF5\u0660", 0xFF2196F3 }),
    CaseName());

TEST(KanbanStage, IconNamesOutsideTheTableShowTheFolder)
{
    const auto iconOf = [](const char *name) {
        return testsupport::recordWith<KanbanStage>([&](KanbanStage &stage) {
            stage.iconName = QString::fromUtf8(name);
        }).icon();
    };
    EXPECT_EQ(iconOf("lightbulb"), u"lightbulb"_s);
    EXPECT_EQ(iconOf("pending"), u"pending"_s);
    EXPECT_EQ(iconOf("Folder"), u"folder"_s);
    EXPECT_EQ(iconOf("rocket"), u"folder"_s);
    EXPECT_EQ(kanbanStageIconName(u"rocket"_s, u"event"_s), u"event"_s);
}

} // namespace
