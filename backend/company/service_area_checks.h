#pragma once

#include "backend/server/route_rows.h"

namespace backend {

class Records;

/// What a facility's service area must be beyond its body's shape: the facility one of the
/// caller's company (404 otherwise), a radius above 0 and a polygon of three different corners at
/// least (422 otherwise).
void checkServiceAreaWrite(Records &records, const SignedInCall &call, const PathMatch &path);

} // namespace backend
