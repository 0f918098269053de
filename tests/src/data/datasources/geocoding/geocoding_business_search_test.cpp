/*
 * Checks how a business name becomes a search request and how the reply becomes a list of
 * candidates. A name under two characters gives an empty list and no request; otherwise the name
 * goes out in the query, and failures are thrown to the caller. Each test scripts the endpoint,
 * then calls the shared helper, which waits for the task to end.
 */
#include "data/datasources/geocoding/geocoding_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

class BusinessSearchTest : public nettest::SharedClientTest {
protected:
    QList<BusinessCandidate> search(const QString &name)
    {
        return awaitTask(source.searchBusiness(name));
    }

    GeocodingDataSource source { std::make_shared<ApiClient>(client, context) };
};

TEST_F(BusinessSearchTest, ANameShorterThanTwoCharactersSendsNothing)
{
    // Scripted although nothing should arrive yet: a request made by mistake would return one
    // candidate and fail the checks below.
    server.script("GET", u"/api/v1/geocoding/business-search"_s,
        ScriptedReply::json(
            200, Json { { "candidates", Json::array({ { { "place_id", "x" } } }) } }));
    EXPECT_TRUE(search(u"A"_s).isEmpty());
    EXPECT_TRUE(search(QString()).isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());

    dstest::CapturedMessages log;
    // A space and a letter make two characters, enough to pass the length check, and the space
    // reaches the query as typed.
    EXPECT_EQ(search(u" A"_s).size(), 1) << "the name is not trimmed here";
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().query.queryItemValue(u"name"_s), u" A"_s);
#ifndef NDEBUG
    // Two spaces follow the colon, one from the log format and one from the name.
    EXPECT_TRUE(log.all().contains(u"🔍 Business search request: {name:  A}"_s))
        << log.all().toStdString();
#endif
}

struct CandidatesCase {
    const char *name;
    const char *body;
    std::optional<qsizetype> count; // none: a read failure
};

class BusinessSearchReply : public BusinessSearchTest,
                            public testing::WithParamInterface<CandidatesCase> { };

TEST_P(BusinessSearchReply, ReadsTheCandidatesOfDataOrOfTheBody)
{
    server.script("GET", u"/api/v1/geocoding/business-search"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    if (!GetParam().count) {
        EXPECT_THROW(search(u"Acme"_s), JsonReadError);
        return;
    }
    EXPECT_EQ(search(u"Acme"_s).size(), *GetParam().count);
}

// data is searched when present and not null, otherwise the body itself. A missing or null
// candidate list means 0, and an empty object still counts, hence 2 in the first row. A wrong type
// fails the whole read: 3.5 is not rounded to fit a count.
INSTANTIATE_TEST_SUITE_P(Shapes, BusinessSearchReply,
    testing::Values(
        CandidatesCase { "insideData", R"({"data":{"candidates":[{"place_id":"a"},{}]}})", 2 },
        CandidatesCase { "besideNoData", R"({"candidates":[{"place_id":"a"}]})", 1 },
        CandidatesCase { "nullData", R"({"data":null,"candidates":[{"place_id":"a"}]})", 1 },
        CandidatesCase { "noCandidates", R"({"data":{}})", 0 },
        CandidatesCase { "nullCandidates", R"({"candidates":null})", 0 },
        CandidatesCase { "dataAList", R"({"data":[]})", std::nullopt },
        CandidatesCase { "candidateNotObject", R"({"candidates":["a"]})", std::nullopt },
        CandidatesCase {
            "ratingsTotalAReal", R"({"candidates":[{"user_ratings_total":3.5}]})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BusinessSearchTest, TransportFailuresBecomeTypedFailures)
{
    server.script("GET", u"/api/v1/geocoding/business-search"_s,
        ScriptedReply::json(429, Json { { "message", "Slow down" } }));
    try {
        search(u"Acme"_s);
        // Reached only if nothing was thrown; without it a search that swallows the 429 would
        // pass.
        ADD_FAILURE() << "no failure";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 429);
    }
}

} // namespace
