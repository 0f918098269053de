/*
 * Turns the backend's pricing and line comparison answers into plain value snapshots. Each public
 * fromJson runs its reads inside one wrapper that checks for an object and puts the record's name
 * on a failure. Lists go through a shared helper that builds their elements with a reader
 * function, so the record readers nest. Amounts are read leniently, while texts, ids and list
 * shapes go through readers that can fail the whole record.
 */
#include "data/models/catalog/catalog_pricing.h"

#include "core/utils/json/json_io.h"
#include "core/utils/numbers/number_text.h"
#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Reads through `read`; a failure names the record, and the key and value it failed on.
template <typename Read> auto readPricingRecord(const char *recordName, const Json &json, Read read)
{
    // Stands outside the try, so a value that is no object is reported by requireObject itself and
    // is not named a second time.
    jsonio::requireObject(json, recordName);
    try {
        return read();
    } catch (const JsonReadError &failure) {
        // Has to throw: this branch returns no value, although the deduced return type is that of
        // `read`.
        billingread::failNamed(recordName, json, failure);
    }
}

// Amounts: a number, or a text spelling one; anything else counts as 0 and never fails.
double amountOf(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return value ? numbertext::realOrZero(*value) : 0.0;
}

// Keeps an absent amount apart from a zero one. Without the key the result is empty, while a
// present text that spells no number, such as "n/a", gives 0.
std::optional<double> optionalAmountOf(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return value ? std::optional(numbertext::realOrZero(*value)) : std::nullopt;
}

// The objects of a list, in order; absent or null is an empty list.
template <typename Read> auto readEach(const Json &object, std::string_view key, Read read)
{
    // The element type follows from what `read` returns, so one helper serves both the fromJson
    // functions and the local readers. An exception from one element abandons the whole list; no
    // partial list is returned.
    QList<decltype(read(object))> values;
    for (const OpaqueJson &element : jsonio::readObjectList(object, key))
        values.append(read(element.json()));
    return values;
}

// Whether the backend priced any cost without a multiplier. Elements that are no objects are
// skipped; a value that is no list is a failure.
bool anyCostWithoutMultiplier(const Json &object)
{
    const Json *costs = jsonio::find(object, "costs");
    if (!costs)
        return false;
    if (!costs->is_array())
        jsonio::failType("costs", "a list");
    for (const Json &cost : *costs) {
        if (!cost.is_object())
            continue;
        // Only the exact text "none" counts. With costs [5, {"multiplier_source": "line"},
        // {"multiplier_source": "none"}] the 5 is skipped, the second element does not match and
        // the third gives true. An object without the key does not count.
        const auto source = cost.find("multiplier_source");
        if (source != cost.end() && source->is_string() && source->get<QString>() == u"none"_s)
            return true;
    }
    return false;
}

// Has no naming wrapper of its own, so a failure here is caught by the one around CatalogPricing
// and carries that record's name.
UnpricedItem unpricedItemOf(const Json &json)
{
    return UnpricedItem { .itemId = jsonio::readIdText(json, "catalog_item_id"),
        .lineId = jsonio::readIdText(json, "line_id"),
        .sku = jsonio::readIdText(json, "sku") };
}

RememberedMod rememberedModOf(const Json &json)
{
    return readPricingRecord("RememberedMod", json, [&] {
        // The initializers run in the order written, which must also be the order of the members
        // in the struct. The first bad key therefore ends the read.
        return RememberedMod { .index = jsonio::readInt(json, "index"),
            .listPrice = amountOf(json, "list_price"),
            .name = jsonio::readIdText(json, "name") };
    });
}

// Reduces the suggestion object to its sku. No suggestion and a suggestion without a sku both end
// up empty, so callers cannot tell them apart.
std::optional<QString> suggestedSkuOf(const Json &json)
{
    const Json *suggestion = jsonio::find(json, "suggestion");
    if (!suggestion)
        return std::nullopt;
    if (!suggestion->is_object())
        jsonio::failType("suggestion", "an object");
    return jsonio::readOptionalIdText(*suggestion, "sku");
}

UnmatchedItem unmatchedItemOf(const Json &json)
{
    return readPricingRecord("UnmatchedItem", json, [&] {
        return UnmatchedItem { .qty = amountOf(json, "qty"),
            .sku = jsonio::readIdText(json, "sku"),
            .suggestion = suggestedSkuOf(json) };
    });
}

} // namespace

PricedLine PricedLine::fromJson(const Json &json)
{
    return readPricingRecord("PricedLine", json, [&] {
        using namespace jsonio;
        PricedLine line;
        // The fallbacks "custom" and "each" repeat the member initializers in the header; change
        // both together, or a parsed line and a default-built one will differ.
        line.type = readStringOr(json, "type", u"custom"_s);
        line.name = readStringOr(json, "name", {});
        line.sku = readOptionalString(json, "sku");
        line.catalogItemId = readOptionalIdText(json, "catalog_item_id");
        line.unit = readStringOr(json, "unit", u"each"_s);
        line.total = amountOf(json, "total");
        return line;
    });
}

CatalogPricing CatalogPricing::fromJson(const Json &json)
{
    return readPricingRecord("CatalogPricing", json, [&] {
        using namespace jsonio;
        CatalogPricing pricing;
        pricing.lineItems = readEach(json, "line_items", PricedLine::fromJson);
        pricing.subtotal = amountOf(json, "subtotal");
        pricing.discountAmount = amountOf(json, "discount_amount");
        pricing.tax = amountOf(json, "tax");
        pricing.total = amountOf(json, "total");
        // Margin and tax percentage stay empty when the backend leaves them out, unlike the totals
        // above, which become 0.
        pricing.grossMargin = optionalAmountOf(json, "gross_margin");
        pricing.hasCostWithoutMultiplier = anyCostWithoutMultiplier(json);
        pricing.taxPercentage = optionalAmountOf(json, "tax_percentage");
        pricing.taxRateSource = readOptionalString(json, "tax_rate_source");
        pricing.unpriced = readEach(json, "unpriced", unpricedItemOf);
        pricing.rememberedMods = readEach(json, "remembered_mods", rememberedModOf);
        return pricing;
    });
}

LinePriceComparison LinePriceComparison::fromJson(const Json &json)
{
    return readPricingRecord("LinePriceComparison", json, [&] {
        using namespace jsonio;
        LinePriceComparison comparison;
        // The line id is read with no fallback given, whereas a missing name becomes an empty
        // text.
        comparison.lineId = readString(json, "line_id");
        comparison.lineName = readStringOr(json, "line_name", {});
        comparison.manufacturer = readOptionalString(json, "manufacturer");
        comparison.total = amountOf(json, "total");
        comparison.unmatched = readEach(json, "unmatched", unmatchedItemOf);
        comparison.itemsMapped = readObjectList(json, "items_mapped");
        comparison.multiplierSource = readOptionalString(json, "multiplier_source");
        return comparison;
    });
}
