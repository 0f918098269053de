/*
 * Checks what the backend makes of uploads, folders and countertop drawings that belong to a
 * project. Valid calls go through the application's data source where it offers them, while plain
 * requests read the stored state back and expose exact status codes. Each test creates its own
 * projects and builds on the ids it gets back, so its steps run strictly in order. After a refusal
 * the tests read the project again, since an error reply alone wouldn't show that nothing was
 * changed.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/files/project_files_datasource.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace projectuploadstest {

class ProjectUploadsLive : public backendtest::LiveClientTest {
protected:
    // Takes the token as an argument so that a record can be created for a user other than the
    // fixture's owner. A reply without a string id throws here.
    QString create(const QString &path, const Json &body, const QString &token)
    {
        const Json created = backend.json("POST", path, body, token).data();
        return QString::fromStdString(created["id"].get<std::string>());
    }

    // An empty token stands for the fixture's owner.
    QString newProject(const QString &token = {})
    {
        return create(u"/projects"_s, Json { { "title", "Oak kitchen" } },
            token.isEmpty() ? ownerToken : token);
    }

    static FileOwner ownerOf(const QString &project) { return { .projectId = project }; }

    // Keeps only the status code, for calls where acceptance or refusal is the whole question.
    int status(const char *method, const QString &path, const Json &body)
    {
        return backend.json(method, path, body, ownerToken).status;
    }
};

TEST_F(ProjectUploadsLive, EveryPartBecomesAFileOfTheFolderWithItsNameAndType)
{
    ProjectFilesDataSource files(apiClient());
    const QString project = newProject();
    const ProjectFolder plans
        = awaitTask(files.createProjectFolder(ownerOf(project), u"Plans"_s, std::nullopt));
    const ProjectFolder walls
        = awaitTask(files.createProjectFolder(ownerOf(project), u"Walls"_s, plans.id));
    EXPECT_EQ(walls.parentId, plans.id);

    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    // Both names are chosen to mislead: one contains path parts, and the other ends in .txt
    // although its content is a PDF. The reported types follow the bytes and not the extension,
    // and the original name comes back unchanged.
    const QList<ProjectFile> stored = awaitTask(
        files.uploadProjectFiles({ { .bytes = png, .name = u"../../etc/wall.png"_s },
                                     { .bytes = "%PDF-1.4 plan", .name = u"plan.txt"_s } },
            ownerOf(project), walls.id));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].originalName, u"../../etc/wall.png"_s);
    EXPECT_EQ(stored[0].mimeType, u"image/png"_s);
    EXPECT_EQ(stored[0].folderId, walls.id);
    EXPECT_EQ(stored[1].mimeType, u"application/pdf"_s);
    // "%PDF-1.4 plan" is 8 + 1 + 4 = 13 bytes; the terminating zero of the literal isn't sent.
    EXPECT_EQ(stored[1].size, 13);
    // Both files lie two folders deep, and the project's total still counts them.
    const Json listed = backend.get(u"/projects/"_s + project + u"/files"_s, ownerToken).data();
    EXPECT_EQ(listed["total_files"], 2);
}

TEST_F(ProjectUploadsLive, AFolderOfAnotherProjectIsRefusedAsParentOrTarget)
{
    ProjectFilesDataSource files(apiClient());
    const QString project = newProject();
    const QString other = newProject();
    const ProjectFolder foreign
        = awaitTask(files.createProjectFolder(ownerOf(other), u"Theirs"_s, std::nullopt));

    struct Case {
        const char *name;
        testsupport::CaseCall<void()> call;
    };
    const QList<Case> cases {
        { "parent of another project",
            [&] { awaitTask(files.createProjectFolder(ownerOf(project), u"A"_s, foreign.id)); } },
        { "parent that is no folder",
            [&] { awaitTask(files.createProjectFolder(ownerOf(project), u"A"_s, u"x9"_s)); } },
        { "blank name",
            [&] { awaitTask(files.createProjectFolder(ownerOf(project), u"  "_s, {})); } },
        { "files into another project's folder",
            [&] {
                awaitTask(files.uploadProjectFiles(
                    { { .bytes = "a", .name = u"a.txt"_s } }, ownerOf(project), foreign.id));
            } },
    };
    // Only an AppException counts as a refusal. Any other exception leaves the loop and fails the
    // test, so a broken call can't pass for a refused one.
    for (const Case &c : cases) {
        bool refused = false;
        try {
            c.call();
        } catch (const AppException &) {
            refused = true;
        }
        EXPECT_TRUE(refused) << c.name;
    }
    // The refused calls left nothing behind: no file and no folder in the project they named.
    EXPECT_EQ(
        backend.get(u"/projects/"_s + project + u"/files"_s, ownerToken).data()["total_files"], 0);
    EXPECT_TRUE(backend.get(u"/projects/"_s + project + u"/folders"_s, ownerToken).data().empty());
}

TEST_F(ProjectUploadsLive, AreaNamesChangeByIdOnTheProjectsLatestCountertopDrawing)
{
    ProjectFilesDataSource files(apiClient());
    const QString project = newProject();
    // Both drawings get the same areas with the same ids, so a change by id has to stay within the
    // drawing named in the path.
    const Json areas
        = Json::array({ { { "id", "a1" }, { "name", "Island" }, { "total_area_sqft", 12 } },
            { { "id", "a2" }, { "name", "Wall" }, { "total_area_sqft", 8 } } });
    const QString older = create(u"/drawings"_s,
        Json { { "project_id", project.toStdString() }, { "areas", areas } }, ownerToken);
    // Created second, which makes it the one the project reports as its latest.
    const QString latest = create(u"/drawings"_s,
        Json { { "project_id", project.toStdString() }, { "areas", areas } }, ownerToken);

    const Json read = backend.get(u"/projects/"_s + project, ownerToken).data();
    EXPECT_EQ(read["latest_countertop_drawing"]["id"], latest.toStdString());
    EXPECT_EQ(awaitTask(files.getProjectDrawings(project)).size(), 2);

    // Sends one area with only its id and new name. The area left out isn't removed, and it keeps
    // its name and its place in the list.
    EXPECT_EQ(
        status("PUT", u"/drawings/"_s + latest,
            Json { { "areas", Json::array({ { { "id", "a2" }, { "name", "Back wall" } } }) } }),
        200);
    const Json changed = backend.get(u"/drawings/"_s + latest, ownerToken).data();
    EXPECT_EQ(changed["areas"][0]["name"], "Island");
    EXPECT_EQ(changed["areas"][1]["name"], "Back wall");
    // The older drawing also has an area "a2", and it keeps its old name.
    EXPECT_EQ(backend.get(u"/drawings/"_s + older, ownerToken).data()["areas"][1]["name"], "Wall");

    // An id that the drawing doesn't have is refused with 422; no area is added for it.
    EXPECT_EQ(status("PUT", u"/drawings/"_s + latest,
                  Json { { "areas", Json::array({ { { "id", "zz" }, { "name", "X" } } }) } }),
        422);
    const QString stranger = backend.ownerWithCompany(u"other@shop.test"_s, u"Elm Works"_s);
    // The area id exists here, so the refusal comes from the other company's token. It is answered
    // like a missing drawing, with 404.
    EXPECT_EQ(backend
                  .json("PUT", u"/drawings/"_s + latest,
                      Json { { "areas", Json::array({ { { "id", "a1" }, { "name", "Mine" } } }) } },
                      stranger)
                  .status,
        404);
    EXPECT_EQ(
        backend.get(u"/drawings/"_s + latest, ownerToken).data()["areas"][0]["name"], "Island");
}

} // namespace projectuploadstest
