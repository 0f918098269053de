// The project family's readers, fed thousands of damaged versions of their JSON, must end in a
// record or in one of the agreed read failures: never a crash and never another kind of exception.

#include "data/models/projects/kanban_card_field_pref.h"
#include "data/models/projects/kanban_field_style.h"
#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project.h"
#include "data/models/projects/project_extensions.h"
#include "data/models/projects/project_phase.h"
#include "data/models/projects/project_table_column_pref.h"
#include "data/models/projects/project_type.h"

#include "src/data/models/record_fuzzing.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {

// A full stage that serves three times: inside the phase, inside the project and as the sample for
// KanbanStage itself. A change here therefore alters the starting point of all three. It includes
// a sort_order sent as text and an updated_at that is null.
const char *const kStage = R"({"id":"s1","company_id":"c1","name":"Cut","slug":"cut",
    "color_hex":"#4CAF50","icon_name":"build","sort_order":"4","is_active":true,
    "allowed_transitions":["s2"],"auto_actions":[{"type":"send_email","channels":["email"]}],
    "wip_limit":3,"stage_role":"fabrication","requirements":[{"key":"deposit"}],
    "created_at":"2024-03-01T10:00:00.000Z","updated_at":null})";

// Pairs each record type with a well-formed sample, from which the damaged versions are made. The
// samples are rich on purpose: a key that is absent here gives the damage nothing to act on, so a
// new field of a record should be added to its sample as well.
std::vector<RecordReader> projectReaders()
{
    Json phase = Json::parse(R"({"id":1,"project_id":"p","name":"A","area_ids":["a"],
        "shape_ids":["s"],"total_sqft":4.5,"stage":"design","kanban_stage_id":2,
        "deadline_at":"2024-05-01T00:00:00Z","sort_order":1,"total":10})");
    // The stage must be added before the phase goes into the project below, because the array
    // stores a copy. Added later, it would reach only the phase's own sample.
    phase["kanban_stage"] = Json::parse(kStage);
    // Several values come in their less usual form, such as length_cm and kanban_order as text,
    // client_id and assigned_to as numbers, and a 5 among the drawing URLs. The conversions for
    // these forms are thus part of what gets exercised.
    Json project = Json::parse(R"({"id":"p1","code":"P-1","company_id":"c1","client_id":4,
        "project_types":[{"id":"t","name":"kitchen"}],"length_cm":"300.5",
        "measurements":{"areas":[{"name":"K","shapes":[{}]}]},"drawing_urls":["d",5],
        "status":"active","stage":"quoted","kanban_stage_id":"s1","kanban_order":"3",
        "checklist_completion":80,"priority":"high","estimated_value":"1500.50",
        "assigned_to":7,"assigned_user":{"id":"u","name":"Ana"},"tags":["vip"],
        "facility":{"id":"f","name":"North","is_main":true},"latitude":30.2,
        "site_contacts":[{"name":"Lee","show_on_activity":false}],
        "scheduled_measurement_at":"2024-03-02T09:00:00Z","days_until_deadline":"-2",
        "reminder_settings":{"days":[1]},"client":{"id":"cl","company_id":"c1","name":"Oak"},
        "latest_countertop_drawing":{"total_area_sqft":4,"areas":[{"name":"K"}]},
        "box_count":3,"scheduled_activities":[{"id":"a","type":"sealing",
        "status":"scheduled","scheduled_date":"2024-04-02T09:00:00Z",
        "participants":[{"id":"u","name":"Bo"}]}]})");
    project["kanban_stage"] = Json::parse(kStage);
    project["phases"] = Json::array({ phase });
    // The facility and the activity samples are taken out of the project, so each is read both
    // nested and alone. The project is not const, so operator[] with a misspelt key would add a
    // null member here instead of failing; keep these keys in step with the sample above.
    return {
        // A drawing summary's JSON leaves out its areas, so neither it nor the project that holds
        // one reads back equal yet.
        notReadBack(reader<Project>("Project", project)),
        reader<ProjectFacility>("ProjectFacility", project["facility"]),
        reader<ProjectActivitySummary>(
            "ProjectActivitySummary", project["scheduled_activities"][0]),
        reader<KanbanStage>("KanbanStage", Json::parse(kStage)),
        reader<ProjectPhase>("ProjectPhase", phase),
        reader<ProjectType>("ProjectType", Json::parse(R"({"id":"t","company_id":"c",
            "name":"kitchen","icon":"kitchen","color":"teal","is_system":true,"sort_order":1,
            "created_at":"2024-01-01T00:00:00Z"})")),
        reader<KanbanFieldStyle>("KanbanFieldStyle", Json::parse(R"({"sizeScale":"huge",
            "colorHex":"#112233","weight":"bold","bgHex":"#FFFFFF"})")),
        reader<KanbanCardFieldPref>("KanbanCardFieldPref",
            Json::parse(R"({"key":"client","zone":"header","visible":true,"order":2})")),
        reader<ProjectTableColumnPref>(
            "ProjectTableColumnPref", Json::parse(R"({"key":"value","visible":false,"order":1})")),
        notReadBack(
            reader<DrawingSummary>("DrawingSummary", Json::parse(R"({"total_area_sqft":"12.5",
            "observations":"o","material":{"name":"Quartz"},"area_summaries":[{"id":"a",
            "name":"Kitchen","total_area_sqft":12.5,"material_name":"m","area_type":"main"}],
            "areas":[{"name":"Island"}]})"))),
    };
}

TEST(ProjectReadersRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    // A record type is covered once it has an entry in projectReaders(); nothing else in this test
    // names the types.
    expectRobustReaders(projectReaders(), 20261217);
}

} // namespace
