/*
 * Drives InstallSignOffRepository through its datasource and an HTTP client against a scripted
 * server, checking both the request that goes out and how the reply is read. One table-driven
 * suite pins the method, path, query and body of the repository's operations, and another maps
 * replies to the activity lookup onto a value, an empty result or an exception. The remaining
 * tests cover the project list, failures of the changing calls and ids placed in paths. A reply
 * has to be scripted before the call that consumes it.
 */
#include "data/repositories/projects/install_sign_off_repository.h"

#include "core/utils/json/json_failures.h"
#include "data/datasources/projects/install_sign_off_datasource.h"
#include "data/models/projects/install_sign_off.h"

#include "../../../core/network/network_fixture.h"
#include "../../datasources/datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace installsignoffrepositorytest {

// Shared reply payload; the lookup test recognises it by its id, s1.
const Json kSignOff = Json::parse(R"({"id":"s1","title":"Install","body_html":"<p>Done</p>"})");

class InstallSignOffTest : public nettest::SharedClientTest {
protected:
    // Members are initialised before this body runs, so the recorder already exists, and the
    // repository uses the same client and its requests pass the interceptor.
    InstallSignOffTest() { client->addInterceptor(recorder); }

    // Adds the /api/v1 prefix, so the cases name paths without it.
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }

    // Shared because the client receives it as an interceptor while the test still reads it
    // afterwards.
    std::shared_ptr<dstest::SentUriRecorder> recorder = std::make_shared<dstest::SentUriRecorder>();
    InstallSignOffRepository repository { std::make_shared<InstallSignOffDatasource>(client) };
};

struct RequestShape {
    const char *name;
    // Operations return different result types; dstest::discard brings them to one Task<> so they
    // fit a single table.
    testsupport::CaseCall<QCoro::Task<>(InstallSignOffRepository &)> call;
    QByteArray method;
    QString path;
    // Compared in decoded form, so the project id "p 1&x" appears literally; an empty string means
    // no query is expected.
    const char *query;
    const char *body; // nullptr: no body at all
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RequestShape. Failures then show the case name.
void PrintTo(const RequestShape &value, std::ostream *out)
{
    *out << value.name;
}

class InstallSignOffRequest : public InstallSignOffTest,
                              public testing::WithParamInterface<RequestShape> { };

TEST_P(InstallSignOffRequest, HasItsMethodPathQueryAndBody)
{
    const RequestShape &c = GetParam();
    // The project list and create share a path, so the method is needed to tell them apart: GET
    // /install-sign-offs gets an array, while POST to it gets a single sign-off. The wrong shape
    // would make the call throw before the request is checked.
    answer(c.method, c.path, 200,
        { { "data",
            c.method == "GET" && c.path == u"/install-sign-offs"_s ? Json::array() : kSignOff } });
    awaitTask(c.call(repository));
    // Fatal on mismatch, because first() below needs a non-empty list.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    EXPECT_EQ(dstest::decodedQuery(request), QString::fromUtf8(c.query));
    if (c.body) {
        // Parsing and dumping the expected text drops the line breaks of the raw literals, leaving
        // only content and key order to compare.
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump()); // keys in order
    } else {
        EXPECT_TRUE(request.body.isEmpty());
    }
}

// Satisfaction follows the acceptance type: "accepted" gives true, "rejected" gives false. The
// reason is passed through unchanged, so an empty string and nullopt stay distinct inputs.
InstallSignature signature(const QString &acceptance, std::optional<QString> reason)
{
    return { .acceptanceType = acceptance,
        .name = u"Ann Lee"_s,
        .rejectionReason = std::move(reason),
        .satisfactionConfirmed = acceptance == u"accepted"_s,
        .signature = u"M 1 1 L 2 2"_s };
}

INSTANTIATE_TEST_SUITE_P(Operations, InstallSignOffRequest,
    testing::Values(RequestShape { "ofActivity",
                        [](auto &r) { return dstest::discard(r.getForActivity(u"a1"_s)); }, "GET",
                        u"/activities/a1/install-sign-off"_s, "", nullptr },
        RequestShape { "create", [](auto &r) { return dstest::discard(r.create(u"a1"_s)); }, "POST",
            u"/install-sign-offs"_s, "", R"({"scheduled_activity_id":"a1"})" },
        RequestShape { "acceptedWithEmptyReasonSendsNoReason",
            [](auto &r) {
                // The optional holds an empty string here, yet the expected body has no
                // rejection_reason key, exactly as in the nullopt case below.
                return dstest::discard(r.sign(u"s1"_s, signature(u"accepted"_s, u""_s)));
            },
            "POST", u"/install-sign-offs/s1/sign"_s, "",
            R"({"acceptance_type":"accepted","name":"Ann Lee","signature":"M 1 1 L 2 2",
                "satisfaction_confirmed":true})" },
        RequestShape { "acceptedWithoutReason",
            [](auto &r) {
                return dstest::discard(r.sign(u"s1"_s, signature(u"accepted"_s, std::nullopt)));
            },
            "POST", u"/install-sign-offs/s1/sign"_s, "",
            R"({"acceptance_type":"accepted","name":"Ann Lee","signature":"M 1 1 L 2 2",
                "satisfaction_confirmed":true})" },
        RequestShape { "rejectedWithReason",
            [](auto &r) {
                return dstest::discard(
                    r.sign(u"s1"_s, signature(u"rejected"_s, u"Scratched door"_s)));
            },
            "POST", u"/install-sign-offs/s1/sign"_s, "",
            R"({"acceptance_type":"rejected","name":"Ann Lee","signature":"M 1 1 L 2 2",
                "satisfaction_confirmed":false,"rejection_reason":"Scratched door"})" },
        RequestShape { "ofProjectFirstPage",
            [](auto &r) { return dstest::discard(r.listByProject(u"p 1&x"_s)); }, "GET",
            u"/install-sign-offs"_s, "project_id=p 1&x&per_page=50", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// None is a normal empty result; the two failures differ in whether the reply's JSON had the wrong
// type or the HTTP call itself failed.
enum class Outcome { None, SignOff, TypeFailure, TransportFailure };

struct ActivityReply {
    const char *name;
    int status;
    Json body;
    Outcome outcome;
};

void PrintTo(const ActivityReply &value, std::ostream *out)
{
    *out << value.name;
}

class SignOffOfActivity : public InstallSignOffTest,
                          public testing::WithParamInterface<ActivityReply> { };

TEST_P(SignOffOfActivity, IsNoneOnlyWhenTheActivityHasNone)
{
    const ActivityReply &c = GetParam();
    answer("GET", u"/activities/a1/install-sign-off"_s, c.status, c.body);
    switch (c.outcome) {
    case Outcome::None:
        EXPECT_EQ(awaitTask(repository.getForActivity(u"a1"_s)), std::nullopt);
        break;
    case Outcome::SignOff:
        // value() throws on an empty optional, so a missing sign-off fails the case.
        EXPECT_EQ(awaitTask(repository.getForActivity(u"a1"_s)).value().id, u"s1"_s);
        break;
    case Outcome::TypeFailure:
        EXPECT_THROW(awaitTask(repository.getForActivity(u"a1"_s)), JsonTypeError);
        break;
    case Outcome::TransportFailure:
        // A try block instead of EXPECT_THROW, since the status inside the caught failure is
        // checked too.
        try {
            awaitTask(repository.getForActivity(u"a1"_s));
            // Reached only if the call returns normally; without it an error reply read as a
            // success would pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const http::Failure &failure) { // the client's own, not mapped
            // Guards the dereference on the next line.
            ASSERT_TRUE(failure.response());
            EXPECT_EQ(failure.response()->statusCode, c.status);
        }
        break;
    }
}

// Of the error statuses here, only 404 means "no sign-off"; 403 and 500 must surface. A null or
// absent data field also means none, but a list, either as data or as the whole body, is a type
// error.
INSTANTIATE_TEST_SUITE_P(Replies, SignOffOfActivity,
    testing::Values(ActivityReply { "signOff", 200, { { "data", kSignOff } }, Outcome::SignOff },
        ActivityReply { "dataNull", 200, { { "data", nullptr } }, Outcome::None },
        ActivityReply { "dataAbsent", 200, Json::object(), Outcome::None },
        ActivityReply { "notFound", 404, { { "message", "No sign-off" } }, Outcome::None },
        ActivityReply { "forbidden", 403, { { "message", "No" } }, Outcome::TransportFailure },
        ActivityReply { "serverError", 500, Json::object(), Outcome::TransportFailure },
        ActivityReply { "dataAList", 200, { { "data", Json::array() } }, Outcome::TypeFailure },
        ActivityReply { "bodyAList", 200, Json::array(), Outcome::TypeFailure }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InstallSignOffTest, ProjectListReadsDataAsAList)
{
    // Scripted replies answer in turn.
    answer("GET", u"/install-sign-offs"_s, 200, Json::object());
    // The inner braces become a JSON array, because nlohmann builds an object only from pairs that
    // start with a string.
    answer("GET", u"/install-sign-offs"_s, 200, { { "data", { kSignOff, kSignOff } } });
    answer("GET", u"/install-sign-offs"_s, 200, { { "data", kSignOff } });
    // A body without data reads as an empty list here, whereas create throws on the same body.
    EXPECT_TRUE(awaitTask(repository.listByProject(u"p1"_s)).isEmpty());
    EXPECT_EQ(awaitTask(repository.listByProject(u"p1"_s)).size(), 2);
    EXPECT_THROW(awaitTask(repository.listByProject(u"p1"_s)), JsonTypeError);
}

TEST_F(InstallSignOffTest, ChangesReadARequiredSignOffAndPassFailuresOn)
{
    // The status is a success, so the exception comes from the absent data field alone;
    // getForActivity would return nullopt for this body.
    answer("POST", u"/install-sign-offs"_s, 201, Json::object());
    EXPECT_THROW(awaitTask(repository.create(u"a1"_s)), JsonMissingError);
    answer("POST", u"/install-sign-offs/s1/sign"_s, 422, { { "message", "Signature required" } });
    EXPECT_THROW(
        awaitTask(repository.sign(u"s1"_s, signature(u"accepted"_s, std::nullopt))), http::Failure);
}

TEST_F(InstallSignOffTest, HostilePathValuesStayInTheirSegment)
{
    // The path changes with each probed value, so replies cannot be scripted per path.
    dstest::answerEverything(server, { { "data", kSignOff } });
    using Probe = dstest::PathProbe<InstallSignOffRepository>;
    // Only operations that put the caller's id into the path belong here; create sends it in the
    // body and listByProject in the query.
    const std::vector<Probe> probes {
        { "ofActivity",
            [](InstallSignOffRepository &r, QString v) {
                return dstest::discard(r.getForActivity(v));
            } },
        { "sign",
            [](InstallSignOffRepository &r, QString v) {
                return dstest::discard(r.sign(v, signature(u"accepted"_s, std::nullopt)));
            } },
    };
    dstest::expectHostileValuesStayInTheirSegment(repository, *recorder, probes);
}

} // namespace installsignoffrepositorytest
