/*
 * Pins the reading of project files and of the folder tree that holds them, from single fields up
 * to whole replies. Rows for a single file are made by patching one small valid reply; the tree
 * tests build chains of nested folders with a chosen file at the bottom. Together they show that
 * one bad file fails the whole reply, that the error names the path to it, and that nesting is
 * bounded. The remaining tests cover writing and edited copies.
 */
#include "data/models/files/project_file.h"

#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The base for the rows below has to stay readable on its own, because every patched row is
// expected to differ by its patch alone. It holds no optional members, so it also serves as the
// check of defaults.
constexpr const char *kProjectFileJson
    = R"({"id":"f","name":"a.pdf","original_name":"A.pdf","url":"u"})";

// A file reply whose members are replaced or added by `changes`.
std::string projectFileWith(const char *changes)
{
    Json json = Json::parse(kProjectFileJson);
    // The update is shallow: a key that exists is overwritten whole and a new one is added. Nested
    // objects are not merged.
    json.update(Json::parse(changes));
    return json.dump();
}

struct FileCase {
    const char *name;
    // The row owns its text because projectFileWith returns a temporary string; a bare pointer to
    // it would dangle by the time the test runs.
    std::string json;
    Outcome outcome;
    testsupport::CaseCall<void(const ProjectFile &)> check = {};
};

class ProjectFileRead : public testing::TestWithParam<FileCase> { };

TEST_P(ProjectFileRead, ReadsOrFailsAsAgreed)
{
    const FileCase &c = GetParam();
    // The borrowed pointer stays valid for the whole call, since the parameter that owns the text
    // outlives it.
    runReadCase(ReadCase<ProjectFile> { c.name, c.json.c_str(), c.outcome, c.check });
}

// The ids are not treated alike: a numeric account_id becomes text, while a numeric project_id
// fails with Type. A file type that is given but unknown fails with Argument and does not fall
// back to the default, and an expiry that is no date fails with Format.
INSTANTIATE_TEST_SUITE_P(Json, ProjectFileRead,
    testing::Values(FileCase { "defaults", kProjectFileJson, Outcome::Value,
                        [](const ProjectFile &f) {
                            EXPECT_EQ(f.fileType, ProjectFileType::Other);
                            EXPECT_EQ(f.order, 0);
                            // An absent size stays empty, so it can be told from a size of zero;
                            // the order, by contrast, defaults to 0.
                            EXPECT_FALSE(f.size);
                            EXPECT_FALSE(f.metadata);
                        } },
        FileCase { "numericOwnerIdBecomesText", projectFileWith(R"({"account_id":42})"),
            Outcome::Value, [](const ProjectFile &f) { EXPECT_EQ(f.accountId, u"42"_s); } },
        FileCase { "sizeKeepsItsWholePart", projectFileWith(R"({"size":1536.9,"file_type":"cad"})"),
            Outcome::Value,
            [](const ProjectFile &f) {
                EXPECT_EQ(f.size, 1536);
                EXPECT_EQ(f.fileType, ProjectFileType::Cad);
            } },
        FileCase { "uploaderRead", projectFileWith(R"({"uploader":{"id":3,"name":"Ana"}})"),
            Outcome::Value, [](const ProjectFile &f) { EXPECT_EQ(f.uploader->name, u"Ana"_s); } },
        FileCase { "projectIdAsNumber", projectFileWith(R"({"project_id":7})"), Outcome::Type },
        FileCase { "sizeAsText", projectFileWith(R"({"size":"1536"})"), Outcome::Type },
        FileCase {
            "unknownFileType", projectFileWith(R"({"file_type":"video"})"), Outcome::Argument },
        FileCase { "urlMissing", R"({"id":"f","name":"a","original_name":"A"})", Outcome::Missing },
        FileCase { "metadataAsList", projectFileWith(R"({"metadata":[]})"), Outcome::Type },
        FileCase {
            "badUploader", projectFileWith(R"({"uploader":{"id":3,"name":5}})"), Outcome::Type },
        FileCase { "expiryNoDate", projectFileWith(R"({"expires_at":"soon"})"), Outcome::Format }),
    CaseName());

// A reply holding one chain of folders `levels` deep, with a file in the deepest.
Json projectFolderChain(int levels, const Json &deepestFile)
{
    Json reply = Json::object();
    // This points at the slot where the next folder list goes. Indexing a missing key creates it
    // as null, and the loop then fills it.
    Json *children = &reply["folders"];
    // With two levels, the first pass puts folder "1" in the reply and moves the pointer to its
    // children; the second puts folder "2" there and adds the file, as it is the last.
    for (int level = 1; level <= levels; ++level) {
        *children = Json::array({ Json { { "id", std::to_string(level) }, { "name", "n" } } });
        Json &folder = (*children)[0];
        if (level == levels)
            folder["files"] = Json::array({ deepestFile });
        // The files key has to be added before this address is taken: an ordered JSON object
        // stores its members in a vector, so a later insertion could move them. In the deepest
        // folder the slot stays null, which reads as no children.
        children = &folder["children"];
    }
    return reply;
}

TEST(ProjectFilesResponse, ReadsTheTreeAndFailsWhollyOnOneBadFile)
{
    const auto reply
        = ProjectFilesResponse::fromJson(projectFolderChain(3, Json::parse(kProjectFileJson)));
    const ProjectFolder &third = reply.folders[0].children[0].children[0];
    EXPECT_EQ(third.id, u"3"_s);
    EXPECT_EQ(third.files[0].url, u"u"_s);
    EXPECT_TRUE(third.children.isEmpty());

    Json bad = Json::parse(kProjectFileJson);
    bad["file_type"] = "video";
    // The bad type sits three folders down, yet the whole reply fails, and with the same outcome
    // as when a file is read alone.
    EXPECT_EQ(outcomeOf([&] { ProjectFilesResponse::fromJson(projectFolderChain(3, bad)); }),
        Outcome::Argument);
}

TEST(ProjectFilesResponse, AFailureNamesTheRecordsTheKeyAndTheValue)
{
    Json bad = Json::parse(kProjectFileJson);
    bad["size"] = "1536";
    try {
        ProjectFilesResponse::fromJson(projectFolderChain(2, bad));
        FAIL() << "a size given as a text must fail the reading";
    } catch (const JsonReadError &failure) {
        EXPECT_EQ(failure.kind(), JsonFailureKind::Type);
        // Each enclosing reader puts its name in front, so the two folder levels show as
        // ProjectFolder twice. The key and the offending value come last.
        EXPECT_STREQ(failure.what(),
            "ProjectFilesResponse: ProjectFolder: ProjectFolder: ProjectFile: 'size' must be a "
            "number (value: \"1536\")");
    }
}

TEST(ProjectFilesResponse, FolderTreesAndValuesAreBoundedInDepth)
{
    const Json file = Json::parse(kProjectFileJson);
    // The limit is inclusive: a chain of exactly kMaxFolderDepth folders is read, and one more
    // fails with Format.
    EXPECT_EQ(outcomeOf([&] {
        ProjectFilesResponse::fromJson(projectFolderChain(kMaxFolderDepth, file));
    }),
        Outcome::Value);
    EXPECT_EQ(outcomeOf([&] {
        ProjectFilesResponse::fromJson(projectFolderChain(kMaxFolderDepth + 1, file));
    }),
        Outcome::Format);

    Json deepMetadata = Json::object();
    Json *cursor = &deepMetadata;
    // Each pass hangs an empty object under "a" and steps into it. The root comes on top of these,
    // so the value has kMaxFolderDepth + 1 nested objects; three passes would give
    // {"a":{"a":{"a":{}}}}.
    for (int i = 0; i < kMaxFolderDepth; ++i)
        cursor = &((*cursor)["a"] = Json::object());
    Json deepFile = file;
    deepFile["metadata"] = deepMetadata;
    // The file is read without any folder around it, so the bound met here is that of the metadata
    // itself.
    EXPECT_EQ(outcomeOf([&] { ProjectFile::fromJson(deepFile); }), Outcome::Format);
    Json deepFolder = Json::parse(R"({"id":"d","name":"n"})");
    deepFolder["account_id"] = deepMetadata;
    // An object is no valid id either, but the excessive depth decides the outcome: Format, not
    // Type.
    EXPECT_EQ(outcomeOf([&] { ProjectFolder::fromJson(deepFolder); }), Outcome::Format);
}

TEST(ProjectFilesResponse, WritesEveryKeyAndReadsBackEqual)
{
    EXPECT_EQ(ProjectFilesResponse::fromJson(Json::object()).toJson(),
        Json::parse(R"({"folders":[],"files":[],"total_files":0,"total_folders":0})"));
    // Two members go in and sixteen keys come out, as absent members are written as well.
    EXPECT_EQ(
        ProjectFolder::fromJson(Json::parse(R"({"id":"d","name":"n"})")).toJson().size(), 16u);
    const Json file = ProjectFile::fromJson(Json::parse(kProjectFileJson)).toJson();
    EXPECT_EQ(file.size(), 30u);
    EXPECT_EQ(file["order"], Json(0));
    // A default-constructed Json is null, so an unknown size is written as null and not as 0.
    EXPECT_EQ(file["size"], Json());
    expectRoundTrip<ProjectFilesResponse>(R"({"folders":[{"id":"d","project_id":"p",
        "account_id":"1","client_id":null,"parent_id":null,"name":"Photos","color":"#fff",
        "order":2,"path":"/Photos","client_visible":true,"children":[{"id":"e","name":"Old",
        "parent_id":"d"}],"files":[{"id":"f","name":"a.jpg","original_name":"A.jpg","url":"u",
        "uploader":{"id":"3","name":"Ana","email":"a@b.c"},"size":10,"file_type":"image",
        "width":4,"height":3,"has_3d_model":true,"metadata":{"exif":{"iso":100}},
        "expires_at":"2025-01-01T00:00:00Z"}],"files_count":1,"total_files_count":1,
        "created_at":"2024-01-01T00:00:00Z"}],"files":[],"total_files":1,"total_folders":2})");
}

TEST(ProjectFilesResponse, CopiesReplaceOnlyWhatIsGiven)
{
    const auto reply
        = ProjectFilesResponse::fromJson(projectFolderChain(1, Json::parse(kProjectFileJson)));
    const ProjectFolder &folder = reply.folders[0];
    // The copy is edited through a function that receives it by reference; one that does nothing
    // leaves an equal value.
    EXPECT_EQ(folder.copyWith([](ProjectFolder &) {}), folder);
    const ProjectFolder emptied = folder.copyWith([](ProjectFolder &f) { f.files = {}; });
    // Had the edit reached through to the original, the two would still be equal.
    EXPECT_NE(emptied, folder);
    EXPECT_EQ(emptied.name, folder.name);
    const auto fewer = reply.copyWith([](ProjectFilesResponse &r) { r.totalFiles = 0; });
    EXPECT_EQ(fewer.folders, reply.folders);
    // The total is a stored number, not one counted from the folders: it can be set to 0 while the
    // folders stay as they were.
    EXPECT_EQ(fewer.totalFiles, 0);
}

} // namespace
