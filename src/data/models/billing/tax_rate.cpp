/*
 * Converts tax rates through one shared field table and formats their percentages for display.
 * Formatting is a free function, so a bare number can be shown the same way as a stored rate.
 */
#include "data/models/billing/tax_rate.h"

#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &taxRateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TaxRate;
    // Only the percentage is a lenient field. A rate without is_active reads as active, as in the
    // struct's initialiser.
    static const auto fields = describe("TaxRate", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString), field("name", &R::name, readString),
        field("sequence", &R::sequence, readIntOr, 0),
        lenientField("tax_percentage", &R::taxPercentage, readLenientRealOrZero, numbers::records),
        field("state", &R::state, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("is_active", &R::isActive, readBoolOr, true),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

TaxRate TaxRate::fromJson(const Json &json)
{
    return billingread::readNamed(json, taxRateFields());
}

Json TaxRate::toJson() const
{
    return recordfields::writeFields(*this, taxRateFields());
}

QString TaxRate::toText() const
{
    return recordfields::textFields(*this, taxRateFields());
}

std::size_t qHash(const TaxRate &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, taxRateFields());
}

QString TaxRate::formattedTax() const
{
    return formatTaxPercent(taxPercentage) + u'%';
}

QString formatTaxPercent(double value)
{
    // Always writes four decimals and a point, whatever the locale. The point stops the loop below
    // from eating zeros of the whole part: 100 goes from "100.0000" to "100.", and 8.875 from
    // "8.8750" to "8.875".
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    // The point is left at the end only when all four decimals were zeros.
    if (text.endsWith(u'.'))
        text.chop(1);
    // A tiny negative value rounds to "-0", which no one writes.
    return text == u"-0"_s ? u"0"_s : text;
}

TaxRate TaxRate::copyWith(const std::function<void(TaxRate &)> &edit) const
{
    return recordfields::copyWith(*this, edit, taxRateFields());
}
