/*
 * Pins where the readers of a client's storage totals and file listing are lenient and where they
 * are strict. Absent keys take defaults and a wrongly typed total fails, while a by-type map that
 * is not an object simply counts as empty. The values read are then inspected, compared or written
 * out again, so the reader, the writer and equality are checked against one another. The by-type
 * map compares without regard to order, whereas the project list does not.
 */
#include "data/models/files/client_files.h"
#include "data/models/files/client_storage.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class ClientStorageRead : public testing::TestWithParam<ReadCase<ClientStorage>> { };

TEST_P(ClientStorageRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Leniency about the by-type map stops at its outer value. An array or a number in its place gives
// no entries, but once it is an object each value in it has to be an object too, so {"image":5}
// fails with Type.
INSTANTIATE_TEST_SUITE_P(Json, ClientStorageRead,
    testing::Values(
        ReadCase<ClientStorage> { "empty", "{}", Outcome::Value,
            [](const ClientStorage &s) {
                EXPECT_EQ(s, ClientStorage {});
                // The default text for the size is not blank: an absent key gives the same wording
                // as a real size of zero bytes.
                EXPECT_EQ(s.humanSize, u"0 B"_s);
                // Comparing the dumped text pins the order of the keys as well as their values,
                // which a comparison of JSON objects need not do.
                EXPECT_EQ(s.toJson().dump(),
                    R"({"total_bytes":0,"total_files":0,"human_size":"0 B","projects_with_files":0,"files_by_type":{}})");
            } },
        ReadCase<ClientStorage> { "fractionCut", R"({"total_bytes":1536.9,"human_size":""})",
            Outcome::Value,
            [](const ClientStorage &s) {
                // The fraction is cut, not rounded: 1536.9 gives 1536, where rounding would give
                // 1537.
                EXPECT_EQ(s.totalBytes, 1536);
                EXPECT_EQ(s.humanSize, QString());
            } },
        ReadCase<ClientStorage> { "bytesText", R"({"total_bytes":"1536"})", Outcome::Type },
        ReadCase<ClientStorage> { "humanSizeNumber", R"({"human_size":5})", Outcome::Type },
        ReadCase<ClientStorage> { "typesArray", R"({"files_by_type":[{"count":1}]})",
            Outcome::Value,
            [](const ClientStorage &s) { EXPECT_TRUE(s.filesByType.entries.isEmpty()); } },
        ReadCase<ClientStorage> { "typesNumber", R"({"files_by_type":5})", Outcome::Value,
            [](const ClientStorage &s) { EXPECT_TRUE(s.filesByType.entries.isEmpty()); } },
        ReadCase<ClientStorage> {
            "typeValueNotObject", R"({"files_by_type":{"image":5}})", Outcome::Type },
        ReadCase<ClientStorage> { "typesInReplyOrder",
            R"({"files_by_type":{"PDF":{"count":1,"bytes":10},"image":{"count":2}}})",
            Outcome::Value,
            [](const ClientStorage &s) {
                ASSERT_EQ(s.filesByType.entries.size(), 2);
                // Entries keep the order of the reply and the letter case of their keys, so "PDF"
                // stays first and in capitals.
                EXPECT_EQ(s.filesByType.entries.at(0).first, u"PDF"_s);
                // The reply gives this type a count but no bytes, and the missing member reads as
                // zero.
                EXPECT_EQ(s.filesByType.value(u"image"_s), (FileTypeStats { 2, 0 }));
            } }),
    CaseName());

TEST(ClientStorage, MapsCompareWhateverTheirOrder)
{
    // Both texts hold the same two entries in opposite orders, so the order is the one thing that
    // could tell them apart.
    const auto a = ClientStorage::fromJson(
        Json::parse(R"({"files_by_type":{"pdf":{"count":1},"image":{"count":2}}})"));
    const auto b = ClientStorage::fromJson(
        Json::parse(R"({"files_by_type":{"image":{"count":2},"pdf":{"count":1}}})"));
    EXPECT_EQ(a, b);
    // Equal values must hash alike, or a QHash or QSet would miss an equal key. A hash that
    // depended on the order of the entries would break this.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, ClientStorage::fromJson(Json::parse(R"({"files_by_type":{"pdf":{"count":1}}})")));
    expectRoundTrip<ClientStorage>(R"({"total_bytes":10,"total_files":2,"human_size":"10 B",
        "projects_with_files":1,"files_by_type":{"pdf":{"count":1,"bytes":4}}})");
}

class ClientFilesRead : public testing::TestWithParam<ReadCase<ClientFilesResponse>> { };

TEST_P(ClientFilesRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, ClientFilesRead,
    testing::Values(ReadCase<ClientFilesResponse> { "empty", "{}", Outcome::Value,
                        [](const ClientFilesResponse &r) {
                            EXPECT_EQ(r, ClientFilesResponse {});
                            // An empty response still writes its four keys: the two totals, the
                            // readable size and the projects.
                            EXPECT_EQ(r.toJson().size(), 4u);
                        } },
        ReadCase<ClientFilesResponse> { "projectIds",
            R"({"projects":[{},{"project_id":42,"files":[{"name":"a"},{"name":"b"}]}]})",
            Outcome::Value,
            [](const ClientFilesResponse &r) {
                // A project without an id gets the text "null", not an empty text, so a caller
                // cannot detect the gap by testing for emptiness.
                EXPECT_EQ(r.projects.at(0).projectId, u"null"_s);
                EXPECT_FALSE(r.projects.at(0).projectTitle);
                // The missing title is written as an explicit null; the key is not left out.
                EXPECT_TRUE(r.projects.at(0).toJson()["project_title"].is_null());
                EXPECT_EQ(r.projects.at(1).projectId, u"42"_s);
                // Files are kept as JSON values and not turned into a type of their own, hence the
                // lookup by key. Each must still be an object: a plain text in the list fails with
                // Type.
                EXPECT_EQ(r.projects.at(1).files.at(1).at("name"), Json("b"));
            } },
        ReadCase<ClientFilesResponse> { "projectsObject", R"({"projects":{}})", Outcome::Type },
        ReadCase<ClientFilesResponse> { "projectNotObject", R"({"projects":[1]})", Outcome::Type },
        ReadCase<ClientFilesResponse> {
            "fileNotObject", R"({"projects":[{"files":["a"]}]})", Outcome::Type },
        ReadCase<ClientFilesResponse> { "sizeText", R"({"total_size":"1"})", Outcome::Type }),
    CaseName());

TEST(ClientFilesResponse, ProjectOrderCountsAndRoundTrips)
{
    const auto a = ClientFilesResponse::fromJson(
        Json::parse(R"({"projects":[{"project_id":1},{"project_id":2}]})"));
    const auto b = ClientFilesResponse::fromJson(
        Json::parse(R"({"projects":[{"project_id":2},{"project_id":1}]})"));
    // Unlike the by-type map of the storage totals, projects form a list, so the same two in
    // another order make a different response.
    EXPECT_NE(a, b);
    expectRoundTrip<ClientFilesResponse>(R"({"total_files":1,"total_size":5,"human_size":"5 B",
        "projects":[{"project_id":"p","project_title":"Kitchen","files":[{"id":1}],
        "total_size":5}]})");
}

} // namespace
