/*
 * Runs the data source against a scripted HTTP server and checks both ends of each exchange: the
 * request the server recorded, and the value or exception type the caller gets back. The fixtures
 * share one way of working: a test scripts the reply for a method and path, then awaits the call
 * to its end, then asserts. Tables of named cases feed the parameterized tests, so a new operation
 * or reply shape is normally a new row. Token handling and hostile project ids have their own
 * tables, because there the concern is what must not get through.
 */
#include "data/datasources/files/companycam_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/network/unexpected_error_manager.h"
#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/files/files_api.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

class CompanyCamTest : public nettest::SharedClientTest {
protected:
    // The client and context come from the base fixture, which is constructed before this member,
    // so both exist when the source is built. The token test hooks its ticket callback into the
    // same context.
    CompanyCamDataSource source { std::make_shared<ApiClient>(client, context) };
};

struct CompanyCamShape {
    const char *name;
    // Awaits the operation itself and drops its result, so operations with different return types
    // fit one table.
    testsupport::CaseCall<void(CompanyCamDataSource &)> call;
    QByteArray method;
    // Written without the "/api/v1" prefix, which the test adds both when scripting the reply and
    // when checking the recorded path.
    QString path;
    const char *query; // the query as sent, empty for none
    const char *body; // nullptr: no body at all
};

class CompanyCamRequest : public CompanyCamTest,
                          public testing::WithParamInterface<CompanyCamShape> { };

TEST_P(CompanyCamRequest, HasItsMethodPathQueryAndBody)
{
    const CompanyCamShape &c = GetParam();
    // One reply serves every row: "url" is text for authUrl and "imported" an integer for
    // pullPhotos. An operation that needs another shape ends in a JsonReadError, which is
    // tolerated below.
    server.script(c.method, u"/api/v1"_s + c.path,
        ScriptedReply::json(200, Json::parse(R"({"data":{"url":"u","imported":1}})")));
    // A read failure can only follow a reply, so the request is already recorded and the checks
    // still apply. An exception of an unrelated type escapes and fails the case.
    try {
        c.call(source);
    } catch (const JsonReadError &) {
        // Replies are not what this table looks at.
    }
    // Exactly one request is required, so a repeated or additional call fails here. The assertion
    // also stops the test before first() could be called on an empty list.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    // A row with "" demands no query at all, whereas the search row expects "query=": a null
    // search text still sends the key, with an empty value.
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), QString::fromUtf8(c.query));
    if (c.body) {
        // Both sides are parsed and dumped again, so spacing in the row's text does not matter. A
        // "{}" row needs a real empty object, which is how linking to a new project differs from
        // sending nothing.
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
    } else {
        EXPECT_TRUE(request.body.isEmpty());
    }
}

// The last argument turns each row's name into the test's suffix, so names must be unique within
// the table and use only characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(Operations, CompanyCamRequest,
    testing::Values(CompanyCamShape { "status", [](auto &s) { awaitTask(s.status()); }, "GET",
                        u"/companycam/status"_s, "", nullptr },
        CompanyCamShape { "authUrl", [](auto &s) { awaitTask(s.authUrl()); }, "GET",
            u"/companycam/auth-url"_s, "", nullptr },
        CompanyCamShape { "connectWithToken",
            [](auto &s) { awaitTask(s.connectWithToken(u"cc-token"_s)); }, "POST",
            u"/companycam/connect-token"_s, "", R"({"access_token":"cc-token"})" },
        CompanyCamShape { "disconnectWithoutBody", [](auto &s) { awaitTask(s.disconnect()); },
            "POST", u"/companycam/disconnect"_s, "", nullptr },
        CompanyCamShape { "linkedProject", [](auto &s) { awaitTask(s.linkedProject(u"p1"_s)); },
            "GET", u"/companycam/projects/p1/link"_s, "", nullptr },
        CompanyCamShape { "searchAlwaysSendsTheQuery",
            [](auto &s) { awaitTask(s.searchProjects(QString())); }, "GET",
            u"/companycam/projects"_s, "query=", nullptr },
        CompanyCamShape { "linkToAnExistingProject",
            [](auto &s) { awaitTask(s.link(u"p1"_s, u"cc9"_s)); }, "POST",
            u"/companycam/projects/p1/link"_s, "", R"({"companycam_project_id":"cc9"})" },
        CompanyCamShape { "linkToANewProjectSendsAnEmptyObject",
            [](auto &s) { awaitTask(s.link(u"p1"_s, std::nullopt)); }, "POST",
            u"/companycam/projects/p1/link"_s, "", "{}" },
        CompanyCamShape { "unlink", [](auto &s) { awaitTask(s.unlink(u"p1"_s)); }, "DELETE",
            u"/companycam/projects/p1/link"_s, "", nullptr },
        CompanyCamShape { "pullPhotosWithoutBody",
            [](auto &s) { awaitTask(s.pullPhotos(u"p1"_s)); }, "POST",
            u"/companycam/projects/p1/pull-photos"_s, "", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

struct StatusCase {
    const char *name;
    const char *body;
    CompanyCamStatus status;
};

class CompanyCamStatusReply : public CompanyCamTest,
                              public testing::WithParamInterface<StatusCase> { };

TEST_P(CompanyCamStatusReply, CountsOnlyJsonTrue)
{
    // The body goes out as raw text with a JSON content type, so the source reads exactly what the
    // row spells out.
    server.script("GET", u"/api/v1/companycam/status"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    EXPECT_EQ(awaitTask(source.status()), GetParam().status);
}

// Flags are read leniently: the text "true", the number 1, null and a missing key all give false
// without a failure. A missing "data" object is different and throws, as the next table shows.
INSTANTIATE_TEST_SUITE_P(Shapes, CompanyCamStatusReply,
    testing::Values(
        StatusCase { "connected",
            R"({"data":{"cc_company_name":"Acme","connected":true,"oauth_available":true}})",
            { u"Acme"_s, true, true } },
        StatusCase { "textTrueIsNotConnected", R"({"data":{"connected":"true"}})",
            { std::nullopt, false, false } },
        StatusCase { "oneIsNotConnected", R"({"data":{"connected":1,"oauth_available":null}})",
            { std::nullopt, false, false } }),
    [](const auto &info) { return std::string(info.param.name); });

struct CompanyCamWrongShape {
    const char *name;
    QString path;
    QByteArray method;
    const char *body;
    testsupport::CaseCall<void(CompanyCamDataSource &)> call;
};

class CompanyCamTypeFailure : public CompanyCamTest,
                              public testing::WithParamInterface<CompanyCamWrongShape> { };

TEST_P(CompanyCamTypeFailure, PassesUnchanged)
{
    const CompanyCamWrongShape &c = GetParam();
    server.script(
        c.method, u"/api/v1"_s + c.path, ScriptedReply::bytes(200, c.body, "application/json"));
    // The status is 200, so the failure has to come from reading the body. The request table
    // swallows this exception; here it is the expected result, and it must reach the caller as
    // this type.
    EXPECT_THROW(c.call(source), JsonReadError);
}

// These rows mark where leniency ends. A count of 2.0 is a floating-point value in JSON terms and
// is refused although it equals 2, and a missing count is an error, not zero. A linked id given as
// the number 5 fails too, while the search accepts a numeric id.
INSTANTIATE_TEST_SUITE_P(Shapes, CompanyCamTypeFailure,
    testing::Values(CompanyCamWrongShape { "statusWithoutData", u"/companycam/status"_s, "GET",
                        R"({"connected":true})", [](auto &s) { awaitTask(s.status()); } },
        CompanyCamWrongShape { "authUrlNotText", u"/companycam/auth-url"_s, "GET",
            R"({"data":{"url":null}})", [](auto &s) { awaitTask(s.authUrl()); } },
        CompanyCamWrongShape { "linkedIdANumber", u"/companycam/projects/p1/link"_s, "GET",
            R"({"data":{"companycam_project_id":5}})",
            [](auto &s) { awaitTask(s.linkedProject(u"p1"_s)); } },
        CompanyCamWrongShape { "searchWithoutData", u"/companycam/projects"_s, "GET", R"({})",
            [](auto &s) { awaitTask(s.searchProjects(u"x"_s)); } },
        CompanyCamWrongShape { "searchElementNotObject", u"/companycam/projects"_s, "GET",
            R"({"data":["a"]})", [](auto &s) { awaitTask(s.searchProjects(u"x"_s)); } },
        CompanyCamWrongShape { "importedAReal", u"/companycam/projects/p1/pull-photos"_s, "POST",
            R"({"data":{"imported":2.0}})", [](auto &s) { awaitTask(s.pullPhotos(u"p1"_s)); } },
        CompanyCamWrongShape { "importedMissing", u"/companycam/projects/p1/pull-photos"_s, "POST",
            R"({"data":{}})", [](auto &s) { awaitTask(s.pullPhotos(u"p1"_s)); } }),
    [](const auto &info) { return std::string(info.param.name); });

// The first element has only the number 42 as its id, which becomes the text "42", with an empty
// name and no address. The second shows text values passing through as they are.
TEST_F(CompanyCamTest, SearchResultsTakeTheIdsTextFormAndDefaultTheName)
{
    server.script("GET", u"/api/v1/companycam/projects"_s,
        ScriptedReply::json(200,
            Json::parse(
                R"({"data":[{"id":42},{"id":"a1","name":"Kitchen","address":"1 Main"}]})")));
    const auto projects = awaitTask(source.searchProjects(u"kit"_s));
    // Guards the two index accesses below, since a shorter list would be read out of bounds.
    ASSERT_EQ(projects.size(), 2);
    EXPECT_EQ(projects[0], (CompanyCamProject { u"42"_s, QString(), std::nullopt }));
    EXPECT_EQ(projects[1], (CompanyCamProject { u"a1"_s, u"Kitchen"_s, u"1 Main"_s }));
}

TEST_F(CompanyCamTest, AnUnlinkedProjectHasNoLinkAndPhotosAreCounted)
{
    server.script("GET", u"/api/v1/companycam/projects/p1/link"_s,
        ScriptedReply::json(200, Json::parse(R"({"data":{}})")));
    // An empty "data" object is the normal answer for a project without a link, so it gives no
    // value instead of a read failure.
    EXPECT_EQ(awaitTask(source.linkedProject(u"p1"_s)), std::nullopt);
    // A linked one by its id, with the name and address the backend gives, or with none.
    server.script("GET", u"/api/v1/companycam/projects/p2/link"_s,
        ScriptedReply::json(200,
            Json::parse(R"({"data":{"companycam_project_id":"7","companycam_project":)"
                        R"({"id":"7","name":"Miller Kitchen","address":null}}})")));
    EXPECT_EQ(awaitTask(source.linkedProject(u"p2"_s)),
        (CompanyCamProject { u"7"_s, u"Miller Kitchen"_s, std::nullopt }));
    // Here the nested project object is absent altogether. The id alone is enough for a link, with
    // the name left empty and the address unset.
    server.script("GET", u"/api/v1/companycam/projects/p3/link"_s,
        ScriptedReply::json(200, Json::parse(R"({"data":{"companycam_project_id":"8"}})")));
    EXPECT_EQ(awaitTask(source.linkedProject(u"p3"_s)),
        (CompanyCamProject { u"8"_s, QString(), std::nullopt }));
    server.script("POST", u"/api/v1/companycam/projects/p1/pull-photos"_s,
        ScriptedReply::json(200, Json::parse(R"({"data":{"imported":12}})")));
    EXPECT_EQ(awaitTask(source.pullPhotos(u"p1"_s)), 12);
}

TEST_F(CompanyCamTest, TransportFailuresBecomeTypedFailures)
{
    server.script("POST", u"/api/v1/companycam/disconnect"_s,
        ScriptedReply::json(403, Json { { "message", "Not yours" } }));
    EXPECT_THROW(awaitTask(source.disconnect()), ForbiddenException);
    server.script("GET", u"/api/v1/companycam/status"_s, ScriptedReply::drop());
    // EXPECT_THROW with a base class also accepts derived types, so this only requires a dropped
    // connection to surface as some AppException, while the 403 above must give its specific type.
    EXPECT_THROW(awaitTask(source.status()), AppException);
}

// The pasted token is the company's secret: whatever the backend answers, it is left in no log,
// no failure text and no automatic ticket.
struct TokenReply {
    const char *name;
    ScriptedReply reply;
};

class CompanyCamToken : public CompanyCamTest, public testing::WithParamInterface<TokenReply> { };

TEST_P(CompanyCamToken, IsLeftNowhere)
{
    // Must stay the same text as the one inside kEchoingRefusal. If they differed, the echoing
    // replies would no longer contain this token and the searches below would pass without testing
    // the masking.
    const QString token = u"cc_live_9f8e7d6c5b4a"_s;
    server.script("POST", u"/api/v1/companycam/connect-token"_s, GetParam().reply);
    QStringList tickets;
    // Keeps each ticket's request body and message, so that the joined text can be searched once
    // the call has ended.
    context.unexpectedErrors->setOnUnexpectedError([&](const UnexpectedErrorContext &failure) {
        tickets << jsonio::textForm(failure.requestBody.value_or(Json()))
                << failure.message.value_or(QString());
    });
    // Installed before the call so that messages logged during it are captured. The previous
    // handler returns when this object goes out of scope.
    dstest::CapturedMessages log;
    QString failureText;
    try {
        awaitTask(source.connectWithToken(token));
    } catch (const AppException &failure) {
        // Gathers the message, the what() text and the field errors, because each could repeat the
        // token separately. It stays empty when the call succeeds.
        failureText = failure.message() + QString::fromUtf8(failure.what())
            + QString::fromStdString(failure.errors().value_or(Json()).dump());
    }
    // Proves that the real token was sent. Without this, a source that masked the token before
    // sending would pass the three searches below.
    EXPECT_EQ(server.requests().first().json()["access_token"], token.toStdString());
    EXPECT_FALSE(log.all().contains(token)) << log.all().toStdString();
    EXPECT_FALSE(failureText.contains(token)) << failureText.toStdString();
    EXPECT_FALSE(tickets.join(u' ').contains(token)) << tickets.join(u' ').toStdString();
}

// Repeats the token in both the general message and a field error, so masking only one of them is
// caught.
const Json kEchoingRefusal = Json::parse(R"({"message":"Token cc_live_9f8e7d6c5b4a was refused",
    "errors":{"access_token":["cc_live_9f8e7d6c5b4a is not valid"]}})");

// The same echo arrives under 422, 400 and 500 because the status decides which failure is raised
// and whether a ticket is. The accepted and dropped rows cover the paths without an echo.
INSTANTIATE_TEST_SUITE_P(Replies, CompanyCamToken,
    testing::Values(TokenReply { "accepted", ScriptedReply::json(200, Json::object()) },
        TokenReply { "refusedWithEcho", ScriptedReply::json(422, kEchoingRefusal) },
        TokenReply { "refusedAsBadRequest", ScriptedReply::json(400, kEchoingRefusal) },
        TokenReply { "serverErrorWithEcho", ScriptedReply::json(500, kEchoingRefusal) },
        TokenReply { "connectionLost", ScriptedReply::drop() }),
    [](const auto &info) { return std::string(info.param.name); });

// The counterpart of the search for leaks: masking may replace only the token. The exception type,
// the status, the field key and the words around the token must survive, so the user can still be
// told what was refused.
TEST_F(CompanyCamTest, AMaskedRefusalKeepsItsTypeStatusAndFields)
{
    server.script(
        "POST", u"/api/v1/companycam/connect-token"_s, ScriptedReply::json(422, kEchoingRefusal));
    try {
        awaitTask(source.connectWithToken(u"cc_live_9f8e7d6c5b4a"_s));
        // Reached only if the call returns normally; without it, a refusal that raised nothing
        // would pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const ValidationException &failure) {
        EXPECT_EQ(failure.message(), u"Token [REDACTED] was refused"_s);
        EXPECT_EQ(failure.statusCode(), 422);
        EXPECT_EQ((*failure.errors())["access_token"][0], "[REDACTED] is not valid");
    }
}

// Checks the path builders directly, without a server, because recorded paths are decoded and
// would hide the encoding. In "../x" only the slash changes, giving "..%2Fx"; "ç" and "ã" each
// become their two UTF-8 bytes, C3 A7 and C3 A3.
TEST(CompanyCamPaths, EncodeTheProjectAsOneSegment)
{
    EXPECT_EQ(
        filesapi::companyCamProjectLink.path(u"../x"_s), u"/companycam/projects/..%2Fx/link"_s);
    EXPECT_EQ(filesapi::companyCamPullPhotos.path(u"ação"_s),
        u"/companycam/projects/a%C3%A7%C3%A3o/pull-photos"_s);
}

struct CompanyCamPath {
    const char *name;
    // The "{}" stands for the project id; the shared check fills in the unencoded value, since it
    // compares with a decoded path.
    QString pattern;
    testsupport::CaseCall<void(CompanyCamDataSource &, const QString &)> call;
};

class CompanyCamHostilePath
    : public CompanyCamTest,
      public testing::WithParamInterface<std::tuple<CompanyCamPath, QString>> { };

TEST_P(CompanyCamHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    // The wildcard answers wrong paths as well, so a value that escaped its segment is recorded
    // and compared instead of being lost as an unscripted request.
    for (const QByteArray method : { "GET", "POST", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    // For "a/b" the unlink case expects the decoded path "/api/v1/companycam/projects/a/b/link".
    // For an empty id it expects an AppException and no request.
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

// Combine pairs both operations with each of the 11 shared values, giving 22 cases. Unlinking
// stands in for the other operations on the link path, which differ in method and not in address.
INSTANTIATE_TEST_SUITE_P(Builders, CompanyCamHostilePath,
    testing::Combine(
        testing::Values(CompanyCamPath { "projectLink", u"/companycam/projects/{}/link"_s,
                            [](auto &s, const QString &v) { awaitTask(s.unlink(v)); } },
            CompanyCamPath { "pullPhotos", u"/companycam/projects/{}/pull-photos"_s,
                [](auto &s, const QString &v) { awaitTask(s.pullPhotos(v)); } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        // The values contain characters such as "/" and "#" that a test name cannot hold, so the
        // running index tells the cases apart, as in "projectLink_0".
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
