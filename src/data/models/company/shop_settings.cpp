#include "data/models/company/shop_settings.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

QList<Shift> readShifts(const Json &json, std::string_view key)
{
    const auto shifts = jsonio::readOptionalRecordList<Shift>(json, key);
    if (!shifts)
        jsonio::failMissing(key);
    return *shifts;
}

const auto &shopCapacityFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ShopCapacity;
    static const auto fields = describe("ShopCapacity", field("dailyJobs", &R::dailyJobs, readInt),
        field("weeklyJobs", &R::weeklyJobs, readInt),
        field("concurrentFabrications", &R::concurrentFabrications, readInt));
    return fields;
}

const auto &shiftFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Shift;
    static const auto fields = describe("Shift", field("name", &R::name, readString),
        field("start", &R::start, readString), field("end", &R::end, readString));
    return fields;
}

const auto &shopSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ShopSettings;
    static const auto fields
        = describe("ShopSettings", field("capacity", &R::capacity, readRecord<ShopCapacity>),
            field("shifts", &R::shifts, readShifts));
    return fields;
}

} // namespace

ShopCapacity ShopCapacity::fromJson(const Json &json)
{
    jsonio::requireObject(json, "capacity");
    return recordfields::readFields(json, shopCapacityFields());
}

Json ShopCapacity::toJson() const
{
    return recordfields::writeFields(*this, shopCapacityFields());
}

Shift Shift::fromJson(const Json &json)
{
    jsonio::requireObject(json, "shift");
    return recordfields::readFields(json, shiftFields());
}

Json Shift::toJson() const
{
    return recordfields::writeFields(*this, shiftFields());
}

ShopSettings ShopSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "shop settings");
    return recordfields::readFields(json, shopSettingsFields());
}

Json ShopSettings::toJson() const
{
    return recordfields::writeFields(*this, shopSettingsFields());
}
