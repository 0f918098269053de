/*
 * Checks the backend's geocoding endpoints: suggestions, place details, reverse lookup, address
 * lookup and directions. One backend process and one signed-in user serve the whole suite, so
 * state left by one test is still there for the next. That is why tests that depend on a session
 * use a session name of their own. A session is opened by asking for suggestions and ended by
 * fetching the details of a known place, so the order of requests within a test matters.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace geocodingstandintest {

class GeocodingStandIn : public testing::Test {
protected:
    // Runs once before the first test of the suite. The token comes from this process and is valid
    // only together with it.
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        token = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    }
    static void TearDownTestSuite() { delete shared; }

    static QStringList suggestedPlaces(const QString &input, const QString &session = u"s1"_s)
    {
        // Percent-encoding carries spaces and accented letters through the query. Both values go
        // into one arg call, which fills the placeholders in a single pass; with two chained
        // calls, an escape such as %2C in the input could be taken for the second placeholder.
        const Reply reply
            = shared->get(u"/geocoding/autocomplete?input=%1&session_token=%2"_s.arg(
                              QString::fromUtf8(QUrl::toPercentEncoding(input)), session),
                token);
        const Json data = reply.data();
        QStringList ids;
        for (const Json &suggestion : data["suggestions"])
            ids << QString::fromStdString(suggestion["place_id"].get<std::string>());
        // Keeps the order of the reply, and the list comparison in the test depends on it.
        return ids;
    }

    static inline BackendProcess *shared = nullptr;
    static inline QString token;
};

TEST_F(GeocodingStandIn, SuggestsTheKnownAddressesThatHoldEveryWordTyped)
{
    // Each added word narrows the result: "São Paulo" finds two addresses, and "rua augusta sao
    // paulo" only one of them. That query also shows that case and accents don't matter.
    const QList<std::pair<QString, QStringList>> cases { { u"paulista"_s,
                                                             { u"br-paulista-1578"_s } },
        { u"rua augusta sao paulo"_s, { u"br-augusta-1500"_s } },
        { u"São Paulo"_s, { u"br-paulista-1578"_s, u"br-augusta-1500"_s } },
        { u"1 market street"_s, { u"us-market-1"_s } }, { u"Main St Ames"_s, { u"us-main-120"_s } },
        { u"nowhere road"_s, {} } };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(suggestedPlaces(input), expected) << input.toStdString();
}

TEST_F(GeocodingStandIn, DetailsNeedAnOpenSessionAndEndIt)
{
    // The suggestions themselves are ignored; the request is made to open session s2.
    suggestedPlaces(u"broadway"_s, u"s2"_s);
    const QString details
        = u"/geocoding/place-details?place_id=us-broadway-1585&session_token=s2"_s;

    const Reply first = shared->get(details, token);
    // The same request a second time: the first one ended the session, so this one gets 422, just
    // like a session that was never opened.
    const Reply again = shared->get(details, token);
    const Reply never = shared->get(
        u"/geocoding/place-details?place_id=us-broadway-1585&session_token=never"_s, token);

    ASSERT_EQ(first.status, 200) << first.bytes.toStdString();
    const Json place = first.data()["place"];
    EXPECT_EQ(place["address_components"]["postal_code"], "10036");
    EXPECT_EQ(place["address_components"]["street"], "Broadway");
    EXPECT_DOUBLE_EQ(place["latitude"].get<double>(), 40.7614);
    EXPECT_EQ(again.status, 422);
    EXPECT_EQ(never.status, 422);
}

TEST_F(GeocodingStandIn, AnUnknownPlaceAnswersNoPlaceAndKeepsTheSession)
{
    suggestedPlaces(u"oak"_s, u"s3"_s);
    // An unknown place doesn't use up the session. The next request succeeds only because s3 is
    // still open.
    const Reply unknown
        = shared->get(u"/geocoding/place-details?place_id=nowhere&session_token=s3"_s, token);
    const Reply known
        = shared->get(u"/geocoding/place-details?place_id=us-oak-12&session_token=s3"_s, token);

    EXPECT_TRUE(unknown.data()["place"].is_null());
    EXPECT_EQ(known.data()["place"]["place_id"], "us-oak-12");
}

TEST_F(GeocodingStandIn, ReverseFindsAnAddressWithinTwoKilometres)
{
    const Reply near = shared->json("POST", u"/geocoding/reverse"_s,
        Json { { "latitude", -23.562 }, { "longitude", -46.655 } }, token);
    // No known address lies near this point. That is a normal answer with a null address, whereas
    // the malformed coordinates below are refused with 422.
    const Reply far = shared->json(
        "POST", u"/geocoding/reverse"_s, Json { { "latitude", 0.0 }, { "longitude", 0.0 } }, token);
    const Reply wrong
        = shared->json("POST", u"/geocoding/reverse"_s, Json { { "latitude", "x" } }, token);

    EXPECT_EQ(near.data()["address"]["address_components"]["postal_code"], "01310-200");
    EXPECT_TRUE(far.data()["address"].is_null());
    EXPECT_EQ(wrong.status, 422);
}

TEST_F(GeocodingStandIn, NeedsASignedInUser)
{
    // The empty token sends the request without a signed-in user.
    EXPECT_EQ(shared->get(u"/geocoding/autocomplete?input=oak&session_token=s4"_s, {}).status, 401);
}

// The first company's address is looked up before the company exists.
TEST_F(GeocodingStandIn, ServesAUserWhoHasNoCompanyYet)
{
    // Registers a user without creating a company, then goes through suggestions, details and
    // reverse lookup with that token. The details request needs the session s5 that the first
    // request opens.
    const QString newcomer = shared->registerUser(u"newcomer@example.com"_s);
    const Reply suggested
        = shared->get(u"/geocoding/autocomplete?input=oak&session_token=s5"_s, newcomer);
    const Reply details
        = shared->get(u"/geocoding/place-details?place_id=us-oak-12&session_token=s5"_s, newcomer);
    const Reply reverse = shared->json("POST", u"/geocoding/reverse"_s,
        Json { { "latitude", -23.562 }, { "longitude", -46.655 } }, newcomer);

    ASSERT_EQ(suggested.status, 200) << suggested.bytes.toStdString();
    EXPECT_EQ(suggested.data()["suggestions"][0]["place_id"], "us-oak-12");
    EXPECT_EQ(details.status, 200) << details.bytes.toStdString();
    EXPECT_EQ(reverse.status, 200) << reverse.bytes.toStdString();
}

TEST_F(GeocodingStandIn, GeocodesKnownAddressesAndEstimatesDirectionsAlongTheGreatCircle)
{
    const auto geocode = [](const char *address) {
        return shared->json(
            "POST", u"/geocoding/geocode"_s, Json { { "address", address } }, token);
    };
    const Json found = geocode("Avenida Paulista 1578").data()["coordinates"];
    EXPECT_DOUBLE_EQ(found["latitude"].get<double>(), -23.5614);
    // An address that isn't known is answered with null coordinates; a blank one is refused as
    // invalid input.
    EXPECT_TRUE(geocode("Nowhere Lane 9").data()["coordinates"].is_null());
    EXPECT_EQ(geocode("  ").status, 422);

    // One degree of latitude is about 111.2 km, 2 h 47 min at 40 km/h.
    const Json route = shared
                           ->get(u"/geocoding/directions?origin_latitude=-23&origin_longitude=-46"
                                 u"&destination_latitude=-24&destination_longitude=-46"_s,
                               token)
                           .data()["route"];
    // 40 km/h is about 11.11 m/s, and 111195 / 11.11 gives roughly 10008 seconds. The tolerance of
    // 5 leaves room for rounding.
    EXPECT_NEAR(route["distance_meters"].get<double>(), 111195, 5);
    EXPECT_NEAR(route["duration_seconds"].get<double>(), 10008, 5);
    EXPECT_EQ(route["points"].size(), 2u);
    EXPECT_EQ(shared->get(u"/geocoding/directions?origin_latitude=x"_s, token).status, 422);
}

} // namespace geocodingstandintest
