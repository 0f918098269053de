/*
 * Pins how a geocoder's JSON reply is turned into one flat address, and how a postal code is found
 * when the reply gives none. The reading rows cover the preferences between competing members,
 * such as code against name, and the order of street and number by country. The text rows cover
 * the search for a code within free text. The last tests join the two, resolving the code from the
 * address's own field or else from its formatted text, and check copies and the text form.
 */
#include "data/models/geocoding/address_details.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AddressDetailsRead : public testing::TestWithParam<ReadCase<AddressDetails>> { };

TEST_P(AddressDetailsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

std::function<void(const AddressDetails &)> street(std::optional<QString> expected)
{
    // The expected street is captured by value because the parameter is gone once street()
    // returns, long before the row is run.
    return [expected](const AddressDetails &a) { EXPECT_EQ(a.street, expected); };
}

// The country code picks the street's form, whatever its letter case: "us" gives "12 Main St",
// while "BR" gives "Main St, 12". Without a country the number also goes last.
INSTANTIATE_TEST_SUITE_P(Json, AddressDetailsRead,
    testing::Values(
        ReadCase<AddressDetails> { "numberFirstInTheUs",
            R"({"address_components":{"street":"Main St","street_number":"12","country_code":"us"}})",
            Outcome::Value, street(u"12 Main St"_s) },
        ReadCase<AddressDetails> { "numberAfterInBrazil",
            R"({"address_components":{"street":"Main St","street_number":"12","country_code":"BR"}})",
            Outcome::Value, street(u"Main St, 12"_s) },
        ReadCase<AddressDetails> { "numberAfterWithoutCountry",
            R"({"address_components":{"street":"Main St","street_number":"12"}})", Outcome::Value,
            street(u"Main St, 12"_s) },
        ReadCase<AddressDetails> { "emptyNumberKeepsTheStreet",
            R"({"address_components":{"street":"Main St","street_number":"","country_code":"US"}})",
            Outcome::Value, street(u"Main St"_s) },
        ReadCase<AddressDetails> { "emptyStreetIsNone",
            R"({"address_components":{"street":"","street_number":"12"}})", Outcome::Value,
            street(std::nullopt) },
        ReadCase<AddressDetails> { "stateCodeAndCountryNameFirst",
            R"({"address_components":{"state":"São Paulo","state_code":"SP","country":"Brazil","country_code":"BR","city":"Campinas","postal_code":"13010-000"}})",
            Outcome::Value,
            [](const AddressDetails &a) {
                // The preferences run in opposite directions: the state takes its short code over
                // its name, but the country takes its name over its code.
                EXPECT_EQ(a.state, u"SP"_s);
                EXPECT_EQ(a.country, u"Brazil"_s);
                EXPECT_EQ(a.city, u"Campinas"_s);
                EXPECT_EQ(a.postalCode, u"13010-000"_s);
            } },
        ReadCase<AddressDetails> { "fallbacksOfStateAndCountry",
            R"({"address_components":{"state":"Ohio","country_code":"US"}})", Outcome::Value,
            [](const AddressDetails &a) {
                EXPECT_EQ(a.state, u"Ohio"_s);
                // With no country name in the reply, the code fills the field, just as the state's
                // name stands in for its missing code.
                EXPECT_EQ(a.country, u"US"_s);
            } },
        ReadCase<AddressDetails> { "ownLatitudeWinsOverCoordinates",
            R"({"latitude":-23.5,"coordinates":{"latitude":1.0,"longitude":2.0}})", Outcome::Value,
            [](const AddressDetails &a) {
                EXPECT_EQ(a.latitude, -23.5);
                // Latitude and longitude are settled separately. The reply's own latitude of -23.5
                // wins over 1.0, while the longitude, missing at the top level, comes from the
                // coordinates, so the point can mix both sources.
                EXPECT_EQ(a.longitude, 2.0);
            } },
        ReadCase<AddressDetails> { "noPoint", R"({"formatted_address":"Somewhere"})",
            Outcome::Value,
            [](const AddressDetails &a) {
                // An absent point stays empty and does not become zero, which would be a valid
                // coordinate.
                EXPECT_FALSE(a.latitude);
                EXPECT_FALSE(a.longitude);
                EXPECT_EQ(a.formattedAddress, u"Somewhere"_s);
            } },
        ReadCase<AddressDetails> {
            "componentsNotAnObject", R"({"address_components":[]})", Outcome::Type },
        ReadCase<AddressDetails> {
            "streetNotText", R"({"address_components":{"street":12}})", Outcome::Type },
        ReadCase<AddressDetails> { "latitudeAsText", R"({"latitude":"-23.5"})", Outcome::Type },
        ReadCase<AddressDetails> { "notAnObject", R"([])", Outcome::Type }),
    CaseName {});

struct PostalCodeCase {
    const char *name;
    std::optional<QString> text;
    std::optional<QString> found;
};

class PostalCodeInText : public testing::TestWithParam<PostalCodeCase> { };

TEST_P(PostalCodeInText, FindsTheFirstWholeWordCode)
{
    EXPECT_EQ(AddressDetails::extractPostalCodeFromText(GetParam().text), GetParam().found);
}

// The hyphenated Brazilian form is looked for in the whole text before a ZIP is considered, so
// "Suite 99999, 12345-678" gives 12345-678. Among ZIPs the first one wins, even a house number:
// "12345 Ranch Rd, Austin, TX 78701" gives 12345. A code has to stand as a whole word, so 123456
// has none, and the extension of 62704-1234 is dropped.
INSTANTIATE_TEST_SUITE_P(Texts, PostalCodeInText,
    testing::Values(
        PostalCodeCase { "brazilian", u"Av. Paulista, 01310-100 São Paulo"_s, u"01310-100"_s },
        PostalCodeCase { "zipPlusFour", u"Springfield, IL 62704-1234"_s, u"62704"_s },
        PostalCodeCase {
            "brazilianWinsOverAnEarlierZip", u"Suite 99999, 12345-678"_s, u"12345-678"_s },
        PostalCodeCase { "sixDigitsAreNoCode", u"Route 123456"_s, std::nullopt },
        PostalCodeCase { "zip", u"1 Main St, Beverly Hills, CA 90210, USA"_s, u"90210"_s },
        PostalCodeCase { "eightDigitsWithoutHyphen", u"Rua X, 10, 01310100"_s, std::nullopt },
        PostalCodeCase {
            "houseNumberBeforeZipWins", u"12345 Ranch Rd, Austin, TX 78701"_s, u"12345"_s },
        PostalCodeCase { "partOfALongerNumber", u"Lot 1234567"_s, std::nullopt },
        PostalCodeCase { "blank", u" \t "_s, std::nullopt },
        PostalCodeCase { "none", std::nullopt, std::nullopt }),
    CaseName {});

TEST(AddressDetails, ResolvesItsOwnTrimmedCodeElseOneInItsAddress)
{
    // Both addresses carry a code in their text, so the results below differ only through the
    // postal code field.
    const AddressDetails own { .formattedAddress = u"Rua A, 01310-100"_s,
        .postalCode = u" 62704 "_s };
    const AddressDetails blank { .formattedAddress = u"Rua A, 01310-100"_s, .postalCode = u"  "_s };
    EXPECT_TRUE(own.hasPostalCode());
    // The field's own code wins over the one in the address, and its surrounding spaces are
    // removed.
    EXPECT_EQ(own.resolvedPostalCode(), u"62704"_s);
    EXPECT_FALSE(blank.hasPostalCode());
    // A field of spaces counts as no code, so the search moves on to the formatted address.
    EXPECT_EQ(blank.resolvedPostalCode(), u"01310-100"_s);
}

TEST(AddressDetails, ACopyReplacesOnlyWhatIsGiven)
{
    const AddressDetails details { .street = u"Main St"_s, .city = u"Ames"_s, .latitude = 1.5 };
    // The postal code is the first parameter; the street is left out of the call and keeps its
    // value.
    const AddressDetails copy = details.copyWith(u"50010"_s);
    EXPECT_EQ(copy.postalCode, u"50010"_s);
    EXPECT_EQ(copy.street, u"Main St"_s);
    // Passing nullopt means "keep", not "clear": the copy still has 50010, so this call cannot be
    // used to remove a postal code.
    EXPECT_EQ(copy.copyWith(std::nullopt, std::nullopt), copy);
}

TEST(AddressDetails, ItsTextFormShowsTheAddressAndThePoint)
{
    // Parts without a value are shown as null, so a half-known point stays visible in the text.
    EXPECT_EQ((AddressDetails { .latitude = -23.5 }).toText(),
        u"AddressDetails(formatted: null, lat: -23.5, lng: null)"_s);
}

} // namespace
