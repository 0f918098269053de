#include "data/models/projects/project_travel_info.h"

#include "core/utils/numbers/number_text.h"
#include "core/utils/record_fields.h"

namespace {

std::optional<double> readTravelDistance(const jsonio::Json &json, std::string_view key)
{
    const jsonio::Json *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    return numbertext::lenientReal(*value);
}

const auto &projectTravelInfoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectTravelInfo;
    static const auto fields
        = describe("ProjectTravelInfo", field("available", &R::available, readBoolOr, false),
            field("duration_minutes", &R::durationMinutes, readOptionalInt),
            field("duration_text", &R::durationText, readOptionalString),
            field("distance_miles", &R::distanceMiles, readTravelDistance),
            field("distance_km", &R::distanceKm, readTravelDistance),
            field("facility_name", &R::facilityName, readOptionalString));
    return fields;
}

} // namespace

ProjectTravelInfo ProjectTravelInfo::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "project travel info");
    return recordfields::readFields(json, projectTravelInfoFields());
}
