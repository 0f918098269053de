/*
 * Maps one invoice line to and from JSON, text, a hash and edited copies through a single field
 * table, and words its quantity for display. The taxable flag is read by the rule of the invoice
 * line tax code, so both accept the same spellings.
 */
#include "data/models/billing/invoice_line_item.h"

#include "data/models/billing/billing_read.h"
#include "data/models/billing/invoice_line_tax.h"

#include <cmath>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

bool readTaxableFlag(const Json &json, std::string_view key)
{
    // A missing flag reads as false here; the line's category is not consulted, unlike in
    // resolveInvoiceLineItemIsTaxable.
    const Json *value = jsonio::find(json, key);
    return value && taxableFlag(*value);
}

const auto &invoiceLineItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = InvoiceLineItem;
    // The key "unit_price" fills the member price, hence the explicit name. Defaults given here
    // repeat the header's initialisers and must change with them.
    static const auto fields
        = describe("InvoiceLineItem", field("description", &R::description, readString),
            lenientField("quantity", &R::quantity, readLenientRealOrZero, numbers::records),
            lenientField("unit_price", &R::price, readLenientRealOrZero, numbers::records)
                .named("price"),
            lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
            field("unit", &R::unit, readOptionalString),
            field("area_name", &R::areaName, readOptionalString),
            field("hidden_on_quote", &R::hiddenOnQuote, readBoolOr, false),
            field("tax_category", &R::taxCategory, readStringOr, u"other"_s),
            field("is_taxable", &R::isTaxable, readTaxableFlag),
            field("tax_rate", &R::taxRate, readOptionalDouble));
    return fields;
}

} // namespace

InvoiceLineItem InvoiceLineItem::fromJson(const Json &json)
{
    return billingread::readNamed(json, invoiceLineItemFields());
}

Json InvoiceLineItem::toJson() const
{
    return recordfields::writeFields(*this, invoiceLineItemFields());
}

QString InvoiceLineItem::toText() const
{
    return recordfields::textFields(*this, invoiceLineItemFields());
}

std::size_t qHash(const InvoiceLineItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, invoiceLineItemFields());
}

InvoiceLineItem InvoiceLineItem::copyWith(const std::function<void(InvoiceLineItem &)> &edit) const
{
    return recordfields::copyWith(*this, edit, invoiceLineItemFields());
}

QString InvoiceLineItem::formattedQuantity() const
{
    // Whole quantities lose their decimals and others are rounded to two: 2 gives "2", 1.5 gives
    // "1.50" and 1.999 gives "2.00".
    const QString number = std::trunc(quantity) == quantity ? QString::number(quantity, 'f', 0)
                                                            : QString::number(quantity, 'f', 2);
    if (!unit || unit->isEmpty())
        return number;
    // Unit codes match in exact case; an unknown one is shown as it stands, so 3 with "slab" gives
    // "3 slab".
    if (*unit == u"sqft"_s)
        return number + u" sq ft"_s;
    if (*unit == u"linearFt"_s)
        return number + u" lin ft"_s;
    if (*unit == u"each"_s)
        return number + u" ea"_s;
    // A flat rate has no meaningful count, so the number is left out.
    if (*unit == u"flat"_s)
        return u"Flat rate"_s;
    return number + u' ' + *unit;
}
