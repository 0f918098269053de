/*
 * Checks TaxRateDatasource against a scripted server, from the request it builds to the value or
 * exception its caller receives. A shared fixture scripts replies through answer(), and tables of
 * cases then cover request shapes, the reading of rates and the reading of state base offers. The
 * script must be in place before the call is awaited. A last test puts unusual values into the
 * path arguments and judges the URIs noted by a recorder attached to the client.
 */
#include "data/datasources/billing/tax_rate_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/models/billing/tax_rate.h"

#include "../../../core/network/network_fixture.h"
#include "../../datasources/datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace taxratedatasourcetest {

// Serves as the rate in list, create and update replies. It has neither state nor description, so
// reading it also shows that a rate may come without them.
const Json kRate = Json::parse(R"({"id":"t1","company_id":"c1","name":"City","tax_percentage":8.875,
    "is_active":true})");

class TaxRateDatasourceTest : public nettest::SharedClientTest {
protected:
    // Member initialisers run before the constructor body, so the recorder already exists when it
    // is added.
    TaxRateDatasourceTest() { client->addInterceptor(recorder); }

    // Adds the /api/v1 prefix, so the paths in the tables are written without it.
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }

    // Shared with the client; the fixture keeps its own handle to read the recorded URIs after the
    // calls.
    std::shared_ptr<dstest::SentUriRecorder> recorder = std::make_shared<dstest::SentUriRecorder>();
    // Uses the same client the recorder was added to, which is what makes its requests visible
    // there.
    TaxRateDatasource datasource { std::make_shared<ApiClient>(client, context) };
};

struct RequestShape {
    const char *name;
    // Returns the task for the test to await. Operations that yield a value go through
    // dstest::discard to fit this type, while deleteTaxRate already does.
    testsupport::CaseCall<QCoro::Task<>(TaxRateDatasource &)> call;
    QByteArray method;
    QString path;
    const char *body; // nullptr: no body at all
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as a dump of bytes.
void PrintTo(const RequestShape &value, std::ostream *out)
{
    *out << value.name;
}

class TaxRateRequest : public TaxRateDatasourceTest,
                       public testing::WithParamInterface<RequestShape> { };

TEST_P(TaxRateRequest, HasItsMethodPathAndBody)
{
    const RequestShape &c = GetParam();
    // Each operation needs a reply it can read, or the await would throw before the request is
    // examined. Writes are answered with a rate.
    Json data = kRate;
    // The suffix tells the two reads apart: /companies/c1/tax-rates gets an empty list, while
    // /companies/c1/tax-rates-state-base does not end that way and gets null, which reads as no
    // offer.
    if (c.method == "GET")
        data = c.path.endsWith(u"/tax-rates"_s) ? Json::array() : Json(nullptr);
    answer(c.method, c.path, 200, { { "data", data } });
    awaitTask(c.call(datasource));
    // Must stop the test when nothing was sent, because first() needs an element.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    // The identifiers travel in the path alone.
    EXPECT_TRUE(request.query.isEmpty());
    if (c.body) {
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump()); // keys in order
    } else {
        EXPECT_TRUE(request.body.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, TaxRateRequest,
    testing::Values(
        RequestShape { "list", [](auto &r) { return dstest::discard(r.getTaxRates(u"c1"_s)); },
            "GET", u"/companies/c1/tax-rates"_s, nullptr },
        RequestShape { "createWithoutStateSendsNullAndNoDescription",
            [](auto &r) {
                // Creating treats its unset fields differently: state is sent as null, description
                // is left out, and is_active is sent as true.
                return dstest::discard(
                    r.createTaxRate(u"c1"_s, { .name = u"City"_s, .taxPercentage = 8.875 }));
            },
            "POST", u"/companies/c1/tax-rates"_s,
            R"({"name":"City","tax_percentage":8.875,"state":null,"is_active":true})" },
        RequestShape { "createEverything",
            [](auto &r) {
                // A description that is set but empty is still sent, unlike an unset one. The
                // percentage is a floating-point value, so 4 is dumped as 4.0 and the expected
                // text has to say 4.0 too.
                return dstest::discard(r.createTaxRate(u"c1"_s,
                    { .name = u"City"_s,
                        .taxPercentage = 4,
                        .state = u"NY"_s,
                        .description = u""_s,
                        .isActive = false }));
            },
            "POST", u"/companies/c1/tax-rates"_s,
            R"({"name":"City","tax_percentage":4.0,"state":"NY","description":"",
                "is_active":false})" },
        RequestShape { "updateOnlyTheActiveFlag",
            [](auto &r) {
                // An update carries only the fields that were set, so an unset state is absent
                // here instead of null as in a create. With nothing set the body is still an
                // object, "{}".
                return dstest::discard(r.updateTaxRate(u"c1"_s, u"t1"_s, { .isActive = false }));
            },
            "PUT", u"/companies/c1/tax-rates/t1"_s, R"({"is_active":false})" },
        RequestShape { "updateClearingTheState",
            [](auto &r) {
                // An unset state already means leave it alone, so removing it takes a separate
                // flag, which becomes an explicit null.
                return dstest::discard(r.updateTaxRate(u"c1"_s, u"t1"_s, { .clearState = true }));
            },
            "PUT", u"/companies/c1/tax-rates/t1"_s, R"({"state":null})" },
        RequestShape { "updateAGivenStateWinsOverClearing",
            [](auto &r) {
                // With both given, the new value is sent and the flag has no effect.
                return dstest::discard(
                    r.updateTaxRate(u"c1"_s, u"t1"_s, { .state = u"CA"_s, .clearState = true }));
            },
            "PUT", u"/companies/c1/tax-rates/t1"_s, R"({"state":"CA"})" },
        RequestShape { "updateNothingSendsAnEmptyObject",
            [](auto &r) { return dstest::discard(r.updateTaxRate(u"c1"_s, u"t1"_s, {})); }, "PUT",
            u"/companies/c1/tax-rates/t1"_s, "{}" },
        RequestShape { "updateEverythingInOrder",
            [](auto &r) {
                // Designated initialisers must follow the order in which the struct declares its
                // fields, and there isActive comes first. The body has its own order with
                // is_active last, so the two must not be confused when a field is added.
                return dstest::discard(r.updateTaxRate(u"c1"_s, u"t1"_s,
                    { .isActive = true,
                        .name = u"State"_s,
                        .taxPercentage = 6.5,
                        .state = u"TX"_s,
                        .description = u"Base"_s }));
            },
            "PUT", u"/companies/c1/tax-rates/t1"_s,
            R"({"name":"State","tax_percentage":6.5,"state":"TX","description":"Base",
                "is_active":true})" },
        RequestShape { "delete", [](auto &r) { return r.deleteTaxRate(u"c1"_s, u"t1"_s); },
            "DELETE", u"/companies/c1/tax-rates/t1"_s, nullptr },
        RequestShape { "stateBaseOffer",
            [](auto &r) { return dstest::discard(r.getStateBaseOffer(u"c1"_s)); }, "GET",
            u"/companies/c1/tax-rates-state-base"_s, nullptr },
        RequestShape { "applyStateBaseWithoutBody",
            [](auto &r) { return dstest::discard(r.applyStateBase(u"c1"_s)); }, "POST",
            u"/companies/c1/tax-rates-state-base"_s, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// How a reply reads: the number of rates, or the failure that reaches the caller unchanged.
enum class Outcome { Read, TypeFailure, MissingFailure, TransportFailure };

struct ReplyCase {
    const char *name;
    // Reduces the outcome to a number, which lets list, create and apply calls share one table
    // although they return different types.
    testsupport::CaseCall<QCoro::Task<qsizetype>(TaxRateDatasource &)> call;
    QByteArray method;
    QString path;
    int status;
    Json body;
    Outcome outcome;
    // Compared only for Outcome::Read; rows that expect a failure leave it at zero.
    qsizetype count = 0;
};

void PrintTo(const ReplyCase &value, std::ostream *out)
{
    *out << value.name;
}

QCoro::Task<qsizetype> countRates(TaxRateDatasource &datasource)
{
    const QList<TaxRate> rates = co_await datasource.getTaxRates(u"c1"_s);
    co_return rates.size();
}

// The rows using this all expect an exception, so the 1 would be returned only if the reply were
// accepted against expectation.
QCoro::Task<qsizetype> countCreated(TaxRateDatasource &datasource)
{
    co_await datasource.createTaxRate(u"c1"_s, { .name = u"City"_s });
    co_return 1;
}

// Like countCreated, it is used for a failing reply, and reaching the return means nothing was
// thrown.
QCoro::Task<qsizetype> countApplied(TaxRateDatasource &datasource)
{
    co_await datasource.applyStateBase(u"c1"_s);
    co_return 1;
}

class TaxRateReply : public TaxRateDatasourceTest,
                     public testing::WithParamInterface<ReplyCase> { };

TEST_P(TaxRateReply, ReadsOrFailsUnchanged)
{
    const ReplyCase &c = GetParam();
    answer(c.method, c.path, c.status, c.body);
    // Each branch awaits the call once. The JSON outcomes are kept apart because a value of the
    // wrong shape and a value that is not there raise different exception types.
    switch (c.outcome) {
    case Outcome::Read:
        EXPECT_EQ(awaitTask(c.call(datasource)), c.count);
        break;
    case Outcome::TypeFailure:
        EXPECT_THROW(awaitTask(c.call(datasource)), JsonTypeError);
        break;
    case Outcome::MissingFailure:
        EXPECT_THROW(awaitTask(c.call(datasource)), JsonMissingError);
        break;
    case Outcome::TransportFailure:
        // An error status reaches the caller as the transport's own failure, not turned into a
        // JSON failure or an empty result.
        EXPECT_THROW(awaitTask(c.call(datasource)), http::Failure);
        break;
    }
}

const QString kList = u"/companies/c1/tax-rates"_s;
const QString kStateBase = u"/companies/c1/tax-rates-state-base"_s;

// A list tolerates data that is absent or null and reads it as zero rates, but an object in its
// place, an element that is no object or a bare array as the body is a type failure. Creating and
// applying are stricter: without data there is no rate to return, so the same absence is a missing
// failure.
INSTANTIATE_TEST_SUITE_P(Replies, TaxRateReply,
    testing::Values(ReplyCase { "listInReplyOrder", countRates, "GET", kList, 200,
                        { { "data", { kRate, kRate } } }, Outcome::Read, 2 },
        ReplyCase {
            "listAbsentIsEmpty", countRates, "GET", kList, 200, Json::object(), Outcome::Read, 0 },
        ReplyCase { "listNullIsEmpty", countRates, "GET", kList, 200, { { "data", nullptr } },
            Outcome::Read, 0 },
        ReplyCase { "listThatIsAnObject", countRates, "GET", kList, 200, { { "data", kRate } },
            Outcome::TypeFailure },
        ReplyCase { "listElementNotAnObject", countRates, "GET", kList, 200, { { "data", { 1 } } },
            Outcome::TypeFailure },
        ReplyCase { "listBodyNotAnObject", countRates, "GET", kList, 200, Json::array(),
            Outcome::TypeFailure },
        ReplyCase { "listServerError", countRates, "GET", kList, 500, { { "message", "down" } },
            Outcome::TransportFailure },
        ReplyCase { "createdWithoutData", countCreated, "POST", kList, 201, Json::object(),
            Outcome::MissingFailure },
        ReplyCase { "createdDataAList", countCreated, "POST", kList, 201,
            { { "data", Json::array() } }, Outcome::TypeFailure },
        ReplyCase { "createRefused", countCreated, "POST", kList, 422,
            { { "message", "Name taken" } }, Outcome::TransportFailure },
        ReplyCase { "appliedWithoutData", countApplied, "POST", kStateBase, 200,
            { { "data", nullptr } }, Outcome::MissingFailure }),
    [](const auto &info) { return std::string(info.param.name); });

struct OfferCase {
    const char *name;
    Json reply;
    // Without a failure, nullopt here means that no offer is expected; when failure is set this
    // field is not looked at.
    std::optional<StateBaseOffer> expected;
    // Decides which half of the test runs.
    std::optional<JsonFailureKind> failure;
};

void PrintTo(const OfferCase &value, std::ostream *out)
{
    *out << value.name;
}

class StateBaseOfferReply : public TaxRateDatasourceTest,
                            public testing::WithParamInterface<OfferCase> { };

TEST_P(StateBaseOfferReply, IsNoneAnOfferOrAFailure)
{
    const OfferCase &c = GetParam();
    answer("GET", kStateBase, 200, c.reply);
    if (c.failure) {
        // A try block instead of EXPECT_THROW, because the kind has to be read from the caught
        // exception.
        try {
            awaitTask(datasource.getStateBaseOffer(u"c1"_s));
            // Reached only when the read succeeded, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "read without failing";
        } catch (const JsonReadError &failure) {
            EXPECT_EQ(failure.kind(), *c.failure);
        }
        // Keeps a failing case from going on to the second read below.
        return;
    }
    // Compares the optional as a whole, so one line covers both no offer and an offer with its
    // fields.
    EXPECT_EQ(awaitTask(datasource.getStateBaseOffer(u"c1"_s)), c.expected);
}

// Absent, null and an empty list all read as no offer. In a real offer the company comes from the
// argument, c1, since the reply does not name one, and a missing tax_rate_id becomes nullopt. The
// state code is required even though the expected offer holds only the state's name. A whole
// number is accepted, 4 giving 4.0, but "6.25" as text is a type failure.
INSTANTIATE_TEST_SUITE_P(Replies, StateBaseOfferReply,
    testing::Values(OfferCase { "absent", Json::object(), std::nullopt, std::nullopt },
        OfferCase { "null", { { "data", nullptr } }, std::nullopt, std::nullopt },
        OfferCase { "list", { { "data", Json::array() } }, std::nullopt, std::nullopt },
        OfferCase { "offerCarriesTheRequestsCompany",
            Json::parse(R"({"data":{"state":"NY","state_name":"New York",
                "tax_percentage":4,"tax_rate_id":"t9"}})"),
            StateBaseOffer { u"c1"_s, u"New York"_s, 4.0, u"t9"_s }, std::nullopt },
        OfferCase { "offerNotYetApplied", Json::parse(R"({"data":{"state":"TX","state_name":"Texas",
                "tax_percentage":6.25}})"),
            StateBaseOffer { u"c1"_s, u"Texas"_s, 6.25, std::nullopt }, std::nullopt },
        OfferCase { "withoutState",
            Json::parse(R"({"data":{"state_name":"Texas","tax_percentage":6.25}})"), std::nullopt,
            JsonFailureKind::Missing },
        OfferCase { "withoutStateName",
            Json::parse(R"({"data":{"state":"TX","tax_percentage":6.25}})"), std::nullopt,
            JsonFailureKind::Missing },
        OfferCase { "withoutPercentage",
            Json::parse(R"({"data":{"state":"TX","state_name":"Texas"}})"), std::nullopt,
            JsonFailureKind::Missing },
        OfferCase { "percentageAsText", Json::parse(R"({"data":{"state":"TX","state_name":"Texas",
                "tax_percentage":"6.25"}})"),
            std::nullopt, JsonFailureKind::Type }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TaxRateDatasourceTest, HostilePathValuesStayInTheirSegment)
{
    // One rate object answers every request. It is not the shape that the list or offer reads
    // want, but here the path that was sent matters and not the value read.
    dstest::answerEverything(server, { { "data", kRate } });
    using Probe = dstest::PathProbe<TaxRateDatasource>;
    // Each probe varies a single path argument. Update and delete take two identifiers and so have
    // two probes each, with the other held at a plain value, and the probe's name tells which
    // argument went wrong. A new method with an identifier in its path needs its own entry.
    const std::vector<Probe> probes {
        { "listCompany",
            [](TaxRateDatasource &r, QString v) { return dstest::discard(r.getTaxRates(v)); } },
        { "createCompany",
            [](TaxRateDatasource &r, QString v) {
                return dstest::discard(r.createTaxRate(v, {}));
            } },
        { "updateCompany",
            [](TaxRateDatasource &r, QString v) {
                return dstest::discard(r.updateTaxRate(v, u"t1"_s, {}));
            } },
        { "updateRate",
            [](TaxRateDatasource &r, QString v) {
                return dstest::discard(r.updateTaxRate(u"c1"_s, v, {}));
            } },
        { "deleteCompany",
            [](TaxRateDatasource &r, QString v) { return r.deleteTaxRate(v, u"t1"_s); } },
        { "deleteRate",
            [](TaxRateDatasource &r, QString v) { return r.deleteTaxRate(u"c1"_s, v); } },
        { "offerCompany",
            [](TaxRateDatasource &r, QString v) {
                return dstest::discard(r.getStateBaseOffer(v));
            } },
        { "applyCompany",
            [](TaxRateDatasource &r, QString v) { return dstest::discard(r.applyStateBase(v)); } },
    };
    // Takes the recorder so that the paths are judged from the URIs the client sent.
    dstest::expectHostileValuesStayInTheirSegment(datasource, *recorder, probes);
}

} // namespace taxratedatasourcetest
