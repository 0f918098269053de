/*
 * Reads, writes, prints and hashes a DiscountPreset from a single field table, so a key or
 * fallback changed there changes for all of these at once.
 */
#include "data/models/quotes/discount_preset.h"

#include "core/utils/record_fields.h"
#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &discountPresetFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DiscountPreset;
    // The fallbacks "fixed", true and 0 repeat the member initialisers in the header; keep the two
    // in step. `value` is the one field read leniently.
    static const auto fields = describe("DiscountPreset", field("id", &R::id, readIdText),
        field("company_id", &R::companyId, readIdText), field("name", &R::name, readString),
        field("type", &R::type, readStringOr, u"fixed"_s),
        lenientField("value", &R::value, readLenientRealOrZero, numbers::records),
        field("color", &R::color, readOptionalString),
        field("is_active", &R::isActive, readBoolOr, true),
        field("sort_order", &R::sortOrder, readIntOr, 0));
    return fields;
}

} // namespace

bool DiscountPreset::isFixed() const
{
    // The comparison is case-sensitive, so "Fixed" would count as a percentage too.
    return type == u"fixed"_s;
}

DiscountPreset DiscountPreset::fromJson(const Json &json)
{
    return billingread::readNamed(json, discountPresetFields());
}

Json DiscountPreset::toJson() const
{
    return recordfields::writeFields(*this, discountPresetFields());
}

QString DiscountPreset::toText() const
{
    return recordfields::textFields(*this, discountPresetFields());
}

std::size_t qHash(const DiscountPreset &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, discountPresetFields());
}
