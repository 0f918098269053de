/*
 * Runs the application's own file data source against a live backend and checks how files and
 * folders behave for each kind of owner. Owners are created with plain requests, changed through
 * the data source, and then listed again, so the checks rest on what the backend stored and not on
 * what a call returned. awaitTask waits for each call to finish before the next starts, which the
 * tests need because later steps use ids from earlier ones. A refused call surfaces there as an
 * AppException.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/files/project_files_datasource.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace ownerfilestest {

class OwnerFilesLive : public backendtest::LiveClientTest {
protected:
    // Expects the id as a string; a reply without one, such as a refusal, makes the conversion
    // throw and fails the test at this point.
    QString create(const QString &path, const Json &body)
    {
        const Json created = backend.json("POST", path, body, ownerToken).data();
        return QString::fromStdString(created["id"].get<std::string>());
    }

    QString newProject() { return create(u"/projects"_s, Json { { "title", "Oak kitchen" } }); }

    // The order matters, because tests pick by index: 0 is the image, 1 the PDF and 2 the
    // spreadsheet.
    static QList<FileToUpload> three()
    {
        return { { .bytes = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"),
                     .name = u"wall.png"_s },
            { .bytes = "%PDF-1.4 plan", .name = u"plan.pdf"_s },
            { .bytes = "width,height\n1,2\n", .name = u"cuts.csv"_s } };
    }
};

TEST_F(OwnerFilesLive, ManyFilesArriveInOneRequestAndChangeOnlyWhatAPutNames)
{
    ProjectFilesDataSource files(apiClient());
    const FileOwner owner { .projectId = newProject() };
    const ProjectFolder plans
        = awaitTask(files.createProjectFolder(owner, u"Plans"_s, std::nullopt));
    // With no folder given, the files land at the owner's top level.
    const QList<ProjectFile> stored
        = awaitTask(files.uploadProjectFiles(three(), owner, std::nullopt));
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].fileType, ProjectFileType::Image);
    EXPECT_TRUE(stored[0].isImage);
    EXPECT_EQ(stored[1].fileType, ProjectFileType::Pdf);
    EXPECT_EQ(stored[2].fileType, ProjectFileType::Spreadsheet);

    const QString plan = stored[1].id;
    // Each of the four updates names a single change. The checks after the last one show that the
    // earlier changes survived, so a field left out of an update is kept and not cleared.
    awaitTask(files.updateProjectFile(
        owner, { .fileId = plan, .notesChange = FileNotesChange::Set, .notes = u"Rev B"_s }));
    awaitTask(files.updateProjectFile(owner, { .fileId = plan, .name = u"Plan B.pdf"_s }));
    // The flag marks the folder as part of the update. The visibility change below leaves it
    // unset, and the file stays in the folder it was moved to.
    awaitTask(files.updateProjectFile(
        owner, { .fileId = plan, .folderId = plans.id, .setFolderId = true }));
    awaitTask(files.updateProjectFile(owner, { .fileId = plan, .clientVisible = true }));

    ProjectFilesResponse listed = awaitTask(files.getProjectFiles(owner));
    // The total includes files inside folders: two at the top level and one in the folder make 3.
    EXPECT_EQ(listed.totalFiles, 3);
    EXPECT_EQ(listed.totalFolders, 1);
    ASSERT_EQ(listed.folders.size(), 1);
    ASSERT_EQ(listed.folders[0].files.size(), 1);
    const ProjectFile moved = listed.folders[0].files[0];
    EXPECT_EQ(moved.name, u"Plan B.pdf"_s);
    // Renaming changes only the name; the name given at upload is kept beside it.
    EXPECT_EQ(moved.originalName, u"plan.pdf"_s);
    EXPECT_EQ(moved.notes, u"Rev B"_s);
    EXPECT_TRUE(moved.clientVisible);
    EXPECT_EQ(listed.folders[0].filesCount, 1);
    EXPECT_EQ(listed.files.size(), 2);

    awaitTask(files.deleteProjectFile(owner, plan));
    listed = awaitTask(files.getProjectFiles(owner));
    EXPECT_EQ(listed.totalFiles, 2);
    // Deleting the last file leaves its folder in place, now empty.
    EXPECT_TRUE(listed.folders[0].files.isEmpty());
}

TEST_F(OwnerFilesLive, EachOwnerListsOnlyItsOwnFiles)
{
    ProjectFilesDataSource files(apiClient());
    const QString project = newProject();
    const QString client = create(u"/clients"_s, Json { { "name", "Ana Souza" } });
    const QString account = create(u"/accounts"_s, Json { { "name", "Elm Builders" } });
    // Three of the four owners carry the same project id, and a client or piece id sets two of
    // them apart from the plain project.
    const QList<FileOwner> owners {
        { .projectId = project },
        { .projectId = project, .clientId = client },
        { .accountId = account },
        { .projectId = project, .pieceId = u"41"_s },
    };
    // All uploads finish before the first listing. If the client or piece were ignored, the
    // project would list 3 files instead of 1.
    for (const FileOwner &owner : owners)
        awaitTask(files.uploadProjectFiles({ three()[1] }, owner, std::nullopt));
    for (const FileOwner &owner : owners) {
        const ProjectFilesResponse listed = awaitTask(files.getProjectFiles(owner));
        EXPECT_EQ(listed.totalFiles, 1) << owner.clientId.value_or(owner.projectId).toStdString();
    }
    // Confirms by a plain request that the upload naming both project and client was filed under
    // the client.
    EXPECT_EQ(
        backend.get(u"/clients/"_s + client + u"/documents"_s, ownerToken).data()["files"].size(),
        1u);
}

TEST_F(OwnerFilesLive, AListedLinkServesTheBytesWithoutASessionAndAnUnknownOneNothing)
{
    ProjectFilesDataSource files(apiClient());
    const FileOwner owner { .projectId = newProject() };
    awaitTask(files.uploadProjectFiles({ three()[1] }, owner, std::nullopt));
    const QString url = awaitTask(files.getProjectFiles(owner)).files[0].url;
    EXPECT_TRUE(url.contains(u"/file-links/"_s));
    // The empty token sends the request without a session, so the link alone has to be enough.
    const backendtest::Reply served = backend.getUrl(url, {});
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.bytes, QByteArray("%PDF-1.4 plan"));
    // Cuts off the last part of the link and puts an unknown one there: ".../file-links/abc"
    // becomes ".../file-links/0123abcd".
    EXPECT_EQ(backend.getUrl(url.section(u'/', 0, -2) + u"/0123abcd"_s, {}).status, 404);
}

TEST_F(OwnerFilesLive, FoldersOfAnotherOwnerOrBelowThemselvesAreRefusedAndADeletionTakesTheSubtree)
{
    ProjectFilesDataSource files(apiClient());
    const FileOwner owner { .projectId = newProject() };
    const FileOwner other { .projectId = newProject() };
    // Builds the tree the cases need: Top holds Inner, Inner holds one file, and the foreign
    // folder belongs to a different project.
    const ProjectFolder top = awaitTask(files.createProjectFolder(owner, u"Top"_s, std::nullopt));
    const ProjectFolder inner = awaitTask(files.createProjectFolder(owner, u"Inner"_s, top.id));
    const ProjectFolder foreign
        = awaitTask(files.createProjectFolder(other, u"Theirs"_s, std::nullopt));
    awaitTask(files.uploadProjectFiles({ three()[1] }, owner, inner.id));

    // The calls capture the test's local variables by reference, so they can only run while this
    // test is running. The name tells which case failed.
    struct Case {
        const char *name;
        testsupport::CaseCall<void()> call;
    };
    const QList<Case> refused {
        { "folder into its own subfolder",
            [&] {
                // Inner already lies in Top, so this move would close a loop and cut both off from
                // the top level.
                awaitTask(files.updateProjectFolder(
                    owner, { .folderId = top.id, .parentId = inner.id, .setParentId = true }));
            } },
        { "folder into itself",
            [&] {
                awaitTask(files.updateProjectFolder(
                    owner, { .folderId = top.id, .parentId = top.id, .setParentId = true }));
            } },
        { "file into another owner's folder",
            [&] {
                // Walks Top, Inner and the file by position. The path still holds at this point
                // only because the two refused moves above left the tree as it was.
                const QString file
                    = awaitTask(files.getProjectFiles(owner)).folders[0].children[0].files[0].id;
                awaitTask(files.updateProjectFile(
                    owner, { .fileId = file, .folderId = foreign.id, .setFolderId = true }));
            } },
        { "blank rename",
            [&] {
                // A single space counts as blank, so the refusal isn't limited to an empty string.
                awaitTask(files.updateProjectFolder(owner, { .folderId = top.id, .name = u" "_s }));
            } },
    };
    for (const Case &c : refused)
        EXPECT_THROW(c.call(), AppException) << c.name;

    // Only Top is changed, yet the folder below it and the file two levels down become visible to
    // the client as well.
    awaitTask(files.updateProjectFolder(owner, { .folderId = top.id, .clientVisible = true }));
    ProjectFilesResponse listed = awaitTask(files.getProjectFiles(owner));
    EXPECT_TRUE(listed.folders[0].children[0].clientVisible);
    EXPECT_TRUE(listed.folders[0].children[0].files[0].clientVisible);

    // Only Top is named; Inner and its file go with it, which brings the total to 0.
    awaitTask(files.deleteProjectFolder(owner, top.id));
    listed = awaitTask(files.getProjectFiles(owner));
    EXPECT_TRUE(listed.folders.isEmpty());
    EXPECT_EQ(listed.totalFiles, 0);
}

} // namespace ownerfilestest

namespace ownerfilestest {

TEST_F(OwnerFilesLive, ABulkDeletionTakesFilesFromAnyFolderOrNoneWhenOneIsNotTheOwners)
{
    ProjectFilesDataSource files(apiClient());
    const FileOwner owner { .projectId = newProject() };
    const FileOwner other { .projectId = newProject() };
    const ProjectFolder inner
        = awaitTask(files.createProjectFolder(owner, u"Inner"_s, std::nullopt));
    // Three loose files and one in the folder give this owner 4; the other project gets one of its
    // own.
    const QList<ProjectFile> loose
        = awaitTask(files.uploadProjectFiles(three(), owner, std::nullopt));
    const QList<ProjectFile> nested
        = awaitTask(files.uploadProjectFiles({ three()[0] }, owner, inner.id));
    const QList<ProjectFile> foreign
        = awaitTask(files.uploadProjectFiles({ three()[0] }, other, std::nullopt));

    // The first id is valid and the second belongs to the other project. The count of 4 afterwards
    // shows that the valid file wasn't deleted before the refusal: the request takes effect as a
    // whole or not at all.
    EXPECT_THROW(
        awaitTask(files.deleteProjectFilesBulk({ loose[0].id, foreign[0].id }, owner.projectId)),
        AppException);
    EXPECT_EQ(awaitTask(files.getProjectFiles(owner)).totalFiles, 4);

    // One id from the top level and one from a folder go in the same request, so 4 files become 2.
    // The folder itself stays, and the other project keeps its file.
    awaitTask(files.deleteProjectFilesBulk({ loose[0].id, nested[0].id }, owner.projectId));
    const ProjectFilesResponse listed = awaitTask(files.getProjectFiles(owner));
    EXPECT_EQ(listed.totalFiles, 2);
    EXPECT_TRUE(listed.folders[0].files.isEmpty());
    EXPECT_EQ(awaitTask(files.getProjectFiles(other)).totalFiles, 1);
}

TEST_F(OwnerFilesLive, AClientsFilesAreListedByProjectAndSummedByType)
{
    const QString client = create(u"/clients"_s, Json { { "name", "Rita" } });
    const QString kitchen = create(
        u"/projects"_s, Json { { "title", "Kitchen" }, { "client_id", client.toStdString() } });
    // These two projects must not show up below: this one belongs to the client but has no files,
    // and the next has no client.
    create(u"/projects"_s, Json { { "title", "Laundry" }, { "client_id", client.toStdString() } });
    create(u"/projects"_s, Json { { "title", "Someone else's" } });
    ProjectFilesDataSource files(apiClient());
    awaitTask(files.uploadProjectFiles(three(), { .projectId = kitchen }, std::nullopt));

    const backendtest::Reply listed
        = backend.get(u"/clients/"_s + client + u"/files"_s, ownerToken);
    ASSERT_EQ(listed.status, 200) << listed.json.dump();
    const Json byProject = listed.data();
    EXPECT_EQ(byProject["total_files"], 3);
    // A project without files is left out of the list, so only one of the client's two appears.
    ASSERT_EQ(byProject["projects"].size(), 1u);
    EXPECT_EQ(byProject["projects"][0]["project_title"], "Kitchen");
    EXPECT_TRUE(byProject["projects"][0]["files"][0]["url"].is_string());

    const backendtest::Reply summed
        = backend.get(u"/clients/"_s + client + u"/storage"_s, ownerToken);
    ASSERT_EQ(summed.status, 200) << summed.json.dump();
    const Json storage = summed.data();
    EXPECT_EQ(storage["total_files"], 3);
    EXPECT_EQ(storage["projects_with_files"], 1);
    EXPECT_EQ(storage["files_by_type"]["pdf"]["count"], 1);
    // Compares the two replies with each other, so the byte total has to agree whichever way it is
    // asked for.
    EXPECT_EQ(storage["total_bytes"], byProject["total_size"]);
    // An unknown client is answered with 404 and not with totals of zero.
    EXPECT_EQ(backend.get(u"/clients/999999/storage"_s, ownerToken).status, 404);
}

} // namespace ownerfilestest
