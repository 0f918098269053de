#pragma once

namespace backend {

class BodyShape;

/// The bodies the company's facilities take.

/// A facility made or changed (POST /facilities, PUT /facilities/{id}).
const BodyShape &facilityBody();
/// A service area of a facility, drawn as a circle or a polygon on the map (POST and PUT
/// /facilities/{id}/service-areas, /service-areas).
const BodyShape &serviceAreaBody();

} // namespace backend
