/*
 * Describes the fields that the bodies for a facility and for a service area may carry, with their
 * kinds and limits. Each shape is a static built on the first call, so callers may keep the
 * reference for as long as the program runs.
 */
#include "backend/company/facility_bodies.h"

#include "backend/calendar/calendar_bodies.h"
#include "backend/server/body_shape.h"

namespace backend {

// Every field is optional because one shape serves both making and changing; that a new facility
// needs a name is checked in Facilities::readFields. Fields marked orNull can be cleared with
// null, while the name and the two flags cannot.
const BodyShape &facilityBody()
{
    static const BodyShape shape {
        optional("name", FieldShape::shortText()),
        optional("code",
            FieldShape::text(64).naming("a code no other facility of the company has").orNull()),
        optional("address", FieldShape::shortText().orNull()),
        optional("address_line_2", FieldShape::shortText().orNull()),
        optional("city", FieldShape::shortText().orNull()),
        optional("state", FieldShape::shortText().orNull()),
        optional("zip_code", FieldShape::text(32).orNull()),
        optional("country", FieldShape::shortText().orNull()),
        optional("full_address", FieldShape::text(1024).orNull()),
        optional("latitude", latitudeField().orNull()),
        optional("longitude", longitudeField().orNull()),
        optional("is_main",
            FieldShape::boolean().ruledBy("a main facility stays so until another is made main")),
        optional("is_active", FieldShape::boolean().ruledBy("true for the main facility")),
        // The facility's own settings and opening hours, which its page keeps whole.
        optional("settings", FieldShape::document().orNull()),
        optional("operating_hours", FieldShape::document().orNull()),
    };
    return shape;
}

// The shape does not tie the fields to the type: a circle's centre and radius and a polygon's
// corners are all optional here. A corner that is given needs both lat and lng, and a polygon
// takes at most 1000 of them.
const BodyShape &serviceAreaBody()
{
    static const BodyShape shape {
        // The facility as the map names it, which may be a key of its own.
        optional("facility_id", FieldShape::shortText().orNull()),
        optional("label", FieldShape::shortText().orNull()),
        optional("type", FieldShape::choice({ "circle", "polygon" })),
        optional("latitude", latitudeField()),
        optional("longitude", longitudeField()),
        optional("radius_miles", FieldShape::number(0, 10000)),
        optional("color", FieldShape::colour()),
        // The corners as the map drew them, in order.
        optional("polygon_points",
            FieldShape::arrayOf(FieldShape::object({ required("lat", latitudeField()),
                                    required("lng", longitudeField()) }),
                1000)),
        optional("is_active", FieldShape::boolean()),
    };
    return shape;
}

} // namespace backend
