#pragma once

#include "backend/server/http_types.h"

namespace backend {

/// GET /geocoding/business-search?name=: the businesses of a small built-in listing whose name
/// holds every word typed (accents and case ignored), as the business listings of the maps
/// service answer them: `candidates` of `place_id`, `name`, `formatted_address`, `rating` and
/// `user_ratings_total` (absent for a business nobody rated) and `business_status`. A name that
/// matches none gives no candidates; a missing name is refused (422).
Response businessSearch(const Request &request);

} // namespace backend
