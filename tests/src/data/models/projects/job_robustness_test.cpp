// The job records' readers, fed thousands of damaged versions of their JSON, must end in a
// record or in one of the agreed read failures: never a crash and never another kind of exception.

#include "data/models/company/company_form_document.h"
#include "data/models/files/project_file.h"
#include "data/models/messaging/workflow_email_template.h"
#include "data/models/projects/contract.h"
#include "data/models/projects/contract_template.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/deadline_reminder.h"
#include "data/models/projects/install_sign_off.h"
#include "data/models/projects/install_sign_off_template.h"
#include "data/models/projects/job_workflow_settings.h"
#include "data/models/projects/project_checklist.h"
#include "data/models/projects/project_estimate.h"
#include "data/models/quotes/document_template.h"
#include "data/models/quotes/quote_pdf_settings.h"

#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/record_fuzzing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

using Json = nlohmann::ordered_json;

namespace {

std::vector<RecordReader> jobReaders()
{
    return {
        reader<JobWorkflowSettings>("JobWorkflowSettings", Json::parse(R"({
            "custom_stages":[{"id":"s","name":"n","color":"c","order":1}],
            "auto_schedule_rules":{"enabled":true},"checklist_settings":{},
            "checklist_templates":{"a":["x"]},"checklist_category_order":["a"],
            "checklist_category_stages":{"a":"s"},"checklist_item_styles":{"x":{"b":1}}})")),
        reader<CrmWorkflowSettings>(
            "CrmWorkflowSettings", CrmWorkflowSettings::builtInDefaults().toJson()),
        reader<ProjectChecklist>("ProjectChecklist", Json::parse(R"({"id":"c","project_id":"p",
            "deposit_amount":"10","room_type":"bar","sqft":2,"deposit_received_at":"2024-01-01",
            "custom_items":[{"id":"i","name":"n","options":["a"]}],
            "item_assignees":{"a":{"id":"u"}},"ignored_items":{"b":{"ignored_by_id":1}},
            "history":[{"id":"h","field_name":"f","field_label":"l","new_value":true,
            "changed_at":"2024-01-01T00:00:00Z","changed_by_name":"n"}]})")),
        reader<ProjectFile>("ProjectFile", Json::parse(R"({"id":"f","name":"n",
            "original_name":"o","url":"u","uploader":{"id":1,"name":"a"},"metadata":{"a":[1]},
            "file_type":"pdf","size":3,"expires_at":"2024-01-01T00:00:00Z"})")),
        reader<ProjectFilesResponse>("ProjectFilesResponse", Json::parse(R"({"folders":[
            {"id":"d","name":"n","children":[{"id":"e","name":"m","children":[]}],
            "files":[{"id":"f","name":"n","original_name":"o","url":"u"}]}],
            "files":[],"total_files":1})")),
        reader<QuotePdfSettings>("QuotePdfSettings",
            QuotePdfSettings {}
                .copyWith([](QuotePdfSettings &s) {
                    s.elementStyles = { { QStringLiteral("totals"), PdfElementStyle {} } };
                })
                .toJson()),
        reader<DocumentTemplate>("DocumentTemplate", Json::parse(R"({"id":1,"doc_type":"quote",
            "name":"n","settings":{"element_styles":{"a":{"font_size":9}}}})")),
        reader<CompanyFormDocument>("CompanyFormDocument", Json::parse(R"({"id":1,"name":"n",
            "size":3})")),
        reader<DeadlineReminder>("DeadlineReminder", Json::parse(R"({"id":"r","company_id":"c",
            "remindable_type":"Project","remindable_id":"p","type":"overdue",
            "remind_date":"2024-01-01","title":"t","message":"m","metadata":{},
            "remindable":{"id":"p","type":"project","total":1}})")),
        reader<DailySummary>("DailySummary", Json::parse(R"({
            "overdue_projects":[{"id":"p","title":"t","client":"c"}],
            "expiring_quotes":[{"id":"q","client":"c","total":1}]})")),
        reader<InstallSignOff>("InstallSignOff", Json::parse(R"({"id":1,"title":"t",
            "body_html":"b","client":{"name":"n"},"signed_at":"2024-01-01T00:00:00Z"})")),
        reader<InstallSignOffTemplate>("InstallSignOffTemplate", Json::parse(R"({"name":"n",
            "slug":"s","body_html":"b","available_variables":["a"],"sort_order":"2"})")),
        reader<Contract>("Contract", Json::parse(R"({"id":"k","company_id":"c",
            "project_id":"p","client_id":"c","title":"t","body_html":"b",
            "updated_at":"2024-01-01T00:00:00Z"})")),
        reader<ContractTemplate>("ContractTemplate", Json::parse(R"({"id":"t","name":"n",
            "slug":"s","body_html":"b","sort_order":1,"available_variables":[]})")),
        reader<WorkflowEmailTemplate>("WorkflowEmailTemplate", Json::parse(R"({"id":"e",
            "name":"n","slug":"s","subject":"s","body_html":"b","trigger_event":"t",
            "available_variables":{}})")),
        reader<ProjectEstimate>("ProjectEstimate", Json::parse(R"({"id":1,"total":"2",
            "line_items":[{}],"valid_until":"2024-01-01",
            "quick_books_mapping":{"quickbooks_estimate_id":3}})")),
    };
}

TEST(JobRecordsRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    expectRobustReaders(jobReaders(), 20261217);
}

// A folder nested 100,000 levels deep, built in place: copying it would recurse as deep.
void nestFolders(Json &root, int levels)
{
    Json *children = &root["folders"];
    for (int level = 0; level < levels; ++level) {
        *children = Json::array({ Json { { "id", "d" }, { "name", "n" } } });
        children = &(*children)[0]["children"];
    }
}

TEST(JobRecordsRobustness, AFolderTreeAHundredThousandLevelsDeepIsAFormatFailure)
{
    Json reply = Json::object();
    nestFolders(reply, 100000);
    EXPECT_EQ(outcomeOf([&] { ProjectFilesResponse::fromJson(reply); }), Outcome::Format);
    EXPECT_EQ(outcomeOf([&] { ProjectFolder::fromJson(reply["folders"][0]); }), Outcome::Format);

    Json file = Json::parse(R"({"id":"f","name":"n","original_name":"o","url":"u"})");
    Json *metadata = &file["metadata"];
    for (int level = 0; level < 100000; ++level)
        metadata = &((*metadata)["a"] = Json::object());
    EXPECT_EQ(outcomeOf([&] { ProjectFile::fromJson(file); }), Outcome::Format);
}

struct DeepValueCase {
    const char *reader;
    const char *key;
};

// Every reader refuses a value nested 100,000 levels deep under one of its keys (an opaque
// member, a lenient one or an id read in its text form) as malformed.
TEST(JobRecordsRobustness, AValueAHundredThousandLevelsDeepIsAFormatFailure)
{
    const DeepValueCase cases[] = { { "JobWorkflowSettings", "checklist_item_styles" },
        { "CrmWorkflowSettings", "automatic_transitions" },
        { "ProjectChecklist", "deposit_amount" }, { "ProjectFile", "account_id" },
        { "QuotePdfSettings", "element_styles" }, { "DocumentTemplate", "id" },
        { "CompanyFormDocument", "id" }, { "DeadlineReminder", "metadata" },
        { "DailySummary", "overdue_projects" }, { "InstallSignOff", "project" },
        { "InstallSignOffTemplate", "sort_order" }, { "Contract", "created_by" },
        { "ContractTemplate", "available_variables" },
        { "WorkflowEmailTemplate", "available_variables" }, { "ProjectEstimate", "line_items" } };
    Json deep;
    Json *cursor = &deep;
    for (int level = 0; level < 100000; ++level) {
        *cursor = Json::array({ nullptr });
        cursor = &(*cursor)[0];
    }
    const std::vector<RecordReader> readers = jobReaders();
    for (const DeepValueCase &c : cases) {
        const auto found = std::find_if(readers.begin(), readers.end(),
            [&](const RecordReader &r) { return std::string_view(r.name) == c.reader; });
        ASSERT_NE(found, readers.end()) << c.reader;
        Json json = found->seed;
        json[c.key].swap(deep); // moved in and out: a copy would recurse as deep
        const Outcome outcome = outcomeOf([&] { found->read(json); });
        json[c.key].swap(deep);
        EXPECT_EQ(outcome, Outcome::Format) << c.reader << " with a deep " << c.key;
    }
}

} // namespace
