/*
 * Writes the bodies that create or change a facility, and works out the smallest body for a
 * change. Both requests share the fields of FacilityRequestFields but have separate tables, built
 * from one template. facilityChanges puts the stored facility and the wanted one into JSON and
 * keeps the members that differ. The keys here have to match those of the Facility table, or a
 * member would look changed each time.
 */
#include "data/models/company/facility_request.h"

#include "core/utils/record_fields.h"
#include "data/models/company/facility.h"

using jsonio::Json;

namespace {

// One table per record, so that each prints and hashes under its own name.
template <typename Record> const auto &facilityRequestFields(const char *name)
{
    using namespace recordfields;
    using R = FacilityRequestFields;
    // Each Record type has its own static, and the name counts only on the first call for that
    // type. A Record must therefore always come with the same name, which createFields and
    // updateFields ensure. The entries have no readers, as requests are only written.
    static const auto fields = describe(name, field("name", &R::name), field("code", &R::code),
        field("address", &R::address), field("address_line_2", &R::addressLine2),
        field("city", &R::city), field("state", &R::state),
        field("zip_code", &R::postalCode).named("postalCode"), field("country", &R::country),
        field("latitude", &R::latitude), field("longitude", &R::longitude),
        field("is_main", &R::isMain), field("is_active", &R::isActive),
        field("settings", &R::settings), field("operating_hours", &R::operatingHours));
    return fields;
}

const auto &createFields()
{
    return facilityRequestFields<CreateFacilityRequest>("CreateFacilityRequest");
}

const auto &updateFields()
{
    return facilityRequestFields<UpdateFacilityRequest>("UpdateFacilityRequest");
}

} // namespace

Json CreateFacilityRequest::toJson() const
{
    return recordfields::writeFields(*this, createFields());
}

QString CreateFacilityRequest::toText() const
{
    return recordfields::textFields(*this, createFields());
}

std::size_t qHash(const CreateFacilityRequest &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, createFields());
}

Json UpdateFacilityRequest::toJson() const
{
    return recordfields::writeFields(*this, updateFields());
}

QString UpdateFacilityRequest::toText() const
{
    return recordfields::textFields(*this, updateFields());
}

std::size_t qHash(const UpdateFacilityRequest &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, updateFields());
}

Json facilityChanges(const Facility &before, const UpdateFacilityRequest &after)
{
    const Json stored = before.toJson();
    const Json wanted = after.toJson();
    // Starts as an object, so that no differences give {} and not null.
    Json changes = Json::object();
    for (const auto &[key, value] : wanted.items()) {
        // The request cannot say "leave it": a member it leaves none stands for itself only
        // where the facility has a value of its own to lose.
        const bool untouchedDocument
            = (key == "settings" || key == "operating_hours") && value.is_null();
        // A key the stored facility lacks counts as null, so null against a missing city is no
        // change, while null against the city "Rome" is sent and clears it. Null settings or
        // opening hours are never sent, so they cannot be cleared this way. Objects compare in
        // member order: the same settings in another order count as changed.
        if (!untouchedDocument && stored.value(key, Json()) != value)
            changes[key] = value;
    }
    return changes;
}
