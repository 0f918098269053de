/*
 * Exercises photo links for a project's visualizer against a running backend, through the client's
 * data source where the client has a call and by raw requests where the status or the bytes
 * matter. Creating a link also creates a session, which is then listed by project and deleted by
 * its id. Each test starts from a project of its own, so the counts it expects begin at zero.
 */
#include "live_client.h"

#include "data/datasources/projects/visualizer_sessions_datasource.h"
#include "data/models/projects/visualizer_photo_session.h"
#include "data/models/projects/visualizer_requests.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace visualizersessionstest {

// Adds a project to the live-client fixture, since a session cannot be made without one.
class VisualizerSessionsLive : public backendtest::LiveClientTest {
protected:
    QString newProject(const QString &token)
    {
        const Json project
            = backend.json("POST", u"/projects"_s, Json { { "title", "Oak" } }, token).data();
        return QString::fromStdString(project["id"].get<std::string>());
    }
};

TEST_F(VisualizerSessionsLive, ALinkIsRandomShownOnceAndItsSessionListedUntilDeleted)
{
    VisualizerSessionsDataSource crm(apiClient());
    const QString project = newProject(ownerToken);
    // Both links are for the same project, so their difference shows that a link is not derived
    // from the project id.
    const QString first = awaitTask(crm.createVisualizerPhotoLink({ .projectId = project }));
    const QString second = awaitTask(crm.createVisualizerPhotoLink({ .projectId = project }));
    EXPECT_NE(first, second);
    EXPECT_GE(first.size(), 40);

    QList<VisualizerPhotoSession> sessions = awaitTask(crm.getVisualizerPhotoSessions(project));
    ASSERT_EQ(sessions.size(), 2);
    // No photo has been sent yet, so the session exists before it has any render.
    EXPECT_TRUE(sessions[0].renders.isEmpty());
    const QByteArray listed
        = backend.get(u"/visualizer/photo-sessions?project_id="_s + project, ownerToken).bytes;
    // The last path segment of the link is its secret part; "a/b/xyz" would give "xyz". The raw
    // bytes are searched so that it is found under whatever key it might appear.
    EXPECT_FALSE(listed.contains(first.section(u'/', -1).toUtf8()));

    awaitTask(crm.deleteVisualizerPhotoSession(sessions[0].id));
    sessions = awaitTask(crm.getVisualizerPhotoSessions(project));
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_TRUE(awaitTask(crm.getVisualizerPhotoSessions(newProject(ownerToken))).isEmpty());
}

// One refused request: its body may hold "{mine}" or "{theirs}", filled in at run time because
// project ids do not exist when the table is built.
struct Refusal {
    const char *name;
    Json body;
    int status;
};

class VisualizerSessionRefusals : public VisualizerSessionsLive,
                                  public ::testing::WithParamInterface<Refusal> { };

TEST_P(VisualizerSessionRefusals, AreAnsweredAndStoreNothing)
{
    const QString project = newProject(ownerToken);
    const QString foreign = newProject(backend.ownerWithCompany(u"bob@other.test"_s, u"Pine"_s));
    // The swap is done on the dumped text, so it reaches a placeholder at any depth; a body
    // without one, such as {}, goes out as it is.
    QByteArray text = QByteArray::fromStdString(GetParam().body.dump());
    text.replace("{mine}", project.toUtf8()).replace("{theirs}", foreign.toUtf8());
    EXPECT_EQ(backend.send("POST", u"/visualizer/photo-sessions"_s, text, ownerToken).status,
        GetParam().status);
    EXPECT_TRUE(backend.get(u"/visualizer/photo-sessions?project_id="_s + project, ownerToken)
                    .data()["sessions"]
                    .empty());
}

INSTANTIATE_TEST_SUITE_P(VisualizerSessions, VisualizerSessionRefusals,
    ::testing::Values(Refusal { "NoProject", Json::object(), 422 },
        Refusal { "AnotherCompanysProject", Json { { "project_id", "{theirs}" } }, 422 },
        Refusal { "AnotherCompanysClient",
            Json { { "project_id", "{mine}" }, { "client_id", "987654" } }, 422 },
        Refusal {
            "UnknownQuote", Json { { "project_id", "{mine}" }, { "quote_id", "987654" } }, 422 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VisualizerSessionsLive, AnotherCompanyNeitherListsNorDeletesTheSessions)
{
    VisualizerSessionsDataSource crm(apiClient());
    const QString project = newProject(ownerToken);
    awaitTask(crm.createVisualizerPhotoLink({ .projectId = project }));
    const QString id = awaitTask(crm.getVisualizerPhotoSessions(project))[0].id;
    const QString bob = backend.ownerWithCompany(u"bob@other.test"_s, u"Pine"_s);
    // 404, not 403: the other company is not told that the project exists.
    EXPECT_EQ(backend.get(u"/visualizer/photo-sessions?project_id="_s + project, bob).status, 404);
    EXPECT_EQ(backend.send("DELETE", u"/visualizer/photo-sessions/"_s + id, {}, bob).status, 404);
    // Read again as the owner, since a refusal alone would not show that the session is still
    // there.
    EXPECT_EQ(awaitTask(crm.getVisualizerPhotoSessions(project)).size(), 1);
}

} // namespace visualizersessionstest
