/*
 * Answers address lookups from one fixed table and computes distances and routes from coordinates
 * alone. Text searches fold the input and the written-out address the same way and look for every
 * word; reverse compares distances instead. The only state is the set of open session tokens:
 * autocomplete adds a token, and placeDetails demands it and removes it once a place is found. The
 * other calls are static and need no token.
 */
#include "backend/geocoding/geocoding.h"

#include "backend/server/json_text.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace backend {

QString searchFolded(const QString &text)
{
    QString out;
    // Form D splits an accented letter into its base letter and a combining mark, so "ã" becomes
    // "a" plus a tilde. Dropping the marks leaves the plain letter.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    }
    return out;
}

namespace {

struct KnownAddress {
    const char *placeId;
    const char *number;
    const char *street;
    const char *city;
    const char *state;
    const char *stateCode;
    const char *postalCode;
    const char *country;
    const char *countryCode;
    double latitude;
    double longitude;
};

// The order matters: knownAddressOf and reverse return the first entry that fits, so "austin"
// alone gives us-oak-12, the first of the Austin entries. Place ids must be unique for byPlaceId
// to reach each entry.
const KnownAddress kAddresses[] {
    { "br-paulista-1578", "1578", "Avenida Paulista", "São Paulo", "São Paulo", "SP", "01310-200",
        "Brasil", "BR", -23.5614, -46.6559 },
    { "br-augusta-1500", "1500", "Rua Augusta", "São Paulo", "São Paulo", "SP", "01304-001",
        "Brasil", "BR", -23.5557, -46.6622 },
    { "br-atlantica-1702", "1702", "Avenida Atlântica", "Rio de Janeiro", "Rio de Janeiro", "RJ",
        "22021-001", "Brasil", "BR", -22.9671, -43.1786 },
    { "br-afonso-pena-1212", "1212", "Avenida Afonso Pena", "Belo Horizonte", "Minas Gerais", "MG",
        "30130-003", "Brasil", "BR", -19.9245, -43.9352 },
    { "us-market-1", "1", "Market Street", "San Francisco", "California", "CA", "94105",
        "United States", "US", 37.7941, -122.3951 },
    { "us-main-120", "120", "Main Street", "Ames", "Iowa", "IA", "50010", "United States", "US",
        42.0254, -93.6150 },
    { "us-broadway-1585", "1585", "Broadway", "New York", "New York", "NY", "10036",
        "United States", "US", 40.7614, -73.9855 },
    { "us-oak-12", "12", "Oak Avenue", "Austin", "Texas", "TX", "78701", "United States", "US",
        30.2672, -97.7431 },
    { "us-congress-1100", "1100", "Congress Avenue", "Austin", "Texas", "TX", "78701",
        "United States", "US", 30.2747, -97.7404 },
    { "us-lamar-2100", "2100", "South Lamar Boulevard", "Austin", "Texas", "TX", "78704",
        "United States", "US", 30.2470, -97.7791 },
};

bool isBrazilian(const KnownAddress &address)
{
    return QLatin1StringView(address.countryCode) == "BR"_L1;
}

// Brazilian addresses put the number last, as in "Avenida Paulista, 1578"; the others put it
// first, as in "1 Market Street".
QString streetLine(const KnownAddress &address)
{
    const QString street = QString::fromUtf8(address.street);
    const QString number = QString::fromUtf8(address.number);
    return isBrazilian(address) ? street + u", "_s + number : number + u' ' + street;
}

// The Brazilian form, "São Paulo - SP, Brasil", has no postal code, whereas the other one does:
// "Austin, TX 78701, USA". That is why formatted can reuse this line only for the latter.
QString cityLine(const KnownAddress &address)
{
    const QString city = QString::fromUtf8(address.city);
    const QString state = QString::fromUtf8(address.stateCode);
    if (isBrazilian(address))
        return city + u" - "_s + state + u", "_s + QString::fromUtf8(address.country);
    return city + u", "_s + state + u" "_s + QString::fromUtf8(address.postalCode) + u", USA"_s;
}

// This text is both shown to the client and searched by holdsEveryWord, so changing its layout or
// leaving a part out also changes which inputs match.
QString formatted(const KnownAddress &address)
{
    if (isBrazilian(address)) {
        return streetLine(address) + u" - "_s + QString::fromUtf8(address.city) + u" - "_s
            + QString::fromUtf8(address.stateCode) + u", "_s + QString::fromUtf8(address.postalCode)
            + u", Brasil"_s;
    }
    return streetLine(address) + u", "_s + cityLine(address);
}

bool holdsEveryWord(const KnownAddress &address, const QString &input)
{
    // Only the written-out address is searched. It holds the state code and not the state's name,
    // so "tx" matches the Austin entries and "texas" does not.
    const QString haystack = searchFolded(formatted(address));
    const QStringList words = searchFolded(input).split(u' ', Qt::SkipEmptyParts);
    return !words.isEmpty() && std::all_of(words.begin(), words.end(), [&](const QString &word) {
        // Commas are taken out of the typed word, so "Augusta, 1500" looks for "augusta" and
        // "1500" and finds "Rua Augusta, 1500". A comma standing alone is passed over.
        QString bare = word;
        bare.remove(u',');
        return bare.isEmpty() || haystack.contains(bare);
    });
}

// The pointer leads into the constant table, so it stays valid and must not be freed; an unknown
// id gives null.
const KnownAddress *byPlaceId(const QString &placeId)
{
    for (const KnownAddress &address : kAddresses) {
        if (placeId == QLatin1StringView(address.placeId))
            return &address;
    }
    return nullptr;
}

// Gives the full state name beside its code, which the formatted line lacks.
Json placeJson(const KnownAddress &address)
{
    return Json { { "place_id", address.placeId },
        { "formatted_address", formatted(address).toStdString() },
        { "address_components",
            { { "street_number", address.number }, { "street", address.street },
                { "city", address.city }, { "state", address.state },
                { "state_code", address.stateCode }, { "postal_code", address.postalCode },
                { "country", address.country }, { "country_code", address.countryCode } } },
        { "latitude", address.latitude }, { "longitude", address.longitude } };
}

QString requiredQuery(const Request &request, const QString &key)
{
    // Trimmed first, so a value of spaces counts as missing. The error is filed under the name of
    // the query key.
    const QString value = request.queryValue(key).trimmed();
    if (value.isEmpty())
        throw ApiError::validation({ { key.toStdString(), "This value is required." } });
    return value;
}

} // namespace

// Uses the haversine formula on a sphere. For two points one degree of latitude apart on the same
// meridian, the square root of a is the sine of half a degree, so the result is 6371 times one
// degree in radians, about 111.2 km.
double kilometresBetween(double latitudeA, double longitudeA, double latitudeB, double longitudeB)
{
    constexpr double kEarthRadius = 6371.0;
    const double toRadians = M_PI / 180.0;
    const double dLatitude = (latitudeB - latitudeA) * toRadians;
    const double dLongitude = (longitudeB - longitudeA) * toRadians;
    const double a = std::pow(std::sin(dLatitude / 2), 2)
        + std::cos(latitudeA * toRadians) * std::cos(latitudeB * toRadians)
            * std::pow(std::sin(dLongitude / 2), 2);
    return 2 * kEarthRadius * std::asin(std::sqrt(a));
}

Response Geocoding::autocomplete(const Request &request)
{
    const QString input = requiredQuery(request, u"input"_s);
    const QString token = requiredQuery(request, u"session_token"_s);
    // The token is opened even when no address matches. Sending it again with each further input
    // changes nothing, as the set holds it once.
    _openTokens.insert(token);
    Json suggestions = Json::array();
    for (const KnownAddress &address : kAddresses) {
        if (!holdsEveryWord(address, input))
            continue;
        suggestions.push_back(
            { { "place_id", address.placeId }, { "description", formatted(address).toStdString() },
                { "main_text", streetLine(address).toStdString() },
                { "secondary_text", cityLine(address).toStdString() } });
    }
    return Response::ok(Json { { "suggestions", suggestions } });
}

Response Geocoding::placeDetails(const Request &request)
{
    const QString placeId = requiredQuery(request, u"place_id"_s);
    const QString token = requiredQuery(request, u"session_token"_s);
    if (!_openTokens.contains(token))
        throw ApiError::validation(
            { { "session_token", "This session has ended or never began." } });
    const KnownAddress *address = byPlaceId(placeId);
    // An unknown place is a successful answer with a null place, and the token stays open, so the
    // client can ask for another place with it.
    if (!address)
        return Response::ok(Json { { "place", nullptr } });
    // From here on the token is refused until autocomplete receives it again.
    _openTokens.remove(token);
    return Response::ok(Json { { "place", placeJson(*address) } });
}

Response Geocoding::reverse(const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto latitude = body.find("latitude");
    const auto longitude = body.find("longitude");
    // Only presence and type are checked here; the ranges of 90 and 180 degrees are declared on
    // the route.
    if (latitude == body.end() || longitude == body.end() || !latitude->is_number()
        || !longitude->is_number())
        throw ApiError::validation({ { "latitude", "Give a latitude and a longitude." } });
    constexpr double kNearEnough = 2.0;
    // The first entry within 2 km is taken, the limit included, not the nearest one; where two
    // entries both lie that close, the table order decides.
    for (const KnownAddress &address : kAddresses) {
        if (kilometresBetween(latitude->get<double>(), longitude->get<double>(), address.latitude,
                address.longitude)
            <= kNearEnough)
            return Response::ok(Json { { "address", placeJson(address) } });
    }
    return Response::ok(Json { { "address", nullptr } });
}

namespace {

// Shared by pointOf and geocode, so both resolve the same text to the same entry.
const KnownAddress *knownAddressOf(const QString &address)
{
    for (const KnownAddress &known : kAddresses) {
        if (holdsEveryWord(known, address))
            return &known;
    }
    return nullptr;
}

} // namespace

std::optional<std::pair<double, double>> Geocoding::pointOf(const QString &address)
{
    const KnownAddress *known = knownAddressOf(address);
    if (!known)
        return std::nullopt;
    return std::pair(known->latitude, known->longitude);
}

Response Geocoding::geocode(const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto address = body.find("address");
    // The type must be tested before the text is read, because get throws a JSON type error on a
    // value that is not a string.
    if (address == body.end() || !address->is_string()
        || fromStd(address->get<std::string>()).trimmed().isEmpty())
        throw ApiError::validation({ { "address", "This value is required." } });
    const KnownAddress *known = knownAddressOf(fromStd(address->get<std::string>()));
    // An address that is not in the table is no error: the answer succeeds with null coordinates.
    if (!known)
        return Response::ok(Json { { "coordinates", nullptr } });
    return Response::ok(Json { { "coordinates",
        { { "latitude", known->latitude }, { "longitude", known->longitude },
            { "formatted_address", formatted(*known).toStdString() } } } });
}

Response Geocoding::directions(const Request &request)
{
    // Reads one coordinate. A missing value does not parse and is refused under its own key, just
    // like one beyond the limit; the limit itself is accepted.
    const auto number = [&request](const QString &key, double limit) {
        bool parsed = false;
        const double value = request.queryValue(key).toDouble(&parsed);
        if (!parsed || value < -limit || value > limit)
            throw ApiError::validation({ { key.toStdString(), "Give a coordinate." } });
        return value;
    };
    const double fromLatitude = number(u"origin_latitude"_s, 90);
    const double fromLongitude = number(u"origin_longitude"_s, 180);
    const double toLatitude = number(u"destination_latitude"_s, 90);
    const double toLongitude = number(u"destination_longitude"_s, 180);
    constexpr double kAverageKmPerHour = 40.0;
    // The straight leg serves both figures: 10 km gives 10000 metres and 10 / 40 * 3600 = 900
    // seconds.
    const double kilometres
        = kilometresBetween(fromLatitude, fromLongitude, toLatitude, toLongitude);
    return Response::ok(Json { { "route",
        { { "distance_meters", std::llround(kilometres * 1000) },
            { "duration_seconds", std::llround(kilometres / kAverageKmPerHour * 3600) },
            { "points",
                Json::array({ { { "latitude", fromLatitude }, { "longitude", fromLongitude } },
                    { { "latitude", toLatitude }, { "longitude", toLongitude } } }) } } } });
}

} // namespace backend
