/*
 * Builds an address from a geocoder's JSON reply and finds a usable postal code in it. Reading
 * takes the parts from "address_components" and the position from the reply itself or its
 * "coordinates" object, with the helpers choosing between alternative keys. Later calls can
 * replace the postal code or street in a copy, or fall back to searching the formatted address for
 * a code.
 */
#include "data/models/geocoding/address_details.h"

#include "core/utils/json/json_io.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace addressreading {
namespace {

// Countries that write the house number before the street.
bool numberComesFirst(const std::optional<QString> &countryCode)
{
    // The codes are upper case and the input is raised to match, so "us" counts as "US". A missing
    // country code gives false, which puts the number after the street.
    static const QStringList countries { u"US"_s, u"CA"_s, u"GB"_s, u"AU"_s, u"NZ"_s, u"IE"_s };
    return countryCode && countries.contains(countryCode->toUpper());
}

// Joins street and number: "Main St" and "12" give "12 Main St" for US, but "Main St, 12" for a
// country outside the list. Without a street the result is empty even if there is a number;
// without a number it is the street alone.
std::optional<QString> composedStreet(const Json &components)
{
    const std::optional<QString> street = jsonio::readOptionalString(components, "street");
    if (!street || street->isEmpty())
        return std::nullopt;
    const std::optional<QString> number = jsonio::readOptionalString(components, "street_number");
    if (!number || number->isEmpty())
        return street;
    if (numberComesFirst(jsonio::readOptionalString(components, "country_code")))
        return *number + u' ' + *street;
    return *street + u", "_s + *number;
}

// The fallback key is read only when the first gives no value. An empty string counts as a value
// and is kept.
std::optional<QString> firstPresent(const Json &object, const char *key, const char *fallbackKey)
{
    std::optional<QString> value = jsonio::readOptionalString(object, key);
    return value ? value : jsonio::readOptionalString(object, fallbackKey);
}

// The member when it is an object, an empty object when absent.
Json optionalObject(const Json &object, const char *key)
{
    const Json *value = jsonio::find(object, key);
    return value ? jsonio::requireObject(*value, key) : Json::object();
}

// Prefers the value on the reply itself to the nested one. The test is for presence, not for a
// nonzero number, so a latitude of 0.0 on the equator is kept.
std::optional<double> coordinate(const Json &object, const Json &coordinates, const char *key)
{
    const std::optional<double> own = jsonio::readOptionalDouble(object, key);
    return own ? own : jsonio::readOptionalDouble(coordinates, key);
}

QString numberText(const std::optional<double> &value)
{
    return value ? jsonio::realText(*value) : u"null"_s;
}

} // namespace
} // namespace addressreading

AddressDetails AddressDetails::fromJson(const Json &json)
{
    jsonio::requireObject(json, "address");
    const Json components = addressreading::optionalObject(json, "address_components");
    const Json coordinates = addressreading::optionalObject(json, "coordinates");
    AddressDetails details;
    details.formattedAddress = jsonio::readOptionalString(json, "formatted_address");
    details.street = addressreading::composedStreet(components);
    details.city = jsonio::readOptionalString(components, "city");
    // The two preferences run opposite ways: the state takes its code before its name, the country
    // its name before its code. A reply with "NY", "New York", "United States" and "US" gives "NY"
    // and "United States".
    details.state = addressreading::firstPresent(components, "state_code", "state");
    details.country = addressreading::firstPresent(components, "country", "country_code");
    details.postalCode = jsonio::readOptionalString(components, "postal_code");
    details.latitude = addressreading::coordinate(json, coordinates, "latitude");
    details.longitude = addressreading::coordinate(json, coordinates, "longitude");
    return details;
}

AddressDetails AddressDetails::copyWith(
    std::optional<QString> postalCode, std::optional<QString> street) const
{
    AddressDetails copy = *this;
    // An empty string is a given value and replaces the old one; only nullopt leaves the field
    // alone.
    if (postalCode)
        copy.postalCode = std::move(postalCode);
    if (street)
        copy.street = std::move(street);
    return copy;
}

QString AddressDetails::toText() const
{
    return u"AddressDetails(formatted: "_s + formattedAddress.value_or(u"null"_s) + u", lat: "_s
        + addressreading::numberText(latitude) + u", lng: "_s
        + addressreading::numberText(longitude) + u")"_s;
}

bool AddressDetails::hasPostalCode() const
{
    return postalCode && !postalCode->trimmed().isEmpty();
}

// The formatted address is searched only when the stored code is missing or blank, so a stored
// code wins even if the address shows another.
std::optional<QString> AddressDetails::resolvedPostalCode() const
{
    if (hasPostalCode())
        return postalCode->trimmed();
    return extractPostalCodeFromText(formattedAddress);
}

std::optional<QString> AddressDetails::extractPostalCodeFromText(const std::optional<QString> &text)
{
    // The closing word boundary keeps this from taking 12345-678 out of 12345-6789.
    static const QRegularExpression withSuffix(u"\\b\\d{5}-\\d{3}\\b"_s);
    static const QRegularExpression fiveDigits(u"\\b(\\d{5})(?:-\\d{4})?\\b"_s);
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    // This pattern has to be tried first, since the other would also match 12345-678 and cut it to
    // 12345. It also wins over a plain five-digit number that stands earlier in the text.
    if (const QRegularExpressionMatch match = withSuffix.match(*text); match.hasMatch())
        return match.captured(0);
    // Group 1 leaves out the four-digit extension, so 12345-6789 gives 12345.
    if (const QRegularExpressionMatch match = fiveDigits.match(*text); match.hasMatch())
        return match.captured(1);
    return std::nullopt;
}
