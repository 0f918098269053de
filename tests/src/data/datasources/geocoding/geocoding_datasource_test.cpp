/*
 * Exercises address lookups against a scripted server: suggestions, place details, reverse and
 * forward geocoding, directions, and filling in a missing postal code. Suggestions and place
 * details share one session token, which is made on first need and dropped once a place is found,
 * so the session test depends on call order. The fixture supplies a counting token maker, which
 * makes each new session visible as t1, t2 and so on. The other tests check where in a reply the
 * answer is found and what values a request carries.
 */
#include "data/datasources/geocoding/geocoding_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

const Json kPlace { { "formatted_address", "12 Main St, Ames, IA 50010" },
    { "address_components", { { "street", "Main St" }, { "postal_code", "50010" } } } };

class GeocodingTest : public nettest::SharedClientTest {
protected:
    QString tokenOf(qsizetype request) const
    {
        return server.requests().at(request).query.queryItemValue(u"session_token"_s);
    }

    // Declared before geocoding, whose token maker changes it through this, so the counter is set
    // up first and outlives its user.
    int tokensMade = 0;
    GeocodingDataSource geocoding { std::make_shared<ApiClient>(client, context),
        [this] { return u"t%1"_s.arg(++tokensMade); } };
};

TEST_F(GeocodingTest, AShortInputAsksNothingAndStartsNoSession)
{
    // Two characters are too few, while the three of Elm in the next test are enough to send. The
    // counter at 0 shows that no token is made ahead of the length check.
    EXPECT_TRUE(awaitTask(geocoding.getAutocompleteSuggestions(u"ab"_s)).isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(tokensMade, 0);
}

TEST_F(GeocodingTest, OneSessionRunsUntilAPlaceIsFound)
{
    server.script("GET", u"/api/v1/geocoding/autocomplete"_s,
        ScriptedReply::json(200,
            { { "data",
                { { "suggestions",
                    Json::array(
                        { { { "place_id", "p1" }, { "description", "12 Main" } } }) } } } }));
    // Replies for the same path are used in the order scripted: the first details call finds no
    // place, the second finds kPlace. The single suggestion reply serves all three suggestion
    // calls.
    server.script("GET", u"/api/v1/geocoding/place-details"_s,
        ScriptedReply::json(200, { { "success", true }, { "data", { { "place", nullptr } } } }));
    server.script("GET", u"/api/v1/geocoding/place-details"_s,
        ScriptedReply::json(200, { { "success", true }, { "data", { { "place", kPlace } } } }));

    EXPECT_EQ(awaitTask(geocoding.getAutocompleteSuggestions(u"12 M"_s)).size(), 1);
    awaitTask(geocoding.getAutocompleteSuggestions(u"12 Ma"_s));
    EXPECT_FALSE(awaitTask(geocoding.getPlaceDetails(u"p0"_s)));
    const std::optional<AddressDetails> place = awaitTask(geocoding.getPlaceDetails(u"p1"_s));
    awaitTask(geocoding.getAutocompleteSuggestions(u"Elm"_s));

    ASSERT_TRUE(place);
    EXPECT_EQ(place->postalCode, u"50010"_s);
    EXPECT_EQ(server.requests().at(0).query.queryItemValue(u"input"_s), u"12 M"_s);
    EXPECT_EQ(server.requests().at(3).query.queryItemValue(u"place_id"_s), u"p1"_s);
    // Requests 0 and 1 are suggestions, 2 is the details call that found nothing and 3 the one
    // that found the place. These four carry t1, since an empty result does not end the session;
    // request 4 comes after it ended and carries t2.
    EXPECT_EQ((QStringList { tokenOf(0), tokenOf(1), tokenOf(2), tokenOf(3), tokenOf(4) }),
        (QStringList { u"t1"_s, u"t1"_s, u"t1"_s, u"t1"_s, u"t2"_s }));
}

TEST_F(GeocodingTest, AnUnreadableSuggestionListKeepsTheSession)
{
    server.script("GET", u"/api/v1/geocoding/autocomplete"_s,
        ScriptedReply::json(200, { { "suggestions", "none" } }));
    EXPECT_THROW(awaitTask(geocoding.getAutocompleteSuggestions(u"Main"_s)), JsonTypeError);
    // The token was made for the request, and the failed read leaves it in place, so another try
    // continues the same session.
    EXPECT_EQ(geocoding.sessionToken(), u"t1"_s);
}

// Where a geocoding reply keeps its answer.

struct ReverseCase {
    const char *name;
    Json reply;
    std::optional<QString> formatted; // of the address read
    bool typeFailure = false;
};

class GeocodingReplies : public GeocodingTest, public testing::WithParamInterface<ReverseCase> { };

TEST_P(GeocodingReplies, FindTheAddress)
{
    server.script(
        "POST", u"/api/v1/geocoding/reverse"_s, ScriptedReply::json(200, GetParam().reply));
    if (GetParam().typeFailure) {
        EXPECT_THROW(awaitTask(geocoding.reverseGeocode(1.5, -2.25)), JsonTypeError);
        return;
    }
    const std::optional<AddressDetails> address = awaitTask(geocoding.reverseGeocode(1.5, -2.25));
    // No address and an address without formatted text both come out as no value here.
    EXPECT_EQ(address ? address->formattedAddress : std::nullopt, GetParam().formatted);
    EXPECT_EQ(
        server.requests().last().json(), Json({ { "latitude", 1.5 }, { "longitude", -2.25 } }));
}

const Json kReverseAddress { { "formatted_address", "Here" } };

// data is used only when success is true and data is not null; otherwise the address is looked for
// in the body itself. The third row has no success flag, so its data is skipped and nothing is
// found. A value of the wrong type throws instead of counting as absent.
INSTANTIATE_TEST_SUITE_P(Shapes, GeocodingReplies,
    testing::Values(
        ReverseCase { "inData",
            { { "success", true }, { "data", { { "address", kReverseAddress } } } }, u"Here"_s },
        ReverseCase { "nullDataFallsToTheBody",
            { { "success", true }, { "data", nullptr }, { "address", kReverseAddress } },
            u"Here"_s },
        ReverseCase { "withoutSuccessDataIsNotLookedAt",
            { { "data", { { "address", kReverseAddress } } } }, std::nullopt },
        ReverseCase { "noAddress", { { "success", false } }, std::nullopt },
        ReverseCase {
            "dataNotAnObject", { { "success", true }, { "data", "x" } }, std::nullopt, true },
        ReverseCase { "addressNotAnObject", { { "address", 5 } }, std::nullopt, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeocodingTest, GeocodingAndDirectionsSendTheirValues)
{
    server.script("POST", u"/api/v1/geocoding/geocode"_s,
        ScriptedReply::json(
            200, { { "coordinates", { { "latitude", 41.5 }, { "longitude", -93.25 } } } }));
    server.script("GET", u"/api/v1/geocoding/directions"_s,
        ScriptedReply::json(200,
            { { "success", true },
                { "data",
                    { { "route",
                        { { "distance_meters", 1000 }, { "duration_seconds", 60 } } } } } }));

    const auto coordinates = awaitTask(geocoding.geocodeAddress(u"12 Main St"_s));
    ASSERT_TRUE(coordinates);
    EXPECT_EQ(coordinates->longitude, -93.25);
    EXPECT_EQ(server.requests().last().json(), Json({ { "address", "12 Main St" } }));

    // 2 and 4 are passed as whole numbers but have to be written as 2.0 and 4.0.
    const auto route = awaitTask(geocoding.getDirections(1.5, 2, -3.25, 4));
    ASSERT_TRUE(route);
    EXPECT_EQ(route->durationMinutes(), 1);
    // Kept as a list, so the order of the parameters is checked along with their values.
    QStringList query;
    for (const auto &[key, value] : server.requests().last().query.queryItems())
        query.append(key + u'=' + value);
    EXPECT_EQ(query,
        (QStringList { u"origin_latitude=1.5"_s, u"origin_longitude=2.0"_s,
            u"destination_latitude=-3.25"_s, u"destination_longitude=4.0"_s }));
}

// Completing a picked address with its postal code.

struct EnrichCase {
    const char *name;
    AddressDetails details;
    std::optional<ScriptedReply> reverse; // none: no lookup may be made
    std::optional<QString> postalCode;
};

class GeocodingEnrichment : public GeocodingTest,
                            public testing::WithParamInterface<EnrichCase> { };

TEST_P(GeocodingEnrichment, FindsTheBestPostalCodeAndNeverFails)
{
    const EnrichCase &c = GetParam();
    if (c.reverse)
        server.script("POST", u"/api/v1/geocoding/reverse"_s, *c.reverse);

    const AddressDetails enriched = awaitTask(geocoding.enrichWithPostalCode(c.details));

    EXPECT_EQ(enriched.postalCode, c.postalCode);
    // In the reverse lookup case the reply has an address text of its own, which must not be
    // copied into the details.
    EXPECT_EQ(enriched.formattedAddress, c.details.formattedAddress);
    EXPECT_EQ(server.requests().size(), c.reverse ? 1 : 0);
}

const Json kReverseWithCode { { "address",
    { { "formatted_address", "1 Elm St, Ames, IA 50011-1234" } } } };

// The sources are tried in order: the code already there, one found in the formatted address, then
// a reverse lookup, which needs a point. The first two make no request. A blank code counts as
// missing, so " " leads to a lookup, and when that fails with 500 the blank code is kept. From "IA
// 50011-1234" only 50011 is taken.
INSTANTIATE_TEST_SUITE_P(Cases, GeocodingEnrichment,
    testing::Values(
        EnrichCase { "ownCodeKept", { .postalCode = u"50010"_s, .latitude = 1, .longitude = 2 },
            std::nullopt, u"50010"_s },
        EnrichCase { "codeFromTheFormattedAddress",
            { .formattedAddress = u"Rua A, 01310-100"_s, .latitude = 1, .longitude = 2 },
            std::nullopt, u"01310-100"_s },
        EnrichCase { "codeByReverseGeocoding", { .latitude = 1, .longitude = 2 },
            ScriptedReply::json(200, kReverseWithCode), u"50011"_s },
        EnrichCase { "failedLookupChangesNothing",
            { .postalCode = u" "_s, .latitude = 1, .longitude = 2 },
            ScriptedReply::json(500, { { "message", "down" } }), u" "_s },
        EnrichCase { "lookupWithoutAddress", { .latitude = 1, .longitude = 2 },
            ScriptedReply::json(200, { { "success", true }, { "data", nullptr } }), std::nullopt },
        EnrichCase { "noPointNoLookup", { .formattedAddress = u"Somewhere"_s }, std::nullopt,
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
