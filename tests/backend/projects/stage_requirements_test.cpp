/*
 * Runs a project's stage requirements end to end: the fixture creates a client, a project and two
 * requirements by direct JSON requests, and the tests then act on them and read back what is still
 * open. Typed calls go through ProjectsDataSource, while direct requests serve where a status code
 * or an uncached read is needed. The tests share the fixture's project list, whose first entry is
 * Oak. Assertions by index rely on the requirements keeping the order in which they were set,
 * measure at 0 and quote at 1.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/projects/projects_datasource.h"
#include "data/models/projects/project_pending_warning.h"
#include "data/models/projects/project_summary.h"
#include "data/models/projects/stage_warning.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace stagerequirementstest {

/// A client with a phone and an e-mail, and the company's default stage asking for a
/// measurement visit and an accepted quote.
class StageRequirementsLive : public backendtest::LiveClientTest {
protected:
    void SetUp() override
    {
        // The client comes first because newProject puts its id in every project it creates.
        client = idIn(backend.json("POST", u"/clients"_s,
            Json { { "name", "Ana" }, { "email", "ana@client.test" }, { "phone", "555-0101" } },
            ownerToken));
        const QString first = newProject(u"Oak"_s);
        // The create request names no stage, so the id of the stage Oak landed in has to be read
        // back from the project.
        const std::string stage = backend.get(u"/projects/"_s + first, ownerToken)
                                      .data()["kanban_stage_id"]
                                      .get<std::string>();
        backend.json("PUT", u"/kanban-stages/"_s + QString::fromStdString(stage),
            Json { { "requirements",
                Json::array({ { { "key", "measure" }, { "type", "activity" },
                                  { "activity_type", "measurement" },
                                  { "label", "Schedule the measurement" },
                                  { "action", "schedule_activity" } },
                    { { "key", "quote" }, { "type", "quote_accepted" },
                        { "label", "Get the quote accepted" } } }) } },
            ownerToken);
        projects.append(first);
    }

    QString idIn(const backendtest::Reply &reply)
    {
        return QString::fromStdString(reply.data()["id"].get<std::string>());
    }

    // Only the title varies. The id is returned but not added to projects, so callers append it
    // themselves and thereby fix the indexes used later.
    QString newProject(const QString &title)
    {
        return idIn(backend.json("POST", u"/projects"_s,
            Json { { "title", title.toStdString() }, { "client_id", client.toStdString() },
                { "address", "12 Main St" }, { "city", "Austin" } },
            ownerToken));
    }

    // Keeps the order of the warnings. A warning without a key adds an empty string instead of
    // being dropped, so the count still matches the number of open requirements.
    static QStringList openKeys(const QList<StageWarning> &warnings)
    {
        QStringList keys;
        for (const StageWarning &warning : warnings)
            if (!warning.met && !warning.skipped)
                keys.append(warning.reqKey.value_or(QString()));
        return keys;
    }

    QString client;
    QStringList projects;
};

TEST_F(StageRequirementsLive, ARequirementIsMetByTheWorkItAsksForOrByAnOverride)
{
    ProjectsDataSource crm(apiClient());
    const QString project = projects.first();
    EXPECT_EQ(openKeys(awaitTask(crm.getProjectSummary(project)).stageWarnings),
        (QStringList { u"measure"_s, u"quote"_s }));

    // The type matches the activity_type of the measure requirement, so this visit alone should
    // close it and leave quote open.
    const backendtest::Reply visit = backend.json("POST", u"/activities"_s,
        Json { { "project_id", project.toStdString() }, { "type", "measurement" },
            { "title", "Measure" }, { "scheduled_date", "2031-05-02" },
            { "force_schedule", true } },
        ownerToken);
    ASSERT_EQ(visit.status, 201) << visit.bytes.toStdString();
    // Read past the client's cache of the summary it fetched a moment ago.
    const Json summary = backend.get(u"/projects/"_s + project + u"/summary"_s, ownerToken).data();
    // Applies the same rule as openKeys, which takes StageWarning objects and not raw JSON.
    QStringList open;
    for (const Json &warning : summary["stage_warnings"]) {
        if (!warning["met"].get<bool>() && !warning["skipped"].get<bool>())
            open.append(QString::fromStdString(warning["req_key"].get<std::string>()));
    }
    EXPECT_EQ(open, QStringList { u"quote"_s });

    // The skip call returns the updated warnings, so no second summary read is needed. Measure is
    // already met, so overriding quote leaves nothing open.
    QList<StageWarning> after
        = awaitTask(crm.skipStageRequirement(project, u"quote"_s, u"completed"_s));
    EXPECT_TRUE(openKeys(after).isEmpty());
    EXPECT_EQ(after[1].skipMode, u"completed"_s);
    EXPECT_EQ(after[1].stageName.has_value(), true);

    // Passing no mode withdraws the override. No quote was accepted in the meantime, so the
    // requirement opens again.
    after = awaitTask(crm.skipStageRequirement(project, u"quote"_s, std::nullopt));
    EXPECT_EQ(openKeys(after), QStringList { u"quote"_s });
    EXPECT_FALSE(after[1].skipMode.has_value());
}

TEST_F(StageRequirementsLive, PendingProjectsArePagedWithTheirAddressAndContact)
{
    ProjectsDataSource crm(apiClient());
    projects.append(newProject(u"Pine"_s));
    projects.append(newProject(u"Ash"_s));
    // Both of Pine's requirements are overridden, with a different mode each, so Pine should drop
    // out of the pending list and leave Oak and Ash.
    awaitTask(crm.skipStageRequirement(projects[1], u"measure"_s, u"no_scheduling"_s));
    awaitTask(crm.skipStageRequirement(projects[1], u"quote"_s, u"completed"_s));

    // With a limit of 1, only Oak comes back although Ash is pending too.
    const QList<ProjectPendingWarning> first = awaitTask(crm.getPendingWarnings(1));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].projectName, u"Oak"_s);
    EXPECT_EQ(first[0].warnings.size(), 2);
    EXPECT_EQ(first[0].clientName, u"Ana"_s);
    ASSERT_TRUE(first[0].clientContact.has_value());
    EXPECT_EQ(first[0].clientContact->bestPhone(), u"555-0101"_s);
    EXPECT_EQ(first[0].bestAddressLine(), u"12 Main St, Austin"_s);

    // The second argument is an offset: skipping Oak leaves Ash. If Pine still counted as pending,
    // two entries would come back.
    const QList<ProjectPendingWarning> rest = awaitTask(crm.getPendingWarnings(13, 1));
    ASSERT_EQ(rest.size(), 1);
    EXPECT_EQ(rest[0].projectName, u"Ash"_s);
}

// One refused request and the status it should get. The name becomes part of the test's name, so
// it must be unique and made of letters and digits.
struct Refusal {
    const char *name;
    Json body;
    bool asOtherCompany;
    int status;
};

// Inheriting the fixture gives each row a newly created Oak with both requirements open.
class StageRequirementRefusals : public StageRequirementsLive,
                                 public ::testing::WithParamInterface<Refusal> { };

TEST_P(StageRequirementRefusals, AreAnsweredAndChangeNothing)
{
    const Refusal &refusal = GetParam();
    const QString token = refusal.asOtherCompany
        ? backend.ownerWithCompany(u"bob@other.test"_s, u"Pine Works"_s)
        : ownerToken;
    const QString path = u"/projects/"_s + projects.first() + u"/stage-requirements/skip"_s;
    EXPECT_EQ(backend.json("PUT", path, refusal.body, token).status, refusal.status);
    // Reads back with ownerToken whichever token sent the request, so the check always sees Oak as
    // its owner does.
    const Json warnings
        = backend.get(u"/projects/"_s + projects.first() + u"/summary"_s, ownerToken)
              .data()["stage_warnings"];
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(warnings[0]["skipped"].get<bool>());
    EXPECT_FALSE(warnings[1]["skipped"].get<bool>());
    // The other company has no projects of its own here, so any entry would be one leaked from the
    // owner.
    if (refusal.asOtherCompany) {
        EXPECT_TRUE(backend.get(u"/projects/pending-warnings"_s, token).data().empty());
    }
}

// The 422 rows each have one fault in the body, sent by the owner. The last row sends a body that
// is valid for the owner, so only the foreign token can cause its 404.
INSTANTIATE_TEST_SUITE_P(StageRequirements, StageRequirementRefusals,
    ::testing::Values(Refusal { "UnknownRequirement",
                          Json { { "req_key", "paint" }, { "mode", "completed" } }, false, 422 },
        Refusal { "NoRequirement", Json { { "mode", "completed" } }, false, 422 },
        Refusal { "UnknownMode", Json { { "req_key", "quote" }, { "mode", "later" } }, false, 422 },
        Refusal {
            "OtherCompany", Json { { "req_key", "quote" }, { "mode", "completed" } }, true, 404 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace stagerequirementstest
