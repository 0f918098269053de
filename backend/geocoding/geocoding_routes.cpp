/*
 * Binds the geocoding and map tile paths to the functions that answer them. The address, business
 * and directions rows ask for a signed-in caller, while the tile row is public. Each handler only
 * passes the request on and hands the result to reply.
 */
#include "backend/server/api.h"

#include "backend/geocoding/business_search.h"
#include "backend/geocoding/geocoding.h"
#include "backend/geocoding/map_tiles.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::geocodingRoutes()
{
    using Row = Route<SignedInCall>;
    // The first two rows capture this because they share the token set inside _geocoding: a token
    // opened by autocomplete must be found by place-details, so both have to use the same object.
    // The other handlers keep no state and call static or free functions.
    return {
        { "GET", u"/geocoding/autocomplete"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _geocoding.autocomplete(call.request));
            } },
        { "GET", u"/geocoding/place-details"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _geocoding.placeDetails(call.request));
            } },
        Row { "POST", u"/geocoding/reverse"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::reverse(call.request));
            } }
            .takes(BodyShape { required("latitude", FieldShape::coordinate(90)),
                required("longitude", FieldShape::coordinate(180)) }),
        Row { "POST", u"/geocoding/geocode"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::geocode(call.request));
            } }
            .takes(BodyShape { required("address", FieldShape::text()) }),
        { "GET", u"/geocoding/business-search"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, businessSearch(call.request));
            } },
        { "GET", u"/geocoding/directions"_s, signedIn(),
            [](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, Geocoding::directions(call.request));
            } },
    };
}

std::vector<Route<OpenCall>> Api::geocodingOpenRoutes()
{
    using Row = Route<OpenCall>;
    // The row names no method and takes any path below /map-tiles/. mapTileResponse therefore
    // checks the method and the segments itself, answering 405 or 404, and answeringAt spells out
    // the one form that succeeds.
    return {
        Row { {}, u"/map-tiles/*"_s, publicRow(),
            [](const OpenCall &call, const PathMatch &path) {
                return reply(call.respond, mapTileResponse(call.request, path.rest));
            } }
            .answeringAt({ { { "GET" }, u"/map-tiles/:style/:z/:x/:tile"_s, { "image/png" } } }),
    };
}

} // namespace backend
