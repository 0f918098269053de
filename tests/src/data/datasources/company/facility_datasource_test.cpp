/*
 * Runs the facility data source against a scripted server and checks both directions of the
 * traffic: what a call sends, and which exception a bad reply turns into. Tables of cases drive
 * the parameterised tests, and each test scripts its reply before it awaits the call, because the
 * call needs an answer to finish. The requests recorded by the server are then compared with the
 * case. The last suite passes awkward ids through the calls and demands that each stays one path
 * segment or is refused.
 */
#include "data/datasources/company/facility_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using dstest::bodyKeys;
using dstest::decodedQuery;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// Holds just three fields, so the cases that answer with it also rely on the reader accepting a
// facility without the rest.
const Json kFacility { { "id", "F" }, { "company_id", "C" }, { "name", "Shop" } };
const Json kArea { { "id", "A" }, { "latitude", 1.5 }, { "longitude", 2.5 } };

class FacilityTest : public nettest::SharedClientTest {
protected:
    // Built on the fixture's client, so its requests land in the `server` that the tests script
    // and inspect.
    FacilityDataSource facilities { std::make_shared<ApiClient>(client, context) };
};

// None demands an empty body. Keys compares the key names in the body and leaves their values
// alone.
enum class SentBody { None, Keys };

// The defaults describe a request without query or body that is answered by a facility, which is
// why a row such as "delete" can stop after the path. The rows fill the fields by position, so a
// field added in the middle would shift them.
struct FacilityShapeCase {
    const char *name;
    testsupport::CaseCall<void(FacilityDataSource &)> call;
    QByteArray method;
    QString path;
    QString query = {};
    SentBody body = SentBody::None;
    // Compared as a vector, so the order of the keys counts as well as their names.
    std::vector<std::string> keys = {};
    // nlohmann turns a list of pairs that start with a string into an object, so this is an object
    // with the one key `data`.
    Json reply = Json { { "data", kFacility } };
};

class FacilityRequestShape : public FacilityTest,
                             public testing::WithParamInterface<FacilityShapeCase> { };

TEST_P(FacilityRequestShape, SendsMethodPathQueryAndBody)
{
    const FacilityShapeCase &c = GetParam();
    server.script(c.method, u"/api/v1"_s + c.path, ScriptedReply::json(200, c.reply));
    c.call(facilities);
    // ASSERT stops the test here, because first() below needs an element. Asking for exactly one
    // also catches a repeated or additional request.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    EXPECT_EQ(decodedQuery(request), c.query);
    if (c.body == SentBody::None)
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
    else
        EXPECT_EQ(bodyKeys(request), c.keys);
}

// All 14 keys are expected although the create and update rows fill in just the name: unset fields
// still travel.
const std::vector<std::string> kFacilityKeys { "name", "code", "address", "address_line_2", "city",
    "state", "zip_code", "country", "latitude", "longitude", "is_main", "is_active", "settings",
    "operating_hours" };

// Rows that need their own reply have to spell out query, body and keys as well, since the fields
// are positional. Calling getFacilities() without an argument must add no query, while false must
// give active=false.
INSTANTIATE_TEST_SUITE_P(Facilities, FacilityRequestShape,
    testing::Values(
        FacilityShapeCase { "listWithoutFilter", [](auto &f) { awaitTask(f.getFacilities()); },
            "GET", u"/facilities"_s, u""_s, SentBody::None, {}, { { "data", Json::array() } } },
        FacilityShapeCase { "listOfInactive", [](auto &f) { awaitTask(f.getFacilities(false)); },
            "GET", u"/facilities"_s, u"active=false"_s, SentBody::None, {},
            { { "data", Json::array() } } },
        FacilityShapeCase {
            "one", [](auto &f) { awaitTask(f.getFacility(u"F"_s)); }, "GET", u"/facilities/F"_s },
        FacilityShapeCase { "report", [](auto &f) { awaitTask(f.getConsolidatedReport()); }, "GET",
            u"/facilities/consolidated-report"_s, u""_s, SentBody::None, {},
            { { "data", { { "totals", Json::object() } } } } },
        FacilityShapeCase { "create",
            [](auto &f) { awaitTask(f.createFacility({ { .name = u"Shop"_s } })); }, "POST",
            u"/facilities"_s, u""_s, SentBody::Keys, kFacilityKeys },
        FacilityShapeCase { "updateWithTheSameKeys",
            [](auto &f) { awaitTask(f.updateFacility(u"F"_s, { { .name = u"Shop"_s } })); }, "PUT",
            u"/facilities/F"_s, u""_s, SentBody::Keys, kFacilityKeys },
        FacilityShapeCase { "delete", [](auto &f) { awaitTask(f.deleteFacility(u"F"_s)); },
            "DELETE", u"/facilities/F"_s },
        FacilityShapeCase { "toggleWithoutBody",
            [](auto &f) { awaitTask(f.toggleActiveFacility(u"F"_s)); }, "POST",
            u"/facilities/F/toggle-active"_s },
        FacilityShapeCase { "setMainWithoutBody",
            [](auto &f) { awaitTask(f.setMainFacility(u"F"_s)); }, "POST",
            u"/facilities/F/set-main"_s },
        FacilityShapeCase { "areas", [](auto &f) { awaitTask(f.getServiceAreas(u"F"_s)); }, "GET",
            u"/facilities/F/service-areas"_s, u""_s, SentBody::None, {},
            { { "data", Json::array({ kArea }) } } },
        FacilityShapeCase { "createAreaSendsTheFieldsAsGiven",
            [](auto &f) {
                // The given JSON must come out with these four keys in this order and nothing
                // added.
                awaitTask(f.createServiceArea(u"F"_s,
                    { { "latitude", 1 }, { "longitude", 2 }, { "type", "circle" },
                        { "color", "#fff" } }));
            },
            "POST", u"/facilities/F/service-areas"_s, u""_s, SentBody::Keys,
            { "latitude", "longitude", "type", "color" }, { { "data", kArea } } },
        FacilityShapeCase { "updateArea",
            [](auto &f) {
                // A single key stays a single key: an area update is not filled up to the full
                // set, unlike a facility update.
                awaitTask(f.updateServiceArea(u"F"_s, u"A"_s, { { "radius_miles", 5 } }));
            },
            "PUT", u"/facilities/F/service-areas/A"_s, u""_s, SentBody::Keys, { "radius_miles" },
            { { "data", kArea } } },
        FacilityShapeCase { "deleteArea",
            [](auto &f) { awaitTask(f.deleteServiceArea(u"F"_s, u"A"_s)); }, "DELETE",
            u"/facilities/F/service-areas/A"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Complements the key comparison, which ignores values: fields left unset must arrive as JSON
// null, not as empty text or an empty object.
TEST_F(FacilityTest, AnEmptyFormSendsNulls)
{
    // Answers 201 where the create row above answers 200, so both must count as success.
    server.script(
        "POST", u"/api/v1/facilities"_s, ScriptedReply::json(201, { { "data", kFacility } }));
    awaitTask(facilities.createFacility({ { .name = u"Shop"_s, .code = u""_s } }));
    const Json body = server.requests().first().json();
    EXPECT_TRUE(body["address"].is_null());
    EXPECT_TRUE(body["settings"].is_null());
    EXPECT_TRUE(body["operating_hours"].is_null());
}

struct FacilityFailureCase {
    const char *name;
    ScriptedReply reply;
    // Typed accepts any AppException, NotFound wants that exact subtype with its status, and
    // TypeFailure wants the JSON reader's own error.
    enum { Typed, NotFound, TypeFailure } expected;
};

class FacilityFailure : public FacilityTest,
                        public testing::WithParamInterface<FacilityFailureCase> { };

TEST_P(FacilityFailure, IsTypedOrPassesUnchanged)
{
    server.script("POST", u"/api/v1/facilities/F/toggle-active"_s, GetParam().reply);
    // Wrapped in a lambda so that the call runs inside whichever exception check the case selects.
    const auto call = [&] { awaitTask(facilities.toggleActiveFacility(u"F"_s)); };
    switch (GetParam().expected) {
    case FacilityFailureCase::Typed:
        EXPECT_THROW(call(), AppException);
        break;
    case FacilityFailureCase::NotFound:
        // EXPECT_THROW would not give access to the exception, and the status has to be read from
        // it.
        try {
            call();
            FAIL() << "no failure";
        } catch (const NotFoundException &failure) {
            // The reply itself carried 200, so the 404 is supplied on the client side for a
            // facility that is not there.
            EXPECT_EQ(failure.statusCode(), 404);
        }
        break;
    case FacilityFailureCase::TypeFailure:
        EXPECT_THROW(call(), JsonTypeError);
        break;
    }
}

// Null `data` and no `data` both mean not found, while a text under `data` or a list as the whole
// body is a type error.
INSTANTIATE_TEST_SUITE_P(Replies, FacilityFailure,
    testing::Values(
        FacilityFailureCase { "lostConnection", ScriptedReply::drop(), FacilityFailureCase::Typed },
        FacilityFailureCase {
            "conflict", ScriptedReply::json(409, Json::object()), FacilityFailureCase::Typed },
        FacilityFailureCase { "nullData", ScriptedReply::json(200, { { "data", nullptr } }),
            FacilityFailureCase::NotFound },
        FacilityFailureCase {
            "noData", ScriptedReply::json(200, Json::object()), FacilityFailureCase::NotFound },
        FacilityFailureCase { "dataAText", ScriptedReply::json(200, { { "data", "F" } }),
            FacilityFailureCase::TypeFailure },
        FacilityFailureCase { "bodyAList", ScriptedReply::json(200, Json::array()),
            FacilityFailureCase::TypeFailure }),
    [](const auto &info) { return std::string(info.param.name); });

class FacilityHostileSegment : public FacilityTest, public testing::WithParamInterface<QString> { };

TEST_P(FacilityHostileSegment, IsEncodedOrRefusedBeforeAnyRequest)
{
    const QString value = GetParam();
    // Each call is paired with the path it may reach, where {} marks the place of the value. The
    // area update puts the value in the second place and the area deletion in the first, so both
    // positions of the nested path are covered.
    const std::vector<std::pair<std::function<void()>, QString>> operations {
        { [&] { awaitTask(facilities.getFacility(value)); }, u"/facilities/{}"_s },
        { [&] { awaitTask(facilities.updateFacility(value, {})); }, u"/facilities/{}"_s },
        { [&] { awaitTask(facilities.deleteFacility(value)); }, u"/facilities/{}"_s },
        { [&] { awaitTask(facilities.toggleActiveFacility(value)); },
            u"/facilities/{}/toggle-active"_s },
        { [&] { awaitTask(facilities.setMainFacility(value)); }, u"/facilities/{}/set-main"_s },
        { [&] { awaitTask(facilities.getServiceAreas(value)); },
            u"/facilities/{}/service-areas"_s },
        { [&] { awaitTask(facilities.createServiceArea(value, Json::object())); },
            u"/facilities/{}/service-areas"_s },
        { [&] { awaitTask(facilities.updateServiceArea(u"F"_s, value, Json::object())); },
            u"/facilities/F/service-areas/{}"_s },
        { [&] { awaitTask(facilities.deleteServiceArea(value, u"A"_s)); },
            u"/facilities/{}/service-areas/A"_s },
    };
    // An empty object has no `data`, so a call that gets through may still fail on its reply; the
    // address is what matters here.
    dstest::answerEverything(server, Json::object());
    for (const auto &[call, pattern] : operations) {
        // Names the operation in a failure message, since all of them share one test.
        SCOPED_TRACE(pattern.toStdString());
        // Without this, a request left by the previous operation would be counted for the current
        // one.
        server.clearRequests();
        dstest::expectOneSegmentOrRefused(server, pattern, value, call);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, FacilityHostileSegment, testing::ValuesIn(dstest::hostilePathValues()));

} // namespace
