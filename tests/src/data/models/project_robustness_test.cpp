// The project family's readers, fed thousands of damaged versions of their JSON, must end in a
// record or in one of the agreed read failures: never a crash and never another kind of exception.

#include "data/models/kanban_stage.h"
#include "data/models/project_extensions.h"
#include "data/models/project_phase.h"
#include "data/models/project_type.h"

#include "src/data/models/record_fuzzing.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {

// Intact stage JSON, used twice: as a KanbanStage of its own and nested in the phase below. Its
// sort_order is the text "4" while the phase's is the number 1, so the samples hold both
// spellings.
const char *const kStage = R"({"id":"s1","company_id":"c1","name":"Cut","slug":"cut",
    "color_hex":"#4CAF50","icon_name":"build","sort_order":"4","is_active":true,
    "allowed_transitions":["s2"],"auto_actions":[{"type":"send_email","channels":["email"]}],
    "wip_limit":3,"stage_role":"fabrication","requirements":[{"key":"deposit"}],
    "created_at":"2024-03-01T10:00:00.000Z","updated_at":null})";

// Pairs a record type's reader with a label and one intact sample. A reader is exercised by this
// test only if it is listed here, and a member only if its sample contains it, which is why the
// samples fill nested objects and lists as well.
std::vector<RecordReader> projectReaders()
{
    Json phase = Json::parse(R"({"id":1,"project_id":"p","name":"A","area_ids":["a"],
        "shape_ids":["s"],"total_sqft":4.5,"stage":"design","kanban_stage_id":2,
        "deadline_at":"2024-05-01T00:00:00Z","sort_order":1,"total":10})");
    // Inserted as a parsed member, so the phase carries a complete stage without a second copy of
    // its text to maintain.
    phase["kanban_stage"] = Json::parse(kStage);
    return {
        reader<KanbanStage>("KanbanStage", Json::parse(kStage)),
        reader<ProjectPhase>("ProjectPhase", phase),
        reader<ProjectType>("ProjectType", Json::parse(R"({"id":"t","company_id":"c",
            "name":"kitchen","icon":"kitchen","color":"teal","is_system":true,"sort_order":1,
            "created_at":"2024-01-01T00:00:00Z"})")),
        reader<DrawingSummary>("DrawingSummary", Json::parse(R"({"total_area_sqft":"12.5",
            "observations":"o","material":{"name":"Quartz"},"area_summaries":[{"id":"a",
            "name":"Kitchen","total_area_sqft":12.5,"material_name":"m","area_type":"main"}],
            "areas":[{"name":"Island"}]})")),
    };
}

TEST(ProjectReadersRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    expectRobustReaders(projectReaders(), 20261217);
}

} // namespace
