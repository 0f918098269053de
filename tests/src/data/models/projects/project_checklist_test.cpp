/*
 * Checks how a project checklist is read from JSON, when it counts as ready for production, and
 * what it writes back. Read cases go through the shared runReadCase helper, which compares the
 * outcome and then runs the check attached to the case. The readiness table builds a checklist
 * from a few flags and asks a single yes or no question. The last tests cover the written keys,
 * the round trip and the lookup of ignored items, which readiness also depends on.
 */
#include "data/models/projects/project_checklist.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class ProjectChecklistRead : public testing::TestWithParam<ReadCase<ProjectChecklist>> { };

TEST_P(ProjectChecklistRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Leniency differs from field to field. The deposit amount may be text with spaces around it, so "
// 1500.50 " reads as 1500.5, but "40" for sqft fails with Type. A null room type is accepted while
// the unknown name "garage" fails with Argument. A fault inside a nested entry, such as a custom
// item, a history entry or an assignee, fails the whole checklist.
INSTANTIATE_TEST_SUITE_P(Json, ProjectChecklistRead,
    testing::Values(
        ReadCase<ProjectChecklist> { "onlyIds", R"({"id":"c","project_id":"p"})", Outcome::Value,
            [](const ProjectChecklist &c) {
                // The inner parentheses are needed: without them the preprocessor would split the
                // macro argument at the comma between the braces.
                EXPECT_EQ(c, (ProjectChecklist { .id = u"c"_s, .projectId = u"p"_s }));
                // A list that was not sent stays unset, which is not the same as an empty list.
                EXPECT_FALSE(c.customItems);
                EXPECT_FALSE(c.itemAssignees);
                EXPECT_FALSE(c.isReadyForProduction());
            } },
        ReadCase<ProjectChecklist> { "depositAmountAsText",
            R"({"id":"c","project_id":"p","deposit_amount":" 1500.50 "})", Outcome::Value,
            [](const ProjectChecklist &c) { EXPECT_EQ(c.depositAmount, 1500.5); } },
        ReadCase<ProjectChecklist> { "numericIdsBecomeTexts",
            R"({"id":"c","project_id":"p","deposit_received_by_id":42,
                "history":[{"id":"h","field_name":"f","field_label":"F","new_value":true,
                "changed_at":"2024-05-01T10:00:00Z","changed_by_name":"Ana"}]})",
            Outcome::Value,
            [](const ProjectChecklist &c) {
                // This id may come as a number and turns into text, whereas the checklist's own id
                // must be text: the case "idAsNumber" expects Type.
                EXPECT_EQ(c.depositReceivedById, u"42"_s);
                // Stops here if the history is unset, since the next lines dereference it.
                ASSERT_TRUE(c.history);
                EXPECT_EQ(c.history->at(0).changedById, QString());
                // The old value may be absent from a history entry, but the new value may not:
                // "historyWithoutNewValue" expects Missing.
                EXPECT_FALSE(c.history->at(0).oldValue);
            } },
        ReadCase<ProjectChecklist> { "customItemTextsHeldAsSent",
            R"({"id":"c","project_id":"p","custom_items":[{"id":"i","name":"Seal",
                "created_at":"last tuesday","options":[]}]})",
            Outcome::Value,
            [](const ProjectChecklist &c) {
                const CustomChecklistItem &item = c.customItems->at(0);
                // The creation time of a custom item is kept as plain text and never parsed, so
                // "last tuesday" survives. Its completed_at is parsed, and "soon" there fails with
                // Format.
                EXPECT_EQ(item.createdAt, u"last tuesday"_s);
                EXPECT_EQ(item.options, QStringList {});
            } },
        ReadCase<ProjectChecklist> {
            "roomTypeNull", R"({"id":"c","project_id":"p","room_type":null})", Outcome::Value },
        ReadCase<ProjectChecklist> { "projectIdMissing", R"({"id":"c"})", Outcome::Missing },
        ReadCase<ProjectChecklist> { "idAsNumber", R"({"id":1,"project_id":"p"})", Outcome::Type },
        ReadCase<ProjectChecklist> { "unknownRoomType",
            R"({"id":"c","project_id":"p","room_type":"garage"})", Outcome::Argument },
        ReadCase<ProjectChecklist> {
            "sqftAsText", R"({"id":"c","project_id":"p","sqft":"40"})", Outcome::Type },
        ReadCase<ProjectChecklist> { "customItemCompletedAtNoDate",
            R"({"id":"c","project_id":"p","custom_items":[{"id":"i","name":"n",
                "completed_at":"soon"}]})",
            Outcome::Format },
        ReadCase<ProjectChecklist> { "optionNotAText",
            R"({"id":"c","project_id":"p","custom_items":[{"id":"i","name":"n","options":[1]}]})",
            Outcome::Type },
        ReadCase<ProjectChecklist> { "historyWithoutNewValue",
            R"({"id":"c","project_id":"p","history":[{"id":"h","field_name":"f",
                "field_label":"F","changed_at":"2024-05-01T10:00:00Z","changed_by_name":"A"}]})",
            Outcome::Missing },
        ReadCase<ProjectChecklist> { "assigneeWithoutId",
            R"({"id":"c","project_id":"p","item_assignees":{"deposit_received":{"name":"A"}}})",
            Outcome::Missing },
        ReadCase<ProjectChecklist> { "ignoredItemsAsList",
            R"({"id":"c","project_id":"p","ignored_items":["deposit_received"]})", Outcome::Type },
        ReadCase<ProjectChecklist> {
            "flagAsText", R"({"id":"c","project_id":"p","stock_material":"yes"})", Outcome::Type }),
    CaseName());

struct ReadinessCase {
    const char *name;
    // Must hold a JSON object, "{}" at the least, because the test adds members to it by key.
    const char *flags; // members added to a checklist that has only its ids
    bool ready;
};

class ProjectChecklistReadiness : public testing::TestWithParam<ReadinessCase> { };

// Three conditions must hold together: the deposit, the material and the tearout. Each can be met
// by its own flag or by its key in ignored_items. Stock material also meets the second, and the
// third does not apply unless a tearout is required.
TEST_P(ProjectChecklistReadiness, FollowsDepositMaterialAndTearout)
{
    Json json = Json::parse(GetParam().flags);
    // The ids are added here so that the table can leave them out; a checklist without project_id
    // cannot be read at all.
    json["id"] = "c";
    json["project_id"] = "p";
    EXPECT_EQ(ProjectChecklist::fromJson(json).isReadyForProduction(), GetParam().ready);
}

// In "depositAndMaterialWithoutOrdering" the result is true although material_ordered is false, so
// ordering is no condition. Ignoring material_ordered therefore gains nothing either: that case
// has its material but still lacks the deposit, and gives false. In "tearoutIgnored" the tearout
// is required and not completed, yet the tearout_completed key lifts the condition.
INSTANTIATE_TEST_SUITE_P(Flags, ProjectChecklistReadiness,
    testing::Values(
        ReadinessCase { "depositAndMaterialWithoutOrdering",
            R"({"deposit_received":true,"material_received":true,"material_ordered":false})",
            true },
        ReadinessCase { "nothingDone", "{}", false },
        ReadinessCase { "depositMissing", R"({"material_received":true})", false },
        ReadinessCase { "depositIgnored",
            R"({"material_received":true,"ignored_items":{"deposit_received":{}}})", true },
        ReadinessCase { "emptyIgnoredItemsIgnoreNothing",
            R"({"material_received":true,"ignored_items":{}})", false },
        ReadinessCase { "stockStandsInForMaterial",
            R"({"deposit_received":true,"stock_material":true})", true },
        ReadinessCase { "materialIgnored",
            R"({"deposit_received":true,"ignored_items":{"material_received":{}}})", true },
        ReadinessCase { "tearoutPending",
            R"({"deposit_received":true,"material_received":true,"tearout_required":true})",
            false },
        ReadinessCase { "tearoutDone",
            R"({"deposit_received":true,"material_received":true,"tearout_required":true,
                "tearout_completed":true})",
            true },
        ReadinessCase { "tearoutIgnored",
            R"({"deposit_received":true,"material_received":true,"tearout_required":true,
                "ignored_items":{"tearout_completed":{"ignored_by_id":7}}})",
            true },
        ReadinessCase { "ignoringAnotherKeyDoesNotHelp",
            R"({"material_received":true,"ignored_items":{"material_ordered":{}}})", false }),
    CaseName());

TEST(ProjectChecklist, WritesEveryKeyAndReadsBackEqual)
{
    const Json written = ProjectChecklist { .id = u"c"_s, .projectId = u"p"_s }.toJson();
    // Counts the keys of a checklist that has only its ids, so unset fields must be written too.
    // Adding or removing a written field means changing this number.
    EXPECT_EQ(written.size(), 41u);
    // A default-built Json is null, so unset lists and maps go out as null, not as [] or {}.
    EXPECT_EQ(written["custom_items"], Json());
    EXPECT_EQ(written["ignored_items"], Json());
    // An unset flag is written as false, not as null.
    EXPECT_EQ(written["deposit_received"], Json(false));
    EXPECT_EQ((CustomChecklistItem { .id = u"i"_s, .name = u"n"_s }.toJson().size()), 22u);

    // The sample mixes forms that must survive together: times with and without milliseconds or a
    // zone, a creation text that is no date, a null avatar, and history values that are booleans.
    expectRoundTrip<ProjectChecklist>(R"({"id":"c","project_id":"p","deposit_received":true,
        "deposit_received_at":"2024-05-01T10:00:00.000Z","deposit_received_by_id":"u1",
        "deposit_received_by_name":"Ana","deposit_amount":1500.5,"room_type":"bar",
        "sqft":42.5,"custom_items":[{"id":"i","name":"Sink","deadline":"2024-06-01",
        "category":"installation","created_at":"yesterday","completed_at":"2024-05-02T08:00:00",
        "options":["Undermount","Drop-in"],"selected_option":"Drop-in"}],
        "item_assignees":{"deposit_received":{"id":"u1","name":"Ana","avatar":null}},
        "ignored_items":{"tearout_completed":{"ignored_at":"now","ignored_by_id":"5",
        "ignored_by_name":null}},
        "history":[{"id":"h","field_name":"deposit_received","field_label":"Deposit",
        "old_value":false,"new_value":true,"changed_at":"2024-05-01T10:00:00Z",
        "changed_by_id":"u1","changed_by_name":"Ana","changed_by_avatar":null}],
        "notes":"n","created_at":null,"updated_at":"2024-05-03T00:00:00Z"})");
}

// An item counts as ignored once its key is present; the object under the key may be empty, with
// no word on who ignored it or when.
TEST(ProjectChecklist, IgnoredFixedItemsAreKnownByKeyAlone)
{
    const auto checklist = ProjectChecklist::fromJson(
        Json::parse(R"({"id":"c","project_id":"p","ignored_items":{"deposit_received":{}}})"));
    EXPECT_TRUE(checklist.isFixedItemIgnored(u"deposit_received"_s));
    EXPECT_FALSE(checklist.isFixedItemIgnored(u"material_received"_s));
    // With no ignored items set at all, the lookup answers false and needs no check by the caller.
    EXPECT_FALSE(ProjectChecklist {}.isFixedItemIgnored(u"deposit_received"_s));
}

} // namespace
