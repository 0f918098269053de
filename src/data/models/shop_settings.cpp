/*
 * Reads and writes the settings of a shop, made of its work capacity and its shifts. ShopSettings
 * hands each part to the type that describes it and requires both to be there.
 */
#include "data/models/shop_settings.h"

#include "core/utils/json_io.h"

using jsonio::Json;
using jsonio::write;

ShopCapacity ShopCapacity::fromJson(const Json &json)
{
    jsonio::requireObject(json, "capacity");
    return {
        .dailyJobs = jsonio::readInt(json, "dailyJobs"),
        .weeklyJobs = jsonio::readInt(json, "weeklyJobs"),
        .concurrentFabrications = jsonio::readInt(json, "concurrentFabrications"),
    };
}

Json ShopCapacity::toJson() const
{
    // The JSON library makes an object of a braced list only when each element is a pair that
    // starts with a text; an entry of another shape would turn the whole result into an array.
    return { { "dailyJobs", dailyJobs }, { "weeklyJobs", weeklyJobs },
        { "concurrentFabrications", concurrentFabrications } };
}

Shift Shift::fromJson(const Json &json)
{
    jsonio::requireObject(json, "shift");
    // Start and end stay the text that was received and are not parsed into times.
    return { .name = jsonio::readString(json, "name"),
        .start = jsonio::readString(json, "start"),
        .end = jsonio::readString(json, "end") };
}

Json Shift::toJson() const
{
    return { { "name", write(name) }, { "start", write(start) }, { "end", write(end) } };
}

ShopSettings ShopSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "shop settings");
    const Json *capacity = jsonio::find(json, "capacity");
    // failMissing must not return, since the pointer is dereferenced further down.
    if (!capacity)
        jsonio::failMissing("capacity");
    const auto shifts = jsonio::readOptionalRecordList<Shift>(json, "shifts");
    // Tests presence, not length: an optional that holds an empty list is true and passes.
    if (!shifts)
        jsonio::failMissing("shifts");
    return { .capacity = ShopCapacity::fromJson(jsonio::requireObject(*capacity, "capacity")),
        .shifts = *shifts };
}

Json ShopSettings::toJson() const
{
    return { { "capacity", capacity.toJson() }, { "shifts", write(shifts) } };
}
