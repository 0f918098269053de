/*
 * Checks the workflow settings that a company keeps for its customers, quotes and jobs, through
 * the backend's HTTP routes. They read as defaults until stored, members may read them, and
 * writing is left to the company's editors. The longest test covers the transition rules, whose
 * events and stages must be ones the company has; its events depend on the activity type that the
 * setup adds. Each test starts its own backend process, so nothing stored in one reaches another.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace workflowsettingstest {

// Ann owns "Oak", a cabinet shop with a "Site survey" activity type, where Dan is a plain
// member; Cat owns "Elm".
class WorkflowSettings : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
        // The path holds Ann's company id, so a request built from it with Cat's token reaches
        // into a company that is not hers.
        section = u"/companies/"_s + backend.companyId(ann) + u"/settings/"_s;
        const Reply type = backend.json(
            "POST", u"/company-activity-types"_s, Json { { "name", "Site survey" } }, ann);
        // A fatal failure in the setup skips the test's body, so no test runs without the activity
        // type.
        ASSERT_LT(type.status, 300) << type.bytes.toStdString();
    }

    BackendProcess backend;
    QString ann, cat, dan, section;
};

TEST_F(WorkflowSettings, ReadAsTheirDefaultsUntilTheCompanyStoresThem)
{
    const Json crm = backend.get(section + u"crm-workflow"_s, dan).data();
    // Counted with the setup's one activity type in place.
    EXPECT_EQ(crm["automatic_transitions"].size(), 28u);
    EXPECT_EQ(crm["automatic_transitions"]["quote_accepted_by_client"]["to_slug"], "approved");
    const Json quote = backend.get(section + u"quote-workflow"_s, dan).data();
    EXPECT_EQ(quote["approval_required"], false);
    EXPECT_EQ(quote["approver_roles"], Json::array({ "owner", "admin" }));
    // With no minimum amount set the member is null, not 0.
    EXPECT_TRUE(quote["min_amount_for_approval"].is_null());
}

// Each of the three workflow settings: a member reads it, only an editor of the company writes it.
TEST_F(WorkflowSettings, OnlyTheCompanysEditorsChangeThem)
{
    const std::vector<std::pair<const char *, Json>> bodies {
        { "crm-workflow", Json { { "hide_project_values", true } } },
        { "quote-workflow", Json { { "approval_required", true } } },
        { "job-workflow", Json { { "checklist_category_order", { "measure" } } } },
    };
    for (const auto &[name, body] : bodies) {
        const QString path = section + QString::fromLatin1(name);
        // A member of the company is told that writing is forbidden, while someone from another
        // company gets a 404, as if the settings were not there.
        EXPECT_EQ(backend.json("PUT", path, body, dan).status, 403) << name;
        EXPECT_EQ(backend.json("PUT", path, body, cat).status, 404) << name;
        EXPECT_EQ(backend.get(path, dan).status, 200) << name;
        const Reply stored = backend.json("PUT", path, body, ann);
        EXPECT_EQ(stored.status, 200) << name << ": " << stored.bytes.toStdString();
    }
}

TEST_F(WorkflowSettings, RulesNameTheCompanysEventsAndStages)
{
    // Takes JSON values and not texts, so that a row can also pass null or a number as a slug.
    const auto rule = [](Json from, Json to) {
        return Json { { "enabled", true }, { "from_slug", std::move(from) },
            { "to_slug", std::move(to) } };
    };
    // "Site survey" gives the events "site_survey_scheduled" and "site_survey_completed", but no
    // "site_survey_started". A source stage may be null or empty. "next_scheduled" is accepted as
    // a target only, and a number is refused even where a stage's slug could stand. The rows run
    // in this order against the same company.
    for (const auto &[name, rules, status] : std::vector<std::tuple<const char *, Json, int>> {
             { "built-in events and stages",
                 Json { { "quote_sent", rule("design", "quoted") },
                     { "contract_sent", rule("", "") } },
                 200 },
             { "the activity type's events",
                 Json { { "site_survey_scheduled", rule("approved", "template") },
                     { "site_survey_completed", rule(nullptr, "next_scheduled") } },
                 200 },
             { "an event the company has none of",
                 Json { { "boat_launched", rule(nullptr, "approved") } }, 422 },
             { "a type's event of another word",
                 Json { { "site_survey_started", rule(nullptr, "approved") } }, 422 },
             { "a target stage it has none of",
                 Json { { "quote_sent", rule("design", "shipped") } }, 422 },
             { "a source stage it has none of", Json { { "quote_sent", rule("drafts", "quoted") } },
                 422 },
             { "the next activity's stage as a source",
                 Json { { "quote_sent", rule("next_scheduled", "quoted") } }, 422 },
             { "a slug as a number", Json { { "quote_sent", rule("design", 7) } }, 422 },
         }) {
        const Reply reply = backend.json(
            "PUT", section + u"crm-workflow"_s, Json { { "automatic_transitions", rules } }, ann);
        EXPECT_EQ(reply.status, status) << name << ": " << reply.bytes.toStdString();
    }
    // A refused save leaves what was stored before.
    const Json stored = backend.get(section + u"crm-workflow"_s, ann).data();
    // This rule comes from the second row, the last one accepted, so it has to outlive the six
    // refused saves after it.
    EXPECT_EQ(
        stored["automatic_transitions"]["site_survey_completed"]["to_slug"], "next_scheduled");
    EXPECT_FALSE(stored["automatic_transitions"].contains("boat_launched"));
}

} // namespace workflowsettingstest
