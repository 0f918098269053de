/*
 * Turns quote lines and hand-added charges from JSON into structs and back, and gives both a text
 * form and a hash. One table of field descriptions per struct drives these operations, so a key,
 * its reader and its fallback are stated in one place. Reading checks the shape first and, for a
 * line, moves values from older keys into place before the table is applied. Writing a line
 * applies the table and then takes out the wall keys that have no value.
 */
#include "data/models/quotes/quote_line_item.h"

#include "core/utils/record_fields.h"

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A new member needs an entry here to be read and written under a key of its own; the defaulted
// operator== compares it even without one. The fallbacks repeat the struct's initialisers and have
// to agree with them, such as 1.0 for qty and "none" for discountType.
const auto &quoteLineItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteLineItem;
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const auto fields = describe("QuoteLineItem",
        field("type", &R::type, readOptionalString),
        field("name", &R::name, readStringOr, QString()),
        lenientField("qty", &R::qty, readLenientRealOr, numbers::keptAsZero, 1.0),
        lenientField("unit_price", &R::unitPrice, readLenientRealOrZero, numbers::records),
        lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
        field("hidden_on_quote", &R::hiddenOnQuote, readBoolOr, false),
        field("unit", &R::unit, readOptionalString),
        field("discount_type", &R::discountType, readStringOr, u"none"_s),
        lenientField("discount_value", &R::discountValue, readLenientRealOrZero, numbers::records),
        field("allow_discount", &R::allowDiscount, readBoolOr, true),
        field("editable_price_on_quote", &R::editablePriceOnQuote, readBoolOr, true),
        field("tax_category", &R::taxCategory, readOptionalString),
        lenientField("tax_rate", &R::taxRate, readLenientRealOrZero, numbers::records),
        lenientField("tax_amount", &R::taxAmount, readLenientRealOrZero, numbers::records),
        field("is_taxable", &R::isTaxable, readBoolOr, true),
        field("area_name", &R::areaName, readOptionalString),
        field("area_id", &R::areaId, readOptionalString),
        field("area_units", &R::areaUnits, readIntOr, 1), field("sku", &R::sku, readOptionalString),
        field("catalog_item_id", &R::catalogItemId, readOptionalString),
        field("hinge", &R::hinge, readOptionalString), field("mods", &R::mods, readStringList),
        field("wall_ref", &R::wallRef, readOptionalString),
        field("position", &R::position, readOptionalInt));
    return fields;
}

// A charge counts in whole numbers, so quantity has an integer reader, while the qty of a line is
// a real number.
const auto &quoteCustomItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteCustomItem;
    static const auto fields
        = describe("QuoteCustomItem", field("id", &R::id, readStringOr, QString()),
            field("name", &R::name, readStringOr, QString()),
            field("description", &R::description, readStringOr, QString()),
            field("quantity", &R::quantity, readIntOr, 1),
            lenientField("unit_price", &R::unitPrice, readLenientRealOrZero, numbers::records),
            field("type", &R::type, readStringOr, u"charge"_s),
            field("area_id", &R::areaId, readOptionalString));
    return fields;
}

} // namespace

QuoteLineItem QuoteLineItem::fromJson(const Json &json)
{
    // Comes before the lookups because find() on a value that is no object just returns end() and
    // would report nothing.
    jsonio::requireObject(json, "quote line item");
    // A line stored under the older names `quantity` and `price` reads as the backend prices it:
    // by them where `qty` and `unit_price` are missing.
    std::optional<Json> renamed;
    for (const auto &[name, older] :
        { std::pair { "qty", "quantity" }, { "unit_price", "price" } }) {
        const auto given = json.find(name);
        const auto old = json.find(older);
        // Null counts as missing, zero does not: with quantity 3, a null qty becomes 3, but a qty
        // of 0 stays 0.
        if ((given == json.end() || given->is_null()) && old != json.end() && !old->is_null()) {
            // The copy is made at the first renamed key and shared by both, so a line with current
            // keys is read without copying. The lookups stay on the original, whose iterators the
            // writes to the copy cannot disturb.
            if (!renamed)
                renamed = json;
            (*renamed)[name] = *old;
        }
    }
    return recordfields::readFields(renamed ? *renamed : json, quoteLineItemFields());
}

Json QuoteLineItem::toJson() const
{
    Json json = recordfields::writeFields(*this, quoteLineItemFields());
    // Each wall key is tested by itself, so a line with a wallRef but no position still writes
    // wall_ref.
    if (!wallRef)
        json.erase("wall_ref");
    // Asks whether a value is present, not whether it is above zero: position 0 is written.
    if (!position)
        json.erase("position");
    return json;
}

QString QuoteLineItem::toText() const
{
    return recordfields::textFields(*this, quoteLineItemFields());
}

std::size_t qHash(const QuoteLineItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteLineItemFields());
}

// No older names are looked up for a charge, unlike for a quote line.
QuoteCustomItem QuoteCustomItem::fromJson(const Json &json)
{
    jsonio::requireObject(json, "quote custom item");
    return recordfields::readFields(json, quoteCustomItemFields());
}

Json QuoteCustomItem::toJson() const
{
    return recordfields::writeFields(*this, quoteCustomItemFields());
}

QString QuoteCustomItem::toText() const
{
    return recordfields::textFields(*this, quoteCustomItemFields());
}

std::size_t qHash(const QuoteCustomItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteCustomItemFields());
}
