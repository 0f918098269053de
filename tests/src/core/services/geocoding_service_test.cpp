/*
 * Checks the geocoder: which queries it makes from an address, what it sends, what it remembers,
 * and how it spaces and times out its requests. The fixture joins the service to a scripted server
 * and a manual clock, so pacing and time-outs move only when a test advances the clock. Network
 * replies still arrive in real time through the event loop. A test must therefore wait for a
 * request to reach the server before moving the clock past a limit.
 */
#include "core/services/geocoding_service.h"

#include "core/utils/time/app_clock.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace geocodingservicetest {

using testsupport::ScriptedReply;

struct QueryCase {
    const char *name;
    const char *address;
    QStringList queries;
    // One code for each query, in the same order; an empty string means no country was recognised.
    QStringList countries;
};

class GeocodingQueries : public testing::TestWithParam<QueryCase> { };

TEST_P(GeocodingQueries, VariantsAndTheirCountries)
{
    const QueryCase &c = GetParam();
    const QStringList queries
        = GeocodingService::buildGeocodingQueries(QString::fromUtf8(c.address));
    EXPECT_EQ(queries, c.queries);
    QStringList countries;
    // The country is found from each variant by itself, so a hint removed with the postcode no
    // longer counts.
    for (const QString &query : queries)
        countries.append(GeocodingService::detectCountryCode(query));
    EXPECT_EQ(countries, c.countries);
}

// The Brazilian address is tried whole, then without its postcode, then without the house number
// too; "Rua" alone still marks the later variants as "br". Eight digits without a hyphen are
// dropped as a postcode but give no country, and neither does "R.". "Ruanda" shows that a street
// word counts only as a whole word.
INSTANTIATE_TEST_SUITE_P(Addresses, GeocodingQueries,
    testing::Values(
        QueryCase { "brazilianWithCep", "Rua A, 123, Centro, 01234-567",
            { u"Rua A, 123, Centro, 01234-567"_s, u"Rua A, 123, Centro"_s, u"Rua A, Centro"_s },
            { u"br"_s, u"br"_s, u"br"_s } },
        QueryCase { "usZipAndStreetWord", "123 Main St, Springfield, IL 62701",
            { u"123 Main St, Springfield, IL 62701"_s }, { u"us"_s } },
        QueryCase { "noCountryHint", "10 Downing Street, London",
            { u"10 Downing Street, London"_s }, { u""_s } },
        QueryCase { "abbreviatedStreetAndBareCep", "R. Augusta, 1500, 01304001",
            { u"R. Augusta, 1500, 01304001"_s, u"R. Augusta, 1500"_s, u"R. Augusta"_s },
            { u""_s, u""_s, u""_s } },
        QueryCase { "streetWordInsideAnotherWord", "Ruanda Avenue Plaza",
            { u"Ruanda Avenue Plaza"_s }, { u""_s } }),
    [](const auto &info) { return std::string(info.param.name); });

ScriptedReply places(const char *json)
{
    return ScriptedReply::bytes(200, json, "application/json");
}

/// The geocoder against a scripted server, its waits and time-outs on a clock the test moves.
class GeocodingServiceTest : public testing::Test {
protected:
    // Declared before the service, which takes the server's address when it is built.
    testsupport::ScriptedServer server;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // The contact address given last ends up in the User-Agent header.
    GeocodingService service { std::make_shared<http::Client>(
                                   http::BaseOptions { .baseUrl = server.url().toString() }),
        clock, u"maps@shop.test"_s };

    // Suits calls that send one request at most. The clock stands still here, so a second request
    // would be held back by the pacing.
    std::optional<GeocodingResult> geocode(const QString &address)
    {
        return testsupport::awaitTask(service.geocode(address));
    }

    /// Awaits `task` while the clock moves on 100 ms every 5 ms, so pacing never holds it up.
    template <typename T> T awaitMovingClock(QCoro::Task<T> task)
    {
        // A pacing gap of 1100 ms takes 11 ticks, about 55 ms of real time. The ten-second request
        // time-out runs on the same clock and is reached after 100 ticks, about half a second, so
        // replies must come sooner than that. The timer stops when the call returns.
        QTimer mover;
        QObject::connect(&mover, &QTimer::timeout, [this] { clock->advance(100); });
        mover.start(5);
        return testsupport::awaitTask(std::move(task));
    }

    std::optional<GeocodingResult> geocodeMovingClock(const QString &address)
    {
        return awaitMovingClock(service.geocode(address));
    }
};

TEST_F(GeocodingServiceTest, SendsTheQueryWithItsParametersAndHeaders)
{
    // The coordinates come as JSON strings and have to be turned into numbers.
    server.script(
        "GET", u"/search"_s, places(R"([{"lat":"39.78","lon":"-89.65","display_name":"x"}])"));

    EXPECT_EQ(
        geocode(u"123 Main St, Springfield, IL 62701"_s), (GeocodingResult { 39.78, -89.65 }));

    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().front();
    // The ZIP code marks the address as American, which is what adds the final `countrycodes=us`.
    // The query is compared decoded, so spaces and commas appear as typed.
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded),
        u"q=123 Main St, Springfield, IL 62701&format=json&limit=1&addressdetails=0&countrycodes=us"_s);
    EXPECT_EQ(request.header("User-Agent"), "Torvanel/1.0 (maps@shop.test)");
    EXPECT_EQ(request.header("Accept"), "application/json");
}

TEST_F(GeocodingServiceTest, BlankAddressAsksNothingAndRemembersNothing)
{
    EXPECT_EQ(geocode(u"   "_s), std::nullopt);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(GeocodingServiceTest, OneCacheEntryForAnAddressWhateverItsCaseAndBlanks)
{
    server.script("GET", u"/search"_s, places(R"([{"lat":"-23.5","lon":"-46.6"}])"));

    const auto first = geocode(u"Rua das Flores 10, Centro"_s);
    // Differs in case and outer blanks only, so the stored answer must serve it without a second
    // request.
    const auto second = geocode(u"  rua das flores 10, centro "_s);

    EXPECT_EQ(first, (GeocodingResult { -23.5, -46.6 }));
    EXPECT_EQ(second, first);
    EXPECT_EQ(server.requests().size(), 1);
}

struct AnswerCase {
    const char *name;
    ScriptedReply reply;
};

class GeocodingDefiniteFailure : public GeocodingServiceTest,
                                 public testing::WithParamInterface<AnswerCase> { };

// A reply that arrived but holds no usable place is final for that address. The result is
// remembered, and the second call sends nothing.
TEST_P(GeocodingDefiniteFailure, GivesNothingAndIsNotAskedAgain)
{
    server.script("GET", u"/search"_s, GetParam().reply);

    EXPECT_EQ(geocodeMovingClock(u"Nowhere 1"_s), std::nullopt);
    EXPECT_EQ(geocodeMovingClock(u"Nowhere 1"_s), std::nullopt);
    EXPECT_EQ(server.requests().size(), 1);
}

// A status of 500 counts as a definite answer here, unlike a dropped connection or a time-out,
// which the tests below expect to be asked again.
INSTANTIATE_TEST_SUITE_P(Replies, GeocodingDefiniteFailure,
    testing::Values(AnswerCase { "emptyList", places("[]") },
        AnswerCase { "latitudeNotANumber", places(R"([{"lat":"north","lon":"1.0"}])") },
        AnswerCase { "latitudeMissing", places(R"([{"lon":"1.0"}])") },
        AnswerCase { "notAList", places(R"({"error":"x"})") },
        AnswerCase { "serverError", ScriptedReply::json(500, { { "error", "x" } }) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeocodingServiceTest, LaterVariantAnswersWhenTheFirstFindsNothing)
{
    server.script("GET", u"/search"_s, places("[]"));
    server.script("GET", u"/search"_s, places(R"([{"lat":"1.5","lon":"2.5"}])"));

    // The address has three variants. The second one succeeds, so the third is never sent and two
    // requests are enough.
    EXPECT_EQ(
        geocodeMovingClock(u"Rua A, 123, Centro, 01234-567"_s), (GeocodingResult { 1.5, 2.5 }));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(1).query.queryItemValue(u"q"_s, QUrl::FullyDecoded),
        u"Rua A, 123, Centro"_s);
}

TEST_F(GeocodingServiceTest, AnUnreachableGeocoderIsNotRememberedAsNoResult)
{
    // The connection closes without a reply, which says nothing about the address and so must not
    // be stored as "no result".
    server.script("GET", u"/search"_s, ScriptedReply::drop());

    EXPECT_EQ(geocodeMovingClock(u"Rua B, Centro"_s), std::nullopt);
    const auto sent = server.requests().size();
    // The exact number of tries is left open; the check only makes sure that the server was really
    // asked.
    EXPECT_GE(sent, 1);

    server.script("GET", u"/search"_s, places(R"([{"lat":"3","lon":"4"}])"));
    EXPECT_EQ(geocodeMovingClock(u"Rua B, Centro"_s), (GeocodingResult { 3, 4 }));
}

TEST_F(GeocodingServiceTest, ATimedOutRequestGivesNothingAfterTenSecondsAndIsAskedAgain)
{
    // The reply is held far longer than the ten-second limit, so it cannot arrive before the
    // time-out.
    server.script("GET", u"/search"_s, places("[]").withDelay(60000));
    auto done = std::make_shared<bool>(false);
    // The lambda captures nothing and takes parameters instead. Captures live in the lambda
    // object, which is gone once this statement ends, whereas parameters are kept in the
    // coroutine's own frame. The flag is shared so that it outlasts the test body if an ASSERT
    // leaves early.
    auto task = [](GeocodingService &geocoder, std::shared_ptr<bool> finished) -> QCoro::Task<> {
        const auto result = co_await geocoder.geocode(u"Slow Road"_s);
        EXPECT_EQ(result, std::nullopt);
        *finished = true;
    }(service, done);
    // The request must be on its way before the clock moves, or its time-out might not have begun.
    ASSERT_TRUE(server.waitForRequests(1));
    // One millisecond short of the limit. The short real wait that follows gives a time-out firing
    // too early the chance to show itself.
    clock->advance(9999);
    EXPECT_TRUE(testsupport::holdsFor([&] { return !*done; }, std::chrono::milliseconds(100)));
    clock->advance(1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return *done; }));

    // A time-out is not remembered either, so the same address goes to the server again.
    server.script("GET", u"/search"_s, places(R"([{"lat":"5","lon":"6"}])"));
    EXPECT_EQ(geocodeMovingClock(u"Slow Road"_s), (GeocodingResult { 5, 6 }));
}

TEST_F(GeocodingServiceTest, RequestsOfTwoCallersStartAtLeast1100MsApart)
{
    server.script("GET", u"/search"_s, places("[]"));
    // QCoro tasks start running when they are called, so both callers are already competing for
    // the first slot before either is awaited.
    auto first = service.geocode(u"First Street 1"_s);
    auto second = service.geocode(u"Second Street 2"_s);

    ASSERT_TRUE(server.waitForRequests(1));
    // At 1099 ms the second request must still be waiting; the next millisecond completes the gap
    // and releases it.
    clock->advance(1099);
    EXPECT_TRUE(testsupport::holdsFor(
        [&] { return server.requests().size() == 1; }, std::chrono::milliseconds(150)));
    clock->advance(1);
    EXPECT_TRUE(server.waitForRequests(2));
    // Both are awaited to the end so that neither is still using the service when the fixture is
    // destroyed.
    testsupport::awaitTask(std::move(first));
    testsupport::awaitTask(std::move(second));
}

TEST_F(GeocodingServiceTest, BatchKeepsFirstOccurrencesInOrder)
{
    server.script("GET", u"/search"_s, places(R"([{"lat":"1","lon":"1"}])"));
    // "B Road" comes first and twice, so the result shows both that order is kept rather than
    // sorted and that the repeat is merged.
    const auto outcome
        = awaitMovingClock(service.geocodeBatch({ u"B Road"_s, u"A Road"_s, u"B Road"_s }));

    ASSERT_EQ(outcome.size(), 2);
    EXPECT_EQ(outcome.at(0).first, u"B Road"_s);
    EXPECT_EQ(outcome.at(1).first, u"A Road"_s);
    EXPECT_EQ(server.requests().size(), 2);
}

} // namespace geocodingservicetest
