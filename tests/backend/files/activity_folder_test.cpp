/*
 * Checks the folder that belongs to an activity, through the data source for the normal path and
 * through plain requests for the refusals. Each test builds its own projects and activities over
 * the backend, then compares folder ids and the trees they appear in, or the status of the reply.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/files/project_files_datasource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace activityfoldertest {

class ActivityFolderLive : public backendtest::LiveClientTest {
protected:
    // Returns the id of the new record for use in later paths and bodies. The id has to arrive as
    // a string, since get throws on a number.
    QString create(const QString &path, const Json &body, const QString &token)
    {
        const Json created = backend.json("POST", path, body, token).data();
        return QString::fromStdString(created["id"].get<std::string>());
    }

    // The token decides who makes the activity, so it must belong to the company that owns the
    // project.
    QString activityOf(const QString &project, const QString &token)
    {
        return create(u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", "install" },
                { "status", "scheduled" }, { "scheduled_date", "2026-07-01" },
                { "force_schedule", true } },
            token);
    }
};

// The activity page asks for the folder each time it opens: the first ask makes it, every
// later one finds the same folder, in the project's tree or among the activity's own files.
TEST_F(ActivityFolderLive, TheFolderIsMadeOnceAndFoundAgainInItsOwnersTree)
{
    ProjectFilesDataSource files(apiClient());
    const QString project = create(u"/projects"_s, Json { { "title", "Oak" } }, ownerToken);
    const QString activity = activityOf(project, ownerToken);

    const ProjectFolder inProject = awaitTask(files.getOrCreateActivityFolder(activity, project));
    // The same question again must give the same id.
    EXPECT_EQ(awaitTask(files.getOrCreateActivityFolder(activity, project)).id, inProject.id);
    const ProjectFilesResponse tree
        = awaitTask(files.getProjectFiles(FileOwner { .projectId = project }));
    // Exactly one folder in the tree shows that the second ask added nothing beside the first.
    ASSERT_EQ(tree.folders.size(), 1);
    EXPECT_EQ(tree.folders[0].id, inProject.id);

    // Without a project the folder goes among the activity's own files, so it is looked up by
    // activityId, not projectId.
    const ProjectFolder own = awaitTask(files.getOrCreateActivityFolder(activity, std::nullopt));
    EXPECT_EQ(awaitTask(files.getOrCreateActivityFolder(activity, std::nullopt)).id, own.id);
    const ProjectFilesResponse ownTree
        = awaitTask(files.getProjectFiles(FileOwner { .activityId = activity }));
    ASSERT_EQ(ownTree.folders.size(), 1);
    EXPECT_EQ(ownTree.folders[0].id, own.id);
}

TEST_F(ActivityFolderLive, AnActivityOfAnotherProjectOrCompanyIsNotFound)
{
    ProjectFilesDataSource files(apiClient());
    const QString project = create(u"/projects"_s, Json { { "title", "Oak" } }, ownerToken);
    const QString other = create(u"/projects"_s, Json { { "title", "Elm" } }, ownerToken);
    // The activity sits in the second project of the same company, so the first case can fail only
    // on the mismatch of project, not on access to the activity.
    const QString activity = activityOf(other, ownerToken);
    // A second owner with a company of their own; the project and activity below are made with
    // that owner's token.
    const QString stranger = backend.ownerWithCompany(u"bob@example.com"_s, u"Birch"_s);
    const QString theirs
        = activityOf(create(u"/projects"_s, Json { { "title", "Ash" } }, stranger), stranger);
    struct Case {
        const char *name;
        QString path;
        Json body;
        int status;
    };
    // A foreign activity answers 404 whether it belongs to another project or another company,
    // while a body without activity_id answers 422. The last case asks for the activity's own root
    // folder, where no project is involved.
    const QList<Case> cases {
        { "another project's activity", u"/projects/"_s + project + u"/activity-folder"_s,
            Json { { "activity_id", activity.toStdString() } }, 404 },
        { "no activity", u"/projects/"_s + project + u"/activity-folder"_s, Json::object(), 422 },
        { "another company's activity", u"/projects/"_s + project + u"/activity-folder"_s,
            Json { { "activity_id", theirs.toStdString() } }, 404 },
        { "another company's root", u"/activities/"_s + theirs + u"/root-folder"_s, Json::object(),
            404 },
    };
    // Sent as plain requests because a case may leave activity_id out of the body. EXPECT lets the
    // remaining cases run after a failure, and the name tells which one failed.
    for (const Case &c : cases)
        EXPECT_EQ(backend.json("POST", c.path, c.body, ownerToken).status, c.status) << c.name;
}

} // namespace activityfoldertest
