/*
 * Runs PunchDataSource through an ApiClient against a scripted server and checks the requests it
 * sends and how it reads the replies. A reply is scripted first, then the call is awaited, then
 * the recorded request or the result is compared. The case tables pair a lambda that makes the
 * call with what is expected of it, so one test body serves a whole table. The last table puts
 * awkward values into the project and item positions of the path and leaves the verdict to a
 * shared probe.
 */
#include "data/datasources/projects/punch_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/datasources/projects/projects_api.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// The base class is constructed before this member, so the inherited client and context already
// exist when the ApiClient is built from them.
class PunchTest : public nettest::SharedClientTest {
protected:
    PunchDataSource source { std::make_shared<ApiClient>(client, context) };
};

// The path leaves out the /api/v1 prefix, which the test adds both when scripting the reply and
// when comparing.
struct PunchShape {
    const char *name;
    testsupport::CaseCall<void(PunchDataSource &)> call;
    QByteArray method;
    QString path;
    const char *body; // nullptr: no body at all
};

class PunchRequest : public PunchTest, public testing::WithParamInterface<PunchShape> { };

TEST_P(PunchRequest, HasItsMethodPathAndBody)
{
    const PunchShape &c = GetParam();
    server.script(c.method, u"/api/v1"_s + c.path, ScriptedReply::json(200, Json::object()));
    c.call(source);
    // Must be an ASSERT: first() on an empty list is invalid, so the test has to stop here when
    // nothing was sent.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    if (c.body) {
        // Json keeps keys in the order written, so comparing the dumped text makes key order count
        // as well as the values. Parsing the expected text first removes differences in spacing.
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
    } else {
        EXPECT_TRUE(request.body.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, PunchRequest,
    testing::Values(PunchShape { "addWithDescriptionOnly",
                        [](auto &s) { awaitTask(s.add(u"p1"_s, u"Door rubs"_s)); }, "POST",
                        u"/projects/p1/punch-items"_s, R"({"description":"Door rubs"})" },
        PunchShape { "addWithEverything",
            [](auto &s) {
                // A null description still sends its key, while the case above shows that an
                // omitted location and photo send none.
                awaitTask(s.add(u"p1"_s, QString(), u"Sink base"_s, u"https://x/1.jpg"_s));
            },
            "POST", u"/projects/p1/punch-items"_s,
            R"({"description":"","location":"Sink base","photo_url":"https://x/1.jpg"})" },
        PunchShape { "closeWithoutNoteOrPhoto",
            [](auto &s) { awaitTask(s.close(u"p1"_s, u"i1"_s, std::nullopt, std::nullopt)); },
            "PUT", u"/projects/p1/punch-items/i1"_s, R"({"status":"done"})" },
        PunchShape { "closePhotoBeforeNote",
            [](auto &s) {
                // The call takes the note before the photo, but the body must carry fix_photo_url
                // before fix_note.
                awaitTask(s.close(u"p1"_s, u"i1"_s, u"Planed"_s, u"https://x/fix.jpg"_s));
            },
            "PUT", u"/projects/p1/punch-items/i1"_s,
            R"({"status":"done","fix_photo_url":"https://x/fix.jpg","fix_note":"Planed"})" },
        PunchShape { "reopenSendsOnlyTheStatus",
            [](auto &s) { awaitTask(s.reopen(u"p1"_s, u"i1"_s)); }, "PUT",
            u"/projects/p1/punch-items/i1"_s, R"({"status":"open"})" },
        PunchShape { "remove", [](auto &s) { awaitTask(s.remove(u"p1"_s, u"i1"_s)); }, "DELETE",
            u"/projects/p1/punch-items/i1"_s, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

struct PunchListCase {
    const char *name;
    const char *body;
    std::optional<qsizetype> count; // none: a read failure
};

class PunchListReply : public PunchTest, public testing::WithParamInterface<PunchListCase> { };

TEST_P(PunchListReply, NeedsItemsInsideData)
{
    server.script("GET", u"/api/v1/projects/p1/punch-items"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    // Wrapped in a lambda so that the request starts inside EXPECT_THROW or the size check, once
    // on either branch.
    const auto list = [&] { return awaitTask(source.list(u"p1"_s)); };
    if (!GetParam().count) {
        EXPECT_THROW(list(), JsonReadError);
        return;
    }
    EXPECT_EQ(list().size(), *GetParam().count);
}

// An empty items array is a valid result of 0, but a missing or null items is a failure. One bad
// element, such as the numeric id 4, fails the whole list instead of being skipped.
INSTANTIATE_TEST_SUITE_P(Shapes, PunchListReply,
    testing::Values(PunchListCase { "empty", R"({"data":{"items":[]}})", 0 },
        PunchListCase { "two", R"({"data":{"items":[{"id":"a"},{"id":"b"}]}})", 2 },
        PunchListCase { "dataList", R"({"data":[{"id":"a"}]})", std::nullopt },
        PunchListCase { "noItems", R"({"data":{}})", std::nullopt },
        PunchListCase { "itemsNull", R"({"data":{"items":null}})", std::nullopt },
        PunchListCase { "itemNotObject", R"({"data":{"items":["a"]}})", std::nullopt },
        PunchListCase { "itemWithNumericId", R"({"data":{"items":[{"id":4}]}})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PunchTest, TransportFailuresBecomeTypedFailures)
{
    server.script("DELETE", u"/api/v1/projects/p1/punch-items/i1"_s,
        ScriptedReply::json(404, Json::object()));
    EXPECT_THROW(awaitTask(source.remove(u"p1"_s, u"i1"_s)), NotFoundException);
    server.script("GET", u"/api/v1/projects/p1/punch-items"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(source.list(u"p1"_s)), AppException);
}

// Unencoded, the slash in "p/1" would add a segment, and the "?" and "#" in "i?2#" would start a
// query and a fragment.
TEST(PunchPaths, EncodeEveryValueAsOneSegment)
{
    EXPECT_EQ(projectsapi::projectPunchItemById.path(u"p/1"_s, u"i?2#"_s),
        u"/projects/p%2F1/punch-items/i%3F2%23"_s);
}

// The {} in the pattern marks the segment that the tested value fills.
struct PunchPath {
    const char *name;
    QString pattern;
    testsupport::CaseCall<void(PunchDataSource &, const QString &)> call;
};

class PunchHostilePath : public PunchTest,
                         public testing::WithParamInterface<std::tuple<PunchPath, QString>> { };

TEST_P(PunchHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    // The wildcard answers whichever method the case uses. An empty object is enough, because add,
    // reopen and remove accept it in the cases above.
    for (const QByteArray method : { "GET", "POST", "PUT", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

INSTANTIATE_TEST_SUITE_P(Builders, PunchHostilePath,
    testing::Combine(
        testing::Values(PunchPath { "projectOfAdd", u"/projects/{}/punch-items"_s,
                            [](auto &s, const QString &v) { awaitTask(s.add(v, u"x"_s)); } },
            PunchPath { "projectOfItem", u"/projects/{}/punch-items/i1"_s,
                [](auto &s, const QString &v) { awaitTask(s.reopen(v, u"i1"_s)); } },
            PunchPath { "item", u"/projects/p1/punch-items/{}"_s,
                [](auto &s, const QString &v) { awaitTask(s.remove(u"p1"_s, v)); } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        // The same path name recurs for each value, so the index is what makes the test name
        // unique.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
