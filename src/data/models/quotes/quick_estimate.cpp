/*
 * Reads and writes quick estimates and their boxes, accepting amounts as numbers or as text. Local
 * readers turn an amount that is missing or cannot be read into 0, and the field tables plug them
 * in beside the shared ones. Both records check for a JSON object before their table is applied.
 */
#include "data/models/quotes/quick_estimate.h"

#include "core/utils/record_fields.h"
#include "data/models/text_key_map_json.h"

using jsonio::Json;

namespace {

// A number as it is, a text that spells one as that number, anything else 0.
double lenientAmount(const Json &value)
{
    // True for integers and fractions alike, but not for booleans, so true reads as 0.
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return 0;
    bool ok = false;
    // Parses by the C locale whatever the user's settings: "12.5" gives 12.5, while "1,234.50"
    // fails on the comma and gives 0.
    const double parsed = value.get<QString>().toDouble(&ok);
    return ok ? parsed : 0;
}

// A missing key and an unreadable value both give 0, so callers cannot tell them from a real 0.
double readAmount(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return value ? lenientAmount(*value) : 0;
}

// Read only when it is an object; anything else is no amounts at all.
TextKeyMap<double> readOpenIn(const Json &object, std::string_view key)
{
    TextKeyMap<double> amounts;
    const Json *value = jsonio::find(object, key);
    // The object test is needed because items() also walks arrays, with the positions "0", "1" as
    // keys.
    if (!value || !value->is_object())
        return amounts;
    for (const auto &[name, amount] : value->items())
        amounts.insert(QString::fromStdString(name), lenientAmount(amount));
    return amounts;
}

const auto &quickEstimateBoxFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickEstimateBox;
    // Both readers are strict ones without a fallback, unlike those for the estimate's amounts.
    static const auto fields = describe("QuickEstimateBox",
        field("item", &R::item, readRecord<CatalogItem>), field("qty", &R::qty, readInt));
    return fields;
}

const auto &quickEstimateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickEstimate;
    // Amounts are held as numbers, so one that arrived as the text "12.5" does not keep its text
    // form.
    static const auto fields = describe("QuickEstimate", field("total", &R::total, readAmount),
        field("total_low", &R::totalLow, readAmount),
        field("total_high", &R::totalHigh, readAmount), field("custom", &R::custom, readObjectList),
        field("boxes", &R::boxes, readRecordList<QuickEstimateBox>),
        field("open_in", &R::openIn, readOpenIn));
    return fields;
}

} // namespace

QuickEstimateBox QuickEstimateBox::fromJson(const Json &json)
{
    jsonio::requireObject(json, "box");
    return recordfields::readFields(json, quickEstimateBoxFields());
}

Json QuickEstimateBox::toJson() const
{
    return recordfields::writeFields(*this, quickEstimateBoxFields());
}

QString QuickEstimateBox::toText() const
{
    return recordfields::textFields(*this, quickEstimateBoxFields());
}

std::size_t qHash(const QuickEstimateBox &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quickEstimateBoxFields());
}

QuickEstimate QuickEstimate::fromJson(const Json &json)
{
    jsonio::requireObject(json, "quick estimate");
    return recordfields::readFields(json, quickEstimateFields());
}

Json QuickEstimate::toJson() const
{
    return recordfields::writeFields(*this, quickEstimateFields());
}

QString QuickEstimate::toText() const
{
    return recordfields::textFields(*this, quickEstimateFields());
}

std::size_t qHash(const QuickEstimate &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quickEstimateFields());
}
