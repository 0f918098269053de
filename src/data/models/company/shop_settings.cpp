/*
 * Converts shop settings between JSON and structs, and works out which cutting stock members
 * changed. Capacity and shifts go through field tables, each built on first use and shared by the
 * reader and the writer of its struct, so both sides agree on the keys. The cutting stock takes
 * its own path: one table of keys, getters and setters drives its reading, writing and comparing.
 */
#include "data/models/company/shop_settings.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Makes the list required: an empty optional becomes a failure under the same key. The dereference
// relies on failMissing not returning.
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

// The stock's members, in the order they are written.
struct StockMember {
    const char *key;
    // Plain function pointers suffice because the table's lambdas capture nothing. They also hide
    // that some members sit in the nested sheet and others on the stock itself.
    double (*get)(const layout::CutStock &);
    void (*set)(layout::CutStock &, double);
};

// A new row extends the reader, the writer and the change list at once, and makes its key required
// when reading.
const StockMember kStockMembers[] = {
    { "sheetLengthIn", [](const layout::CutStock &s) { return s.sheet.lengthIn; },
        [](layout::CutStock &s, double v) { s.sheet.lengthIn = v; } },
    { "sheetWidthIn", [](const layout::CutStock &s) { return s.sheet.widthIn; },
        [](layout::CutStock &s, double v) { s.sheet.widthIn = v; } },
    { "kerfIn", [](const layout::CutStock &s) { return s.sheet.kerfIn; },
        [](layout::CutStock &s, double v) { s.sheet.kerfIn = v; } },
    { "carcassIn", [](const layout::CutStock &s) { return s.carcassIn; },
        [](layout::CutStock &s, double v) { s.carcassIn = v; } },
    { "drawerIn", [](const layout::CutStock &s) { return s.drawerIn; },
        [](layout::CutStock &s, double v) { s.drawerIn = v; } },
    { "backIn", [](const layout::CutStock &s) { return s.backIn; },
        [](layout::CutStock &s, double v) { s.backIn = v; } },
};

const char *systemOf(const layout::CutStock &stock)
{
    return stock.metric ? "metric" : "imperial";
}

layout::CutStock readCutStock(const Json &settings)
{
    const auto found = settings.find("cuttingStock");
    if (found == settings.end())
        jsonio::failMissing("cuttingStock");
    const Json &json = jsonio::requireObject(*found, "cuttingStock");
    layout::CutStock stock;
    // Any other text, such as imperial or Metric with a capital, reads as false and is written
    // back as imperial.
    stock.metric = jsonio::readString(json, "system") == u"metric";
    for (const StockMember &member : kStockMembers) {
        const std::optional<double> value = jsonio::readOptionalDouble(json, member.key);
        if (!value)
            jsonio::failMissing(member.key);
        member.set(stock, *value);
    }
    return stock;
}

Json cutStockJson(const layout::CutStock &stock)
{
    // A list holding one key and value pair becomes an object in nlohmann, and the loop then
    // appends the rest in table order.
    Json json { { "system", systemOf(stock) } };
    for (const StockMember &member : kStockMembers)
        json[member.key] = member.get(stock);
    return json;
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
    ShopSettings settings = recordfields::readFields(json, shopSettingsFields());
    // The field table has no entry for cuttingStock, so without this line it would keep its
    // defaults. toJson adds it in the same way, after the table's keys.
    settings.cuttingStock = readCutStock(json);
    return settings;
}

Json ShopSettings::toJson() const
{
    Json json = recordfields::writeFields(*this, shopSettingsFields());
    json["cuttingStock"] = cutStockJson(cuttingStock);
    return json;
}

Json cutStockChanges(const layout::CutStock &before, const layout::CutStock &after)
{
    // A default Json would be null, so the object is made explicitly for the case where nothing
    // differs.
    Json changes = Json::object();
    if (before.metric != after.metric)
        changes["system"] = systemOf(after);
    for (const StockMember &member : kStockMembers) {
        // The doubles are compared exactly: going from a kerfIn of 0.125 to 0.13 yields an object
        // with kerfIn 0.13 alone.
        if (member.get(before) != member.get(after))
            changes[member.key] = member.get(after);
    }
    return changes;
}
