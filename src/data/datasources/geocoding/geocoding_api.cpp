/*
 * Gives each geocoding operation its HTTP method and backend path, and registers the rows together
 * under the name "geocoding".
 */
#include "data/datasources/geocoding/geocoding_api.h"

#include "core/network/api_tables.h"

using namespace Qt::StringLiterals;

namespace geocodingapi {

const ApiRow geocodingAutocomplete { { "GET" }, u"/geocoding/autocomplete"_s };
const ApiRow geocodingPlaceDetails { { "GET" }, u"/geocoding/place-details"_s };
const ApiRow geocodingReverse { { "POST" }, u"/geocoding/reverse"_s };
const ApiRow geocodingGeocode { { "POST" }, u"/geocoding/geocode"_s };
const ApiRow geocodingDirections { { "GET" }, u"/geocoding/directions"_s };
const ApiRow geocodingBusinessSearch { { "GET" }, u"/geocoding/business-search"_s };

} // namespace geocodingapi

namespace {

// Stays below the rows: objects of one source file that need run-time initialization are built
// from top to bottom, so the rows exist before the registration receives their addresses.
const ApiTableRegistration kGeocodingApiTable(u"geocoding"_s,
    { &geocodingapi::geocodingAutocomplete, &geocodingapi::geocodingPlaceDetails,
        &geocodingapi::geocodingReverse, &geocodingapi::geocodingGeocode,
        &geocodingapi::geocodingDirections, &geocodingapi::geocodingBusinessSearch });

} // namespace
