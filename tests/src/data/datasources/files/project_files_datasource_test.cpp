/*
 * Runs the CRM file and folder calls against a scripted server and checks both directions: the
 * verb, path and body a call sends, and what it makes of the reply. A test scripts a reply for a
 * verb and path, awaits the call, then inspects the request the server recorded, so the script has
 * to come first and the inspection last. Rules with several variants are tables of cases fed to
 * one parameterized test, where a new variant is a new row.
 */
#include "../requests/data_sources_under_test.h"

#include "core/errors/crash_reporting.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"

#include <limits>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

const Json kStoredFile { { "id", "f1" }, { "name", "plan.pdf" }, { "original_name", "plan.pdf" },
    { "url", "https://files.example/f1" } };
const Json kStoredFolder { { "id", "d1" }, { "name", "Plans" } };

class CrmFilesTest : public nettest::SharedClientTest {
protected:
    // Needs at least one recorded request and reads the newest, so it belongs right after the call
    // under test. It returns the text as sent, not parsed JSON, so a stray key or another key
    // order fails the comparison.
    QString lastBody() const { return QString::fromUtf8(server.requests().last().body); }

    CrmTestSources crm { std::make_shared<ApiClient>(client, context) };
};

// Which owner's container each request goes to.

struct FileOwnerCase {
    // Becomes part of the test name, so it has to be unique in its table and limited to letters,
    // digits and underscores.
    const char *name;
    FileOwner owner;
    QString files; // the owner's files, then "/x1" for one of them
    QString folders; // the owner's folders, then "/x1" for one of them
};

class CrmFileOwners : public CrmFilesTest, public testing::WithParamInterface<FileOwnerCase> { };

// Four calls with the same owner give one request log, and comparing it as a whole catches a wrong
// container, a wrong verb and a missing or extra request alike.
TEST_P(CrmFileOwners, PicksTheFirstOwnerGiven)
{
    const FileOwnerCase &c = GetParam();
    // The wildcard lets a call to the wrong owner still complete, so the mistake shows up in the
    // path comparison.
    server.script("GET", u"/api/v1/*"_s, ScriptedReply::json(200, { { "data", Json::object() } }));
    server.script(
        "POST", u"/api/v1/*"_s, ScriptedReply::json(201, { { "folder", kStoredFolder } }));
    server.script("DELETE", u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));

    awaitTask(crm.files.getProjectFiles(c.owner));
    awaitTask(crm.files.deleteProjectFile(c.owner, u"x1"_s));
    awaitTask(crm.files.createProjectFolder(c.owner, u"Plans"_s, std::nullopt));
    awaitTask(crm.files.deleteProjectFolder(c.owner, u"x1"_s));

    QStringList paths;
    for (const auto &request : server.requests())
        paths.append(request.method + u' ' + request.path);
    EXPECT_EQ(paths,
        (QStringList { u"GET /api/v1"_s + c.files, u"DELETE /api/v1"_s + c.files + u"/x1"_s,
            u"POST /api/v1"_s + c.folders, u"DELETE /api/v1"_s + c.folders + u"/x1"_s }));
}

// Together the rows fix the order for files: piece, client, account, activity, project. Folders
// follow the same order but skip the piece, so an owner with project p1, piece k1 and client c1
// lists files under /pieces/k1 and creates folders under /clients/c1. Client containers also have
// their own path names, documents and document-folders.
INSTANTIATE_TEST_SUITE_P(Owners, CrmFileOwners,
    testing::Values(FileOwnerCase { "project", { .projectId = u"p1"_s }, u"/projects/p1/files"_s,
                        u"/projects/p1/folders"_s },
        FileOwnerCase { "activity", { .projectId = u"p1"_s, .activityId = u"a1"_s },
            u"/activities/a1/files"_s, u"/activities/a1/folders"_s },
        FileOwnerCase { "account",
            { .projectId = u"p1"_s, .accountId = u"b1"_s, .activityId = u"a1"_s },
            u"/accounts/b1/files"_s, u"/accounts/b1/folders"_s },
        FileOwnerCase { "clientBeforeAccount",
            { .projectId = u"p1"_s, .clientId = u"c1"_s, .accountId = u"b1"_s },
            u"/clients/c1/documents"_s, u"/clients/c1/document-folders"_s },
        FileOwnerCase { "pieceFirstButNeverForFolders",
            { .projectId = u"p1"_s, .pieceId = u"k1"_s, .clientId = u"c1"_s },
            u"/pieces/k1/files"_s, u"/clients/c1/document-folders"_s },
        FileOwnerCase { "pieceAloneLeavesFoldersToTheProject",
            { .projectId = u"p1"_s, .pieceId = u"k1"_s }, u"/pieces/k1/files"_s,
            u"/projects/p1/folders"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CrmFilesTest, AnEmptyOwnerIdCountsAsGivenAndIsRefusedBeforeAnyRequest)
{
    // QString() is an empty string inside a set optional, which differs from leaving clientId out.
    // The client therefore wins over p1 and the call throws; falling back to the project would
    // list the files of another owner.
    EXPECT_ANY_THROW(
        awaitTask(crm.files.getProjectFiles({ .projectId = u"p1"_s, .clientId = QString() })));
    EXPECT_TRUE(server.requests().isEmpty());
}

// The body of a file change: only what changes travels, and the notes only when the notes
// editor asks.

struct FileUpdateCase {
    const char *name;
    ProjectFileUpdate update;
    const char *body;
};

class CrmFileUpdates : public CrmFilesTest, public testing::WithParamInterface<FileUpdateCase> { };

TEST_P(CrmFileUpdates, SendsOnlyWhatChanges)
{
    server.script("PUT", u"/api/v1/projects/p1/files/f1"_s,
        ScriptedReply::json(200, { { "file", kStoredFile } }));
    ProjectFileUpdate update = GetParam().update;
    update.fileId = u"f1"_s;

    // The id travels in the path and is absent from the expected bodies. The reply keeps the file
    // under "file", and the returned id shows that this wrapper was opened.
    EXPECT_EQ(awaitTask(crm.files.updateProjectFile({ .projectId = u"p1"_s }, update)).id, u"f1"_s);
    EXPECT_EQ(lastBody(), QString::fromUtf8(GetParam().body));
}

// Dereferences the parse result unchecked, so the text must be a valid date and time. The rows
// give no zone offset.
DateTime fileMoment(const char *text)
{
    return *DateTime::parse(QString::fromLatin1(text));
}

// A given value is sent. Without one, the matching set flag sends null, and without either the key
// is left out: folderId d2 with setFolderId sends "d2", setFolderId alone sends null. Notes go by
// notesChange instead, so a rename cannot wipe them, and Set without text sends an empty string.
// The expiry row uses 23:30 because in a zone behind UTC that moment can already be March 2 in
// UTC, so converting before taking the date would show.
INSTANTIATE_TEST_SUITE_P(Bodies, CrmFileUpdates,
    testing::Values(
        FileUpdateCase { "renameKeepsTheNotes", { .name = u"New"_s }, R"({"name":"New"})" },
        FileUpdateCase { "nothingGivenSendsAnEmptyObject", {}, "{}" },
        FileUpdateCase {
            "notesEditorClears", { .notesChange = FileNotesChange::Clear }, R"({"notes":null})" },
        FileUpdateCase { "notesEditorSets",
            { .notesChange = FileNotesChange::Set, .notes = u"Check sizes"_s },
            R"({"notes":"Check sizes"})" },
        FileUpdateCase { "notesEditorSetsEmptyText", { .notesChange = FileNotesChange::Set },
            R"({"notes":""})" },
        FileUpdateCase { "moveToTopLevel", { .setFolderId = true }, R"({"folder_id":null})" },
        FileUpdateCase { "givenFolderWinsOverTheFlag", { .folderId = u"d2"_s, .setFolderId = true },
            R"({"folder_id":"d2"})" },
        FileUpdateCase { "untag", { .setCategory = true }, R"({"category":null})" },
        FileUpdateCase { "expiryIsTheLocalDate", { .expiresAt = fileMoment("2025-03-01T23:30:00") },
            R"({"expires_at":"2025-03-01"})" },
        FileUpdateCase { "expiryCleared", { .setExpiresAt = true }, R"({"expires_at":null})" },
        FileUpdateCase {
            "hiddenFromThePortal", { .clientVisible = false }, R"({"client_visible":false})" },
        FileUpdateCase { "everythingInOrder",
            { .name = u"N"_s,
                .folderId = u"d2"_s,
                .notesChange = FileNotesChange::Set,
                .notes = u"x"_s,
                .category = u"contract"_s,
                .expiresAt = fileMoment("2025-01-02T08:00:00"),
                .clientVisible = true },
            R"({"name":"N","folder_id":"d2","notes":"x","category":"contract","expires_at":"2025-01-02","client_visible":true})" }),
    [](const auto &info) { return std::string(info.param.name); });

struct FolderUpdateCase {
    const char *name;
    ProjectFolderUpdate update;
    const char *body;
};

class CrmFolderUpdates : public CrmFilesTest,
                         public testing::WithParamInterface<FolderUpdateCase> { };

TEST_P(CrmFolderUpdates, SendsOnlyWhatChanges)
{
    // The owner holds both a project and an account, so this path also checks that the update goes
    // to the account.
    server.script("PUT", u"/api/v1/accounts/b1/folders/d1"_s,
        ScriptedReply::json(200, { { "data", kStoredFolder } }));
    ProjectFolderUpdate update = GetParam().update;
    update.folderId = u"d1"_s;

    awaitTask(
        crm.files.updateProjectFolder({ .projectId = u"p1"_s, .accountId = u"b1"_s }, update));
    EXPECT_EQ(lastBody(), QString::fromUtf8(GetParam().body));
}

INSTANTIATE_TEST_SUITE_P(Bodies, CrmFolderUpdates,
    testing::Values(FolderUpdateCase { "nothing", {}, "{}" },
        FolderUpdateCase { "toTopLevel", { .setParentId = true }, R"({"parent_id":null})" },
        FolderUpdateCase { "all", { .name = u"A"_s, .parentId = u"d0"_s, .clientVisible = true },
            R"({"name":"A","parent_id":"d0","client_visible":true})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CrmFilesTest, ANewFolderSendsItsParentOnlyWhenGiven)
{
    server.script("POST", u"/api/v1/projects/p1/folders"_s,
        ScriptedReply::json(201, { { "data", kStoredFolder } }));
    // std::nullopt leaves parent_id out altogether, unlike the explicit null of a folder update.
    awaitTask(crm.files.createProjectFolder({ .projectId = u"p1"_s }, u"Plans"_s, std::nullopt));
    EXPECT_EQ(lastBody(), uR"({"name":"Plans"})"_s);
    awaitTask(crm.files.createProjectFolder({ .projectId = u"p1"_s }, u"Sub"_s, u"d1"_s));
    EXPECT_EQ(lastBody(), uR"({"name":"Sub","parent_id":"d1"})"_s);
}

TEST_F(CrmFilesTest, AnActivityFolderComesFromTheActivityOrFromItsProject)
{
    server.script("POST", u"/api/v1/activities/a1/root-folder"_s,
        ScriptedReply::json(200, { { "folder", kStoredFolder } }));
    server.script("POST", u"/api/v1/projects/p1/activity-folder"_s,
        ScriptedReply::json(200, { { "data", kStoredFolder } }));

    // Without a project the activity is named by the path alone and the body stays empty.
    awaitTask(crm.files.getOrCreateActivityFolder(u"a1"_s, std::nullopt));
    EXPECT_TRUE(server.requests().last().body.isEmpty());
    // With a project the request goes to the project's route instead, so the activity id has to
    // move into the body.
    EXPECT_EQ(awaitTask(crm.files.getOrCreateActivityFolder(u"a1"_s, u"p1"_s)).id, u"d1"_s);
    EXPECT_EQ(lastBody(), uR"({"activity_id":"a1"})"_s);
}

TEST_F(CrmFilesTest, BulkDeletionSendsTheIds)
{
    server.script("POST", u"/api/v1/projects/p1/files/bulk-delete"_s,
        ScriptedReply::json(200, { { "success", true } }));
    awaitTask(crm.files.deleteProjectFilesBulk({ u"f1"_s, u"f2"_s }, u"p1"_s));
    EXPECT_EQ(lastBody(), uR"({"file_ids":["f1","f2"]})"_s);
}

// Uploads.

struct UploadTypeCase {
    const char *fileName;
    const char *contentType;
};

class CrmUploadTypes : public CrmFilesTest, public testing::WithParamInterface<UploadTypeCase> { };

TEST_P(CrmUploadTypes, NameTheContentTypeByTheLastExtension)
{
    server.script("POST", u"/api/v1/projects/p1/files"_s,
        ScriptedReply::json(201, { { "data", Json::array() } }));
    awaitTask(
        crm.files.uploadProjectFiles({ { "bytes", QString::fromLatin1(GetParam().fileName) } },
            { .projectId = u"p1"_s }, std::nullopt));
    // No folder is given, so no folder_id part precedes the file and it sits at index 0.
    const auto &part = server.requests().last().parts.at(0);
    EXPECT_EQ(part.fileName, QString::fromLatin1(GetParam().fileName));
    EXPECT_EQ(part.contentType, QByteArray(GetParam().contentType));
}

// The lookup ignores case, so PHOTO.JPG is a JPEG, and uses only the text after the last dot:
// quote.v2.docx is read as docx, backup.tar.gz as gz. A name with no extension, or with one that
// has no type of its own such as gz, falls back to application/octet-stream.
INSTANTIATE_TEST_SUITE_P(Extensions, CrmUploadTypes,
    testing::Values(UploadTypeCase { "PHOTO.JPG", "image/jpeg" },
        UploadTypeCase { "kitchen.dwg", "application/acad" },
        UploadTypeCase { "README", "application/octet-stream" },
        UploadTypeCase { "backup.tar.gz", "application/octet-stream" },
        UploadTypeCase { "quote.v2.docx",
            "application/vnd.openxmlformats-officedocument.wordprocessingml.document" },
        UploadTypeCase { "logo.svg", "image/svg+xml" }));

TEST_F(CrmFilesTest, AnUploadSendsTheFolderFirstAndEveryFileInOrder)
{
    server.script("POST", u"/api/v1/clients/c1/documents"_s,
        ScriptedReply::json(201, { { "data", Json::array({ kStoredFile }) } }));
    // Two files go up but the scripted reply lists one, so a size of 1 shows that the result is
    // built from the reply and not from the files passed in.
    const QList<ProjectFile> stored
        = awaitTask(crm.files.uploadProjectFiles({ { "one", u"a.png"_s }, { "two", u"b.pdf"_s } },
            { .projectId = u"p1"_s, .clientId = u"c1"_s }, u"d1"_s));

    ASSERT_EQ(stored.size(), 1);
    const auto &parts = server.requests().last().parts;
    ASSERT_EQ(parts.size(), 3);
    // folder_id comes before the files, so d1 is part 0, and the files follow in the order of the
    // list.
    EXPECT_EQ(parts[0].name, u"folder_id"_s);
    EXPECT_EQ(parts[0].data, "d1");
    EXPECT_EQ(parts[1].name, u"files[]"_s);
    EXPECT_EQ(parts[1].data, "one");
    EXPECT_EQ(parts[2].fileName, u"b.pdf"_s);
    EXPECT_EQ(parts[2].data, "two");
}

struct UploadReplyCase {
    const char *name;
    Json reply;
    qsizetype stored;
};

class CrmUploadReplies : public CrmFilesTest,
                         public testing::WithParamInterface<UploadReplyCase> { };

TEST_P(CrmUploadReplies, ReadTheStoredFiles)
{
    server.script(
        "POST", u"/api/v1/projects/p1/files"_s, ScriptedReply::json(201, GetParam().reply));
    EXPECT_EQ(awaitTask(crm.files.uploadProjectFiles(
                            { { "x", u"x.txt"_s } }, { .projectId = u"p1"_s }, std::nullopt))
                  .size(),
        GetParam().stored);
}

// The files may be the data list itself or sit under data.files. An object without files, or plain
// text in data, gives an empty list instead of a failure, so an upload that went through is not
// reported as an error.
INSTANTIATE_TEST_SUITE_P(Shapes, CrmUploadReplies,
    testing::Values(UploadReplyCase { "dataList",
                        { { "data", Json::array({ kStoredFile, kStoredFile }) } }, 2 },
        UploadReplyCase {
            "dataFiles", { { "data", { { "files", Json::array({ kStoredFile }) } } } }, 1 },
        UploadReplyCase { "dataWithoutFiles", { { "data", Json::object() } }, 0 },
        UploadReplyCase { "dataText", { { "data", "stored" } }, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// Inventory pieces and drawings.

TEST_F(CrmFilesTest, InventoryGroupsReadLeniently)
{
    server.script("GET", u"/api/v1/projects/p1/inventory-files"_s,
        ScriptedReply::json(200,
            { { "data",
                { { "items",
                    Json::array({ { { "id", 7 }, { "files_count", 2.0 } },
                        { { "id", "k2" }, { "title", "Island" } } }) } } } }));
    const QList<InventoryGroup> groups = awaitTask(crm.files.getProjectInventoryFiles(u"p1"_s));
    // The number 7 becomes the text "7" and 2.0 becomes 2. A missing count reads as 0 and a
    // missing title as empty, so one incomplete item does not lose the list.
    EXPECT_EQ(groups,
        (QList<InventoryGroup> { { .filesCount = 2, .id = u"7"_s, .title = QString() },
            { .filesCount = 0, .id = u"k2"_s, .title = u"Island"_s } }));
}

TEST_F(CrmFilesTest, DrawingsComeFromThePageInData)
{
    const Json a { { "id", 1 } };
    const Json b { { "id", 2 } };
    server.script("GET", u"/api/v1/projects/p1/drawings"_s,
        ScriptedReply::json(200, { { "data", { { "data", Json::array({ a, b }) } } } }));
    server.script("GET", u"/api/v1/projects/p2/drawings"_s,
        ScriptedReply::json(200, { { "success", true } }));
    server.script("GET", u"/api/v1/projects/p3/drawings"_s,
        ScriptedReply::json(200, { { "data", Json::array({ a }) } }));

    // Drawings come back as the raw JSON objects in reply order. No data at all means no drawings,
    // but a list placed directly in data is a type error rather than an alternative shape.
    EXPECT_EQ(awaitTask(crm.files.getProjectDrawings(u"p1"_s)), (QList<Json> { a, b }));
    EXPECT_TRUE(awaitTask(crm.files.getProjectDrawings(u"p2"_s)).isEmpty());
    EXPECT_THROW(awaitTask(crm.files.getProjectDrawings(u"p3"_s)), JsonTypeError);
}

TEST_F(CrmFilesTest, ASavedDrawingCarriesOnlyFiniteNumbers)
{
    const Json stored { { "id", 4 }, { "width", 0.0 } };
    server.script("PUT", u"/api/v1/drawings/4"_s, ScriptedReply::json(200, { { "data", stored } }));
    CrashReporting reporting;
    // JSON has no infinity, and the library would write null for it. The areas are there to show
    // that nested content without such numbers passes through unchanged.
    const Json drawing { { "width", std::numeric_limits<double>::infinity() },
        { "areas", Json::array({ { { "id", "a" }, { "name", "Wall" } } }) } };

    EXPECT_EQ(awaitTask(crm.files.updateDrawing(u"4"_s, drawing, reporting)), stored);
    EXPECT_EQ(server.requests().last().json()["width"], 0);
    EXPECT_EQ(server.requests().last().json()["areas"], drawing["areas"]);
}

TEST_F(CrmFilesTest, ASavedDrawingWithoutDataInTheReplyFails)
{
    // The id sits at the top level with no data around it. updateDrawing does not fall back to the
    // body, so this otherwise plausible reply throws.
    server.script("PUT", u"/api/v1/drawings/4"_s, ScriptedReply::json(200, { { "id", 4 } }));
    CrashReporting reporting;
    EXPECT_THROW(
        awaitTask(crm.files.updateDrawing(u"4"_s, Json::object(), reporting)), JsonReadError);
}

} // namespace
