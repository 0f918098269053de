#pragma once

#include "core/network/api_row.h"

/// The backend operations that place addresses and draw routes.
namespace geocodingapi {

extern const ApiRow geocodingAutocomplete;
extern const ApiRow geocodingPlaceDetails;
extern const ApiRow geocodingReverse;
extern const ApiRow geocodingGeocode;
extern const ApiRow geocodingDirections;
extern const ApiRow geocodingBusinessSearch;

} // namespace geocodingapi
