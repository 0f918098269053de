/*
 * Asks the backend for suggestions, places, coordinates and routes, and turns its replies into
 * models. Each request runs inside apiCall, and helpers find the answer in the reply whether it is
 * wrapped in `data` or not. Autocomplete and place details share `_sessionToken`: the first
 * request that needs it makes it, and a found place clears it. Postal code enrichment builds on
 * reverse geocoding and keeps the address it has when that lookup fails.
 */
#include "data/datasources/geocoding/geocoding_datasource.h"

#include "core/errors/failure_log.h"
#include "core/network/api_client.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/geocoding/geocoding_api.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace geocoding {
namespace {

using Json = nlohmann::ordered_json;

QString randomUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Where a reply keeps its answer: `data` when the reply says whether it succeeded (the body when
// `data` is null), the body otherwise.
const Json &container(const Json &body)
{
    // Only the presence of `success` matters here, not its value. A body {"success": true, "data":
    // {"place": {}}} gives the inner object, while {"place": {}} gives itself. The result refers
    // into `body`, so the response must outlive it.
    jsonio::requireObject(body, "reply body");
    if (!body.contains("success"))
        return body;
    const Json *data = jsonio::find(body, "data");
    return data ? jsonio::requireObject(*data, "data") : body;
}

// The named answer of a reply, or null when there is none.
const Json *namedAnswer(const Json &body, const char *key)
{
    // The pointer also points into the reply: callers keep the response in a local variable until
    // the model has been read. An answer that is present but not an object is an error, not a
    // missing answer.
    const Json *answer = jsonio::find(container(body), key);
    return answer ? &jsonio::requireObject(*answer, key) : nullptr;
}

// For log lines only: an absent value reads as null there, which tells it from an empty string.
QString text(const std::optional<QString> &value)
{
    return value.value_or(u"null"_s);
}

// Addresses are personal data: what was read goes to the debug log only.
AddressDetails readAddress(const Json &object)
{
    debugLog(u"📍 AddressDetails.fromJson: json="_s + jsonio::textForm(object));
    // This lookup serves the log alone; fromJson below reads the object by itself.
    const auto components = object.find("address_components");
    debugLog(u"📍 AddressDetails.fromJson: components="_s
        + (components == object.end() ? u"null"_s : jsonio::textForm(*components)));
    AddressDetails details = AddressDetails::fromJson(object);
    debugLog(u"📍 AddressDetails.fromJson: street="_s + text(details.street) + u", city="_s
        + text(details.city) + u", state="_s + text(details.state) + u", postalCode="_s
        + text(details.postalCode));
    return details;
}

std::optional<AddressDetails> readOptionalAddress(const Json *object)
{
    if (!object)
        return std::nullopt;
    return readAddress(*object);
}

QList<AddressSuggestion> readSuggestions(const Json &body)
{
    // Differs from container() in that `data` is used whenever it is there, even when the reply
    // has no `success` member.
    jsonio::requireObject(body, "reply body");
    const Json *data = jsonio::find(body, "data");
    const Json &holder = data ? jsonio::requireObject(*data, "data") : body;
    QList<AddressSuggestion> suggestions;
    const Json *list = jsonio::find(holder, "suggestions");
    if (!list)
        return suggestions;
    // A missing list means no suggestions, but a list of the wrong type is a malformed reply and
    // must not pass for an empty result.
    if (!list->is_array())
        jsonio::failType("suggestions", "a list");
    for (const Json &element : *list)
        suggestions.append(AddressSuggestion::fromJson(element));
    return suggestions;
}

} // namespace
} // namespace geocoding

// An empty std::function throws when called, so a missing generator is replaced here and `_newId`
// can be called without a check.
GeocodingDataSource::GeocodingDataSource(std::shared_ptr<ApiClient> client, IdGenerator newId)
    : _client(std::move(client))
    , _newId(newId ? std::move(newId) : IdGenerator(geocoding::randomUuid))
{ }

QString GeocodingDataSource::sessionToken()
{
    // Repeated calls give the same token until getPlaceDetails clears it; the next call then
    // starts a new session.
    if (!_sessionToken)
        _sessionToken = _newId();
    return *_sessionToken;
}

QCoro::Task<QList<AddressSuggestion>> GeocodingDataSource::getAutocompleteSuggestions(QString input)
{
    // The check comes before the token is made: "12" returns an empty list and leaves the session
    // untouched, "123" is sent. The length is in UTF-16 units.
    if (input.size() < 3)
        co_return QList<AddressSuggestion> {};
    // The reference to `input` stays valid because the parameter lives in this coroutine's frame,
    // which waits for the call below.
    auto call = apiCall([this, &input]() -> QCoro::Task<QList<AddressSuggestion>> {
        // Held in a local so that the log and the query show the same token, even if another call
        // clears the member during the wait.
        const QString token = sessionToken();
        const geocoding::Json shown { { "input", input }, { "session_token", token } };
        debugLog(u"🔍 Autocomplete request: "_s + jsonio::textForm(shown));
        const QString path = geocodingapi::geocodingAutocomplete.path();
        const http::Query query { { u"input"_s, input }, { u"session_token"_s, token } };
        const http::Response response = co_await _client->get(path, query);
        QList<AddressSuggestion> suggestions = geocoding::readSuggestions(response.data);
        debugLog(u"🔍 Parsed "_s + QString::number(suggestions.size()) + u" suggestions"_s);
        co_return suggestions;
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<AddressDetails>> GeocodingDataSource::getPlaceDetails(QString placeId)
{
    auto call = apiCall([this, &placeId]() -> QCoro::Task<std::optional<AddressDetails>> {
        const QString path = geocodingapi::geocodingPlaceDetails.path();
        // Sends the token the preceding suggestions used, which ties the pick to that search;
        // without an earlier search a new token is made.
        const http::Query query { { u"place_id"_s, placeId },
            { u"session_token"_s, sessionToken() } };
        const http::Response response = co_await _client->get(path, query);
        const geocoding::Json *place = geocoding::namedAnswer(response.data, "place");
        if (!place)
            co_return std::nullopt;
        // Cleared only once a place has arrived: a failed request or an empty answer keeps the
        // session for another try. It happens before the address is parsed, so a place that cannot
        // be parsed still ends the session.
        _sessionToken.reset();
        co_return geocoding::readAddress(*place);
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<AddressDetails>> GeocodingDataSource::reverseGeocode(
    double latitude, double longitude)
{
    auto call = apiCall([this, latitude,
                            longitude]() -> QCoro::Task<std::optional<AddressDetails>> {
        const QString path = geocodingapi::geocodingReverse.path();
        // The body carries the coordinates as JSON numbers, unlike the directions query, where
        // they have to be text.
        const geocoding::Json body { { "latitude", latitude }, { "longitude", longitude } };
        const http::Response response = co_await _client->post(path, body);
        co_return geocoding::readOptionalAddress(geocoding::namedAnswer(response.data, "address"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<GeocodingCoordinates>> GeocodingDataSource::geocodeAddress(
    QString address)
{
    auto call = apiCall([this, &address]() -> QCoro::Task<std::optional<GeocodingCoordinates>> {
        const QString path = geocodingapi::geocodingGeocode.path();
        const geocoding::Json body { { "address", address } };
        const http::Response response = co_await _client->post(path, body);
        const geocoding::Json *coordinates = geocoding::namedAnswer(response.data, "coordinates");
        // No coordinates in the reply is a normal outcome and gives an empty optional; failures of
        // the request itself are thrown.
        if (!coordinates)
            co_return std::nullopt;
        co_return GeocodingCoordinates::fromJson(*coordinates);
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<RouteDirections>> GeocodingDataSource::getDirections(
    double originLatitude, double originLongitude, double destinationLatitude,
    double destinationLongitude)
{
    auto call = apiCall([this, originLatitude, originLongitude, destinationLatitude,
                            destinationLongitude]() -> QCoro::Task<std::optional<RouteDirections>> {
        const QString path = geocodingapi::geocodingDirections.path();
        // Query values are strings, so each double is converted by realText. Origin and
        // destination must keep their order, since swapping them asks for the opposite route.
        const http::Query query { { u"origin_latitude"_s, jsonio::realText(originLatitude) },
            { u"origin_longitude"_s, jsonio::realText(originLongitude) },
            { u"destination_latitude"_s, jsonio::realText(destinationLatitude) },
            { u"destination_longitude"_s, jsonio::realText(destinationLongitude) } };
        const http::Response response = co_await _client->get(path, query);
        const geocoding::Json *route = geocoding::namedAnswer(response.data, "route");
        if (!route)
            co_return std::nullopt;
        co_return RouteDirections::fromJson(*route);
    });
    co_return co_await std::move(call);
}

QCoro::Task<AddressDetails> GeocodingDataSource::enrichWithPostalCode(AddressDetails details)
{
    // The cheap source comes first: a code that can be worked out from the address itself is
    // adopted without a request, and only when the postal code field lacks one.
    const std::optional<QString> resolved = details.resolvedPostalCode();
    if (resolved && !details.hasPostalCode())
        details = details.copyWith(resolved);
    // Reverse geocoding needs both coordinates, so an address with only a latitude is returned as
    // it is.
    if (details.hasPostalCode() || !details.latitude || !details.longitude)
        co_return details;
    try {
        const std::optional<AddressDetails> found
            = co_await reverseGeocode(*details.latitude, *details.longitude);
        const std::optional<QString> postalCode
            = found ? found->resolvedPostalCode() : std::nullopt;
        // An empty code counts as not found. For example, an address without a code whose point
        // resolves to "10115" gets "10115", while "" changes nothing.
        if (postalCode && !postalCode->isEmpty())
            details = details.copyWith(postalCode);
    } catch (...) {
        // Swallowing the failure keeps the address usable when the lookup breaks. The exception
        // has to be taken inside the handler, where it is still the current one.
        logIgnoredFailure(
            u"[Geocoding] postal code by reverse geocoding"_s, std::current_exception());
    }
    co_return details;
}
