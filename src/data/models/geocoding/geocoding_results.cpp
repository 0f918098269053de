/*
 * Reads address suggestions, coordinates and driving routes from JSON and renders the latter two
 * as text. Each reader first demands an object and then goes field by field; a formatted address
 * may stay unset, while the other fields have an empty or zero default.
 */
#include "data/models/geocoding/geocoding_results.h"

#include "core/utils/json/json_io.h"

#include <cmath>

using namespace Qt::StringLiterals;
using jsonio::Json;

AddressSuggestion AddressSuggestion::fromJson(const Json &json)
{
    jsonio::requireObject(json, "suggestion");
    return { .placeId = jsonio::readStringOr(json, "place_id", QString()),
        .description = jsonio::readStringOr(json, "description", QString()),
        .mainText = jsonio::readStringOr(json, "main_text", QString()),
        .secondaryText = jsonio::readStringOr(json, "secondary_text", QString()) };
}

GeocodingCoordinates GeocodingCoordinates::fromJson(const Json &json)
{
    jsonio::requireObject(json, "coordinates");
    return { .latitude = jsonio::readDoubleOr(json, "latitude", 0),
        .longitude = jsonio::readDoubleOr(json, "longitude", 0),
        .formattedAddress = jsonio::readOptionalString(json, "formatted_address") };
}

QString GeocodingCoordinates::toText() const
{
    return u"GeocodingCoordinates(lat: "_s + jsonio::realText(latitude) + u", lng: "_s
        + jsonio::realText(longitude) + u", address: "_s + formattedAddress.value_or(u"null"_s)
        + u")"_s;
}

RouteDirections RouteDirections::fromJson(const Json &json)
{
    jsonio::requireObject(json, "route");
    RouteDirections route;
    route.distanceMeters = jsonio::readDoubleOr(json, "distance_meters", 0);
    // Seconds are rounded here and once more in durationMinutes: 89.6 is stored as 90 and then
    // shown as 2 minutes.
    route.durationSeconds = std::llround(jsonio::readDoubleOr(json, "duration_seconds", 0));
    const Json *points = jsonio::find(json, "points");
    // A route without a line is still valid and keeps its distance and duration.
    if (!points)
        return route;
    if (!points->is_array())
        jsonio::failType("points", "a list");
    for (const Json &point : *points) {
        // Entries that are not objects are dropped, so the list can be shorter than the one in the
        // JSON.
        if (point.is_object())
            route.points.append({ jsonio::readDoubleOr(point, "latitude", 0),
                jsonio::readDoubleOr(point, "longitude", 0) });
    }
    return route;
}

qint64 RouteDirections::durationMinutes() const
{
    // Dividing as double matters: integer division would cut 90 seconds to 1 minute before llround
    // could make it 2.
    return std::llround(double(durationSeconds) / 60.0);
}

QString RouteDirections::toText() const
{
    return u"RouteDirections("_s + QString::number(distanceMeters / 1000, 'f', 1) + u"km, "_s
        + QString::number(durationMinutes()) + u"min, "_s + QString::number(points.size())
        + u" points)"_s;
}
