/*
 * Runs LayoutDataSource against a scripted HTTP server and checks both sides of the exchange: the
 * value or exception a call gives, and the request the server recorded. A test scripts a reply for
 * a method and path, awaits the task, then reads the recorded requests, so scripting has to come
 * before the call. LayoutTest holds the data source and a save helper that the save tests share.
 * The parameterised suites repeat one body over stored replies, imports with and without a line,
 * and values placed in the project segment of the path.
 */
#include "data/datasources/layout/layout_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "features/layout/domain/layout_errors.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

using namespace Qt::StringLiterals;
using dstest::bodyKeys;
using dstest::decodedQuery;
using layout::LayoutDocument;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// Stands in the PUT reply because save reads its reply as a layout; with null there it would throw
// JsonTypeError instead of returning.
const Json kLayout = Json::parse(R"({"version":1,"walls":[],"placements":[]})");

// Members not named here keep their defaults, so the document has no door colour and a save with
// the look writes door_color_hex as null.
LayoutDocument documentWith(std::optional<QString> lineId, std::optional<QString> wallColor)
{
    return LayoutDocument({ .lineId = std::move(lineId), .wallColorHex = std::move(wallColor) });
}

class LayoutTest : public nettest::SharedClientTest {
protected:
    // Returns the body of the PUT that save sent. It scripts its own reply and reads the last
    // request, so one test can call it several times and get the newest body each time.
    Json savedBody(const LayoutDocument &document, bool withLook, bool withWall)
    {
        server.script("PUT", u"/api/v1/projects/P/layout"_s,
            ScriptedReply::json(200, { { "data", kLayout } }));
        awaitTask(layouts.save(u"P"_s, document, withLook, withWall));
        // Checked inside the helper, so the contract number is verified for any combination of the
        // two flags.
        EXPECT_EQ(decodedQuery(server.requests().last()), u"contract=3"_s);
        return server.requests().last().json();
    }

    LayoutDataSource layouts { std::make_shared<ApiClient>(client, context) };
};

struct StoredLayoutCase {
    const char *name;
    const char *reply;
    // Whether get and copyFrom give a document for this reply; false means an empty optional, not
    // an exception.
    bool document;
};

class StoredLayoutReply : public LayoutTest,
                          public testing::WithParamInterface<StoredLayoutCase> { };

// Gives the same reply bytes to get and copyFrom, since both must treat a missing layout alike.
// The order of the two calls matters: first() is then the GET and last() the POST with its body.
TEST_P(StoredLayoutReply, AMissingLayoutIsNoDocument)
{
    server.script("GET", u"/api/v1/projects/P/layout"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    server.script("POST", u"/api/v1/projects/P/layout/copy"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    EXPECT_EQ(awaitTask(layouts.get(u"P"_s)).has_value(), GetParam().document);
    EXPECT_EQ(awaitTask(layouts.copyFrom(u"P"_s, u"S"_s)).has_value(), GetParam().document);
    EXPECT_EQ(decodedQuery(server.requests().first()), u"contract=3"_s);
    EXPECT_EQ(server.requests().last().json(), Json::parse(R"({"from_project_id":"S"})"));
    EXPECT_EQ(decodedQuery(server.requests().last()), u"contract=3"_s);
}

// Null, absent and list-valued data all count as no layout stored. Only an object in data is read
// as a document, and from there on errors are reported instead of being turned into an empty
// optional.
INSTANTIATE_TEST_SUITE_P(Replies, StoredLayoutReply,
    testing::Values(
        StoredLayoutCase { "stored", R"({"data":{"version":1,"walls":[],"placements":[]}})", true },
        StoredLayoutCase { "nullData", R"({"data":null})", false },
        StoredLayoutCase { "noData", R"({})", false },
        StoredLayoutCase { "dataAList", R"({"data":[]})", false }),
    [](const auto &info) { return std::string(info.param.name); });

// Here data is an object, so it is read as a layout and the text "one" in version raises
// LayoutFormatError. The reader's message has to reach the caller word for word.
TEST_F(LayoutTest, AnInvalidStoredDocumentFailsWithTheReadersMessage)
{
    server.script("GET", u"/api/v1/projects/P/layout"_s,
        ScriptedReply::json(200, { { "data", { { "version", "one" } } } }));
    try {
        awaitTask(layouts.get(u"P"_s));
        // FAIL returns from the test, so a call that does not throw cannot slip through as a pass.
        FAIL() << "an invalid layout was read";
    } catch (const layout::LayoutFormatError &failure) {
        EXPECT_STREQ(failure.what(), "version must be an integer");
    }
}

// With both flags false the three keys must be absent, not null: a null is what a save with the
// flag sends for a value the document lacks.
TEST_F(LayoutTest, ASaveWithoutFlagsLeavesTheLookOut)
{
    const Json body = savedBody(documentWith(std::nullopt, std::nullopt), false, false);
    EXPECT_FALSE(body.contains("line_id"));
    EXPECT_FALSE(body.contains("door_color_hex"));
    EXPECT_FALSE(body.contains("wall_color_hex"));
}

// The look covers the line and the door colour. Both keys are written even when the document has
// neither, while the wall colour stays out because it has a flag of its own.
TEST_F(LayoutTest, ASaveWithTheLookClearsWhatTheDocumentLacks)
{
    const Json body = savedBody(documentWith(std::nullopt, std::nullopt), true, false);
    EXPECT_TRUE(body.at("line_id").is_null());
    EXPECT_TRUE(body.at("door_color_hex").is_null());
    EXPECT_FALSE(body.contains("wall_color_hex"));
}

// The wall flag alone sends null for a document without a colour and "#AABBCC" for one that has
// it. The door colour stays out in this case, as the look flag is false.
TEST_F(LayoutTest, ASaveWithTheWallSendsItsColourOrNull)
{
    EXPECT_TRUE(
        savedBody(documentWith(u"L"_s, std::nullopt), false, true).at("wall_color_hex").is_null());
    const Json body = savedBody(documentWith(u"L"_s, u"#AABBCC"_s), false, true);
    EXPECT_EQ(body.at("wall_color_hex"), "#AABBCC");
    EXPECT_FALSE(body.contains("door_color_hex"));
}

// Null data means no layout for get but a failure for save, which has to return a document. The
// call also relies on the default values of both flags.
TEST_F(LayoutTest, ASaveWhoseReplyHoldsNoLayoutIsATypeFailure)
{
    server.script(
        "PUT", u"/api/v1/projects/P/layout"_s, ScriptedReply::json(200, { { "data", nullptr } }));
    EXPECT_THROW(
        awaitTask(layouts.save(u"P"_s, documentWith(std::nullopt, std::nullopt))), JsonTypeError);
}

struct ProKitchenCase {
    const char *name;
    std::optional<QString> lineId;
    // Bytes expected in the line_id part; empty when no line is chosen, because the part is sent
    // in that case too.
    QByteArray sentLine;
};

class ProKitchenImport : public LayoutTest, public testing::WithParamInterface<ProKitchenCase> { };

// The parts are read by index, so their order is part of what is checked: line_id first, then the
// file. The preview is compared with the data object alone, without its envelope.
TEST_P(ProKitchenImport, SendsTheLineFieldThenTheFile)
{
    server.script("POST", u"/api/v1/projects/P/layout/import/prokitchen"_s,
        ScriptedReply::json(200, { { "data", { { "boxes", 3 } } } }));
    const Json preview
        = awaitTask(layouts.importProKitchen(u"P"_s, "DSG", u"kitchen.dsg"_s, GetParam().lineId));
    EXPECT_EQ(preview, Json::parse(R"({"boxes":3})"));
    const auto &request = server.requests().first();
    EXPECT_EQ(decodedQuery(request), u"contract=3"_s);
    // Stops the test on a wrong count, since the lines below index the parts directly.
    ASSERT_EQ(request.parts.size(), 2);
    EXPECT_EQ(request.parts[0].name, u"line_id"_s);
    EXPECT_EQ(request.parts[0].data, GetParam().sentLine);
    EXPECT_EQ(request.parts[1].name, u"file"_s);
    EXPECT_EQ(request.parts[1].fileName, u"kitchen.dsg"_s);
}

INSTANTIATE_TEST_SUITE_P(Lines, ProKitchenImport,
    testing::Values(ProKitchenCase { "withoutLine", std::nullopt, "" },
        ProKitchenCase { "withLine", u"L7"_s, "L7" }),
    [](const auto &info) { return std::string(info.param.name); });

// Options left unset add no part, hence exactly two. The caller passes only bytes and a style; the
// image's file name and content type come from the data source.
TEST_F(LayoutTest, ARenderingWithOnlyAStyleSendsTheImageAndTheStyle)
{
    server.script("POST", u"/api/v1/projects/P/layout/ai-render"_s,
        ScriptedReply::json(200,
            { { "data",
                { { "file_id", "F" }, { "name", "r.png" }, { "url", "https://x/r.png" } } } }));
    const AiRendering rendering
        = awaitTask(layouts.aiRender(u"P"_s, "PNG", { .style = u"modern"_s }));
    EXPECT_EQ(rendering, (AiRendering { u"F"_s, u"r.png"_s, u"https://x/r.png"_s }));
    const auto &request = server.requests().first();
    EXPECT_EQ(decodedQuery(request), u""_s) << "a rendering carries no contract";
    ASSERT_EQ(request.parts.size(), 2);
    const auto *image = request.part(u"image"_s);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->fileName, u"3d-view.png"_s);
    EXPECT_EQ(image->contentType, "image/png");
    ASSERT_TRUE(request.part(u"style"_s));
    EXPECT_EQ(request.part(u"style"_s)->data, "modern");
}

// A number in file_id is not turned into text: 5 fails the whole reply although name and url are
// readable.
TEST_F(LayoutTest, ARenderingWithoutItsTextsIsATypeFailure)
{
    server.script("POST", u"/api/v1/projects/P/layout/ai-render"_s,
        ScriptedReply::json(
            200, { { "data", { { "file_id", 5 }, { "name", "r" }, { "url", "u" } } } }));
    EXPECT_THROW(awaitTask(layouts.aiRender(u"P"_s, "PNG", {})), JsonTypeError);
}

TEST_F(LayoutTest, ATransportFailureIsTyped)
{
    server.script("GET", u"/api/v1/projects/P/layout"_s, ScriptedReply::json(503, Json::object()));
    EXPECT_THROW(awaitTask(layouts.get(u"P"_s)), AppException);
}

class LayoutHostileSegment : public LayoutTest, public testing::WithParamInterface<QString> { };

TEST_P(LayoutHostileSegment, IsEncodedOrRefusedBeforeAnyRequest)
{
    // The lambdas below capture this by reference, so it has to outlive the loop that runs them.
    const QString value = GetParam();
    // Pairs a call with its path template, where {} marks the place of the tested value. A new
    // method that takes a project id needs an entry here to be covered.
    const std::vector<std::pair<std::function<void()>, QString>> operations {
        { [&] { awaitTask(layouts.get(value)); }, u"/projects/{}/layout"_s },
        { [&] { awaitTask(layouts.save(value, documentWith(std::nullopt, std::nullopt))); },
            u"/projects/{}/layout"_s },
        { [&] { awaitTask(layouts.copyFrom(value, u"S"_s)); }, u"/projects/{}/layout/copy"_s },
        { [&] { awaitTask(layouts.importProKitchen(value, "x", u"k.dsg"_s, std::nullopt)); },
            u"/projects/{}/layout/import/prokitchen"_s },
        { [&] { awaitTask(layouts.aiRender(value, "x", {})); },
            u"/projects/{}/layout/ai-render"_s },
    };
    dstest::answerEverything(server, Json::object());
    for (const auto &[call, pattern] : operations) {
        SCOPED_TRACE(pattern.toStdString());
        // Drops what the previous operation sent, so the check sees only the requests of the
        // current call.
        server.clearRequests();
        dstest::expectOneSegmentOrRefused(server, pattern, value, call);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, LayoutHostileSegment, testing::ValuesIn(dstest::hostilePathValues()));

} // namespace
