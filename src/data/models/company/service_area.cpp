/*
 * Converts service areas, either with a radius or with polygon corners, from and to JSON, and
 * gives them a text form and a hash. ServiceArea's field table drives its four conversions, and
 * readPolygonPoints reads the corners for it. That reader reports both the points and whether it
 * understood them in full, so a value can be shown in part without being taken as sound.
 */
#include "data/models/company/service_area.h"

#include "data/models/calendar/calendar_record_failure.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &polygonPointFields()
{
    using namespace recordfields;
    using R = PolygonPoint;
    // No readers here: corners are read by readPolygonPoints, and this table serves writing, text
    // and hash.
    static const auto fields
        = describe("PolygonPoint", field("lat", &R::lat), field("lng", &R::lng));
    return fields;
}

// Any value gives a list: an element that is not an object is the point 0, 0, as is a
// coordinate that spells no number. A list holding such a point is written back as it came, so
// a save never turns a damaged corner into a spike to 0, 0.
jsonio::Lenient<QList<PolygonPoint>> readPolygonPoints(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    // An absent list is simply empty, whereas a value of another type is empty and marked as not
    // understood.
    if (!value)
        return { {} };
    if (!value->is_array())
        return { {}, false };
    QList<PolygonPoint> points;
    bool understood = true;
    for (const Json &element : *value) {
        if (!element.is_object()) {
            understood = false;
            points.append(PolygonPoint {});
            continue;
        }
        const auto lat
            = jsonio::readLenientRealOrZero(element, "lat", jsonio::numbers::coordinates);
        const auto lng
            = jsonio::readLenientRealOrZero(element, "lng", jsonio::numbers::coordinates);
        // Once false it stays false, so one bad corner marks the whole list, even when later ones
        // are good. With lat 40 and an unreadable lng the point is 40, 0 and the flag drops.
        understood = understood && lat.understood && lng.understood;
        points.append(PolygonPoint { lat.value, lng.value });
    }
    return { points, understood };
}

const auto &serviceAreaFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ServiceArea;
    // The type falls back to circle and the radius to 25 miles, so an area with neither still has
    // a usable shape. The center falls back to 0, 0, unlike a Facility, whose coordinates stay
    // unset. The radius follows another number rule than the coordinates.
    static const auto fields = describe("ServiceArea", field("id", &R::id, readString),
        field("company_id", &R::companyId, readOptionalString),
        field("facility_id", &R::facilityId, readOptionalString),
        field("label", &R::label, readOptionalString),
        field("type", &R::type, readStringOr, u"circle"_s),
        lenientField("latitude", &R::latitude, readLenientRealOrZero, numbers::coordinates),
        lenientField("longitude", &R::longitude, readLenientRealOrZero, numbers::coordinates),
        lenientField("radius_miles", &R::radiusMiles, readLenientRealOr, numbers::calendar, 25.0),
        field("color", &R::color, readStringOr, u"#4285F4"_s),
        lenientField("polygon_points", &R::polygonPoints, readPolygonPoints),
        field("is_active", &R::isActive, readBoolOr, true),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

// Gives one corner as an object with lat and lng, the same two keys that readPolygonPoints looks
// for.
Json PolygonPoint::toJson() const
{
    return recordfields::writeFields(*this, polygonPointFields());
}

QString PolygonPoint::toText() const
{
    return recordfields::textFields(*this, polygonPointFields());
}

std::size_t qHash(const PolygonPoint &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, polygonPointFields());
}

ServiceArea ServiceArea::fromJson(const Json &json)
{
    // Lenient fields hand their "understood" flag to this read, which is why it takes the table
    // and not single values.
    return calendarrecords::readRecord(json, serviceAreaFields());
}

Json ServiceArea::toJson() const
{
    return recordfields::writeFields(*this, serviceAreaFields());
}

QString ServiceArea::toText() const
{
    return recordfields::textFields(*this, serviceAreaFields());
}

// Uses the table that reads and writes the area, so a field added there enters the hash as well.
std::size_t qHash(const ServiceArea &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, serviceAreaFields());
}
