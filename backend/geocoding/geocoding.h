#pragma once

#include "backend/server/http_types.h"

#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace backend {

/// `text` in lower case without accents, so that "sao paulo" finds "São Paulo".
QString searchFolded(const QString &text);

/// Distance in kilometres along the earth's surface between two points in degrees.
double kilometresBetween(double latitudeA, double longitudeA, double latitudeB, double longitudeB);

/// Address suggestions, place details and reverse geocoding from a small built-in list of
/// Brazilian and United States addresses, without reaching any outside service. Suggestions
/// need a session token; the token ends when its place's details are read.
class Geocoding {
public:
    // GET /geocoding/autocomplete, GET /geocoding/place-details and POST /geocoding/reverse.
    Response autocomplete(const Request &request);
    Response placeDetails(const Request &request);
    static Response reverse(const Request &request);
    // POST /geocoding/geocode: the built-in address that holds every word of `address`.
    static Response geocode(const Request &request);
    /// Latitude and longitude of the built-in address that holds every word of `address`.
    static std::optional<std::pair<double, double>> pointOf(const QString &address);
    // GET /geocoding/directions: the great-circle leg between two points at 40 km/h, drawn as
    // a line from one to the other.
    static Response directions(const Request &request);

private:
    QSet<QString> _openTokens;
};

} // namespace backend
