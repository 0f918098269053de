/*
 * Builds the rule that runs over a batch of written `projects` records. Each record is first
 * reduced to the stage it has just come to; the company's `settings/job-workflow` document is then
 * searched for the checklist categories mapped to that stage, and their items go to
 * `ProjectChecklists::takeItems`. A record that came to no stage costs no document read. The rule
 * holds `db` and `records` by reference, so both must outlive it.
 */
#include "backend/projects/stage_checklist_rule.h"

#include "backend/projects/project_checklists.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"

#include <map>

namespace backend {

namespace {

// The items of the categories the job workflow keeps on the stage, in the categories' order.
Json stageItems(const Json &workflow, const std::string &stageId)
{
    const Json stages = workflow.value("checklist_category_stages", Json::object());
    const Json templates = workflow.value("checklist_templates", Json::object());
    if (!stages.is_object() || !templates.is_object())
        return Json::array();
    Json items = Json::array();
    for (const auto &[category, names] : templates.items()) {
        // A category counts only when its stage is given as text: with "Prep" mapped to "7" and
        // the project in stage "7", the names under "Prep" are taken, while a category mapped to
        // the number 7, or to nothing, is passed over.
        const Json stage = stages.value(category, Json());
        if (!stage.is_string() || stage.get<std::string>() != stageId || !names.is_array())
            continue;
        for (const Json &name : names) {
            if (name.is_string())
                items.push_back(Json { { "name", name }, { "category", category } });
        }
    }
    return items;
}

// The stage the write brought the project to; empty when it stayed where it was.
std::string stageReached(const WrittenRecord &record)
{
    if (record.parentId || record.event == "deleted")
        return {};
    const std::string after = textOf(record.after, "kanban_stage_id");
    // Only an update can leave a project where it was: "4" before and "4" after gives an empty
    // text, "4" before and "5" after gives "5". With any other event left here, the stage the
    // record now holds counts as reached.
    const bool arrived
        = record.event != "updated" || textOf(record.before, "kanban_stage_id") != after;
    return arrived ? after : std::string();
}

} // namespace

RecordRule stageChecklistRule(Database &db, Records &records)
{
    return RecordRule {
        { "projects" },
        [&db, &records](const std::vector<WrittenRecord> &written) {
            ProjectChecklists checklists(db, records);
            // A write that moves many projects (an import, a stage's column) reads each
            // company's workflow once.
            std::map<std::int64_t, Json> workflows;
            for (const WrittenRecord &record : written) {
                const std::string stage = stageReached(record);
                if (stage.empty())
                    continue;
                auto workflow = workflows.find(record.companyId);
                if (workflow == workflows.end())
                    workflow
                        = workflows
                              .emplace(record.companyId,
                                  loadCompanyDocument(db, record.companyId, "settings/job-workflow")
                                      .value_or(Json::object()))
                              .first;
                const Json items = stageItems(workflow->second, stage);
                if (!items.empty())
                    checklists.takeItems(record.companyId, record.id, items);
            }
        },
        {},
    };
}

} // namespace backend
