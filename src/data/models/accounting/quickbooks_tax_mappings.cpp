/*
 * Converts payment methods, tax rates and tax codes of QuickBooks, and their mappings to local
 * records, from and to JSON, to text and to hashes. Every type has a field table that its four
 * conversions share, so the rules for absent or odd values stand in the tables alone. Mappings can
 * embed the local record or the tax code they point to, each described by its own table. Two small
 * readers handle what the shared ones do not: a list of any values, and an id that goes by two
 * names.
 */
#include "data/models/accounting/quickbooks_tax_mappings.h"

#include "data/models/billing/billing_read.h"

using jsonio::Json;

namespace {

// A JSON list of any values, kept as it arrived.
std::optional<OpaqueJson> readOptionalTaxRateList(const Json &json, std::string_view key)
{
    // An absent list gives nullopt, which stays distinct from an empty list: [] passes the check
    // below and is kept as [].
    const Json *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    // Only the outer kind is checked. A single object is refused even if it looks like a rate,
    // while a list of mixed values such as [1, "a"] is accepted; code that looks into the list
    // must check each element.
    if (!value->is_array())
        jsonio::failType(key, "a list");
    return OpaqueJson(*value);
}

// Older replies name the tax code's id "tax_code_id".
std::optional<QString> readTaxCodeId(const Json &json, std::string_view key)
{
    // The newer name wins when both are present, and the older is then not looked at. A value of
    // the wrong kind under the newer name is not replaced by the older one either.
    if (jsonio::find(json, key))
        return jsonio::readOptionalString(json, key);
    // Reading is the only place that knows the older name. A reply with "tax_code_id": "7" gives
    // the id 7, which is written back under the key of the table, quickbooks_tax_code_id.
    return jsonio::readOptionalString(json, "tax_code_id");
}

const auto &quickBooksPaymentMethodFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksPaymentMethod;
    // The two flags fall back in opposite directions: a method is taken as active unless the reply
    // says otherwise, and as mapped only if the reply says so.
    static const auto fields = describe("QuickBooksPaymentMethod", field("id", &R::id, readString),
        field("name", &R::name, readString), field("type", &R::type, readOptionalString),
        field("active", &R::active, readBoolOr, true),
        field("is_mapped", &R::isMapped, readBoolOr, false));
    return fields;
}

const auto &quickBooksTaxRateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksTaxRate;
    // rate_value uses a plain reader with 0.0 as fallback, so a rate of 0 can also mean that none
    // was sent. The rates in the mapping tables below are lenient instead; the readers are not
    // interchangeable.
    static const auto fields = describe("QuickBooksTaxRate", field("id", &R::id, readString),
        field("name", &R::name, readString), field("rate_value", &R::rateValue, readDoubleOr, 0.0),
        field("description", &R::description, readOptionalString),
        field("active", &R::active, readBoolOr, true),
        field("is_mapped", &R::isMapped, readBoolOr, false));
    // Static, so the reference outlives the call. The first call builds the table, and the
    // language guarantees that this happens once even if several threads arrive together.
    return fields;
}

const auto &paymentMethodNestedFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentMethodNested;
    // The local payment method as embedded in a mapping. Its flag is called is_active, while the
    // QuickBooks record above says active; a key copied from one table to the other would silently
    // fall back to true.
    static const auto fields = describe("PaymentMethodNested", field("id", &R::id, readString),
        field("name", &R::name, readString), field("is_active", &R::isActive, readBoolOr, true),
        field("sequence", &R::sequence, readOptionalInt));
    return fields;
}

const auto &paymentMethodMappingFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksPaymentMethodMapping;
    // payment_method_id is required but the embedded payment_method is not, so the link is known
    // even when the record is not sent along. The name and type are copies of the QuickBooks side
    // and may differ from the embedded record's name.
    static const auto fields = describe("QuickBooksPaymentMethodMapping",
        field("id", &R::id, readString), field("company_id", &R::companyId, readString),
        field("payment_method_id", &R::paymentMethodId, readString),
        field("quickbooks_payment_method_id", &R::quickbooksPaymentMethodId, readString),
        field("quickbooks_name", &R::quickbooksName, readString),
        field("quickbooks_type", &R::quickbooksType, readOptionalString),
        field("sync_token", &R::syncToken, readOptionalString),
        enumField("sync_status", &R::syncStatus,
            enumNames("QuickBooksMappingSyncStatus", kQuickBooksMappingSyncStatusNames),
            QuickBooksMappingSyncStatus::Synced),
        field("quickbooks_data", &R::quickbooksData, readOptionalObject),
        field("last_synced_at", &R::lastSyncedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("payment_method", &R::paymentMethod, readOptionalRecord<PaymentMethodNested>));
    return fields;
}

const auto &taxRateNestedFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TaxRateNested;
    // A tax_percentage that cannot be read becomes 0 instead of failing the record, and with it
    // the whole mapping that embeds it.
    static const auto fields = describe("TaxRateNested", field("id", &R::id, readString),
        field("name", &R::name, readString),
        lenientField("tax_percentage", &R::taxPercentage, readLenientRealOrZero, numbers::records),
        field("is_active", &R::isActive, readBoolOr, true),
        field("sequence", &R::sequence, readOptionalInt));
    return fields;
}

const auto &taxRateMappingFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksTaxRateMapping;
    // quickbooks_rate and the embedded tax_percentage are separate numbers, one from each side,
    // and nothing here makes them agree. They have different readers: only the one for
    // tax_percentage substitutes zero, so keep an unknown QuickBooks rate apart from a rate of 0.
    static const auto fields = describe("QuickBooksTaxRateMapping", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("tax_rate_id", &R::taxRateId, readString),
        field("quickbooks_tax_rate_id", &R::quickbooksTaxRateId, readString),
        field("quickbooks_name", &R::quickbooksName, readString),
        lenientField("quickbooks_rate", &R::quickbooksRate, readLenientReal, numbers::records),
        field("sync_token", &R::syncToken, readOptionalString),
        enumField("sync_status", &R::syncStatus,
            enumNames("QuickBooksMappingSyncStatus", kQuickBooksMappingSyncStatusNames),
            QuickBooksMappingSyncStatus::Synced),
        field("quickbooks_data", &R::quickbooksData, readOptionalObject),
        field("last_synced_at", &R::lastSyncedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("tax_rate", &R::taxRate, readOptionalRecord<TaxRateNested>));
    return fields;
}

const auto &quickBooksTaxCodeFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksTaxCode;
    // Carries two ids: id is the record's own and quickbooks_id the one in QuickBooks. tax_rates
    // needs the special reader because readOptionalObject, used for quickbooks_data elsewhere, is
    // meant for an object and this is a list.
    static const auto fields = describe("QuickBooksTaxCode", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("quickbooks_id", &R::quickbooksId, readString), field("name", &R::name, readString),
        field("description", &R::description, readOptionalString),
        field("is_taxable", &R::isTaxable, readBoolOr, true),
        field("is_active", &R::isActive, readBoolOr, true),
        field("tax_rates", &R::taxRates, readOptionalTaxRateList),
        field("last_synced_at", &R::lastSyncedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

const auto &taxCategoryMappingFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksTaxCategoryMapping;
    // Only category has neither a fallback nor an optional reader, so a reply with just a category
    // can be read. The id and company_id are then empty, so look at category to identify such a
    // mapping.
    static const auto fields
        = describe("QuickBooksTaxCategoryMapping", field("id", &R::id, readStringOr, QString()),
            field("company_id", &R::companyId, readStringOr, QString()),
            field("category", &R::category, readString),
            field("quickbooks_tax_code_id", &R::quickbooksTaxCodeId, readTaxCodeId),
            field("tax_code", &R::taxCode, readOptionalRecord<QuickBooksTaxCode>),
            field("created_at", &R::createdAt, readOptionalDateTime),
            field("updated_at", &R::updatedAt, readOptionalDateTime));
    // The tax code's id and the embedded tax_code are read independently. Either can be present
    // without the other, and nothing here compares them.
    return fields;
}

} // namespace

QuickBooksPaymentMethod QuickBooksPaymentMethod::fromJson(const Json &json)
{
    // The tables stay private to this source file, so fromJson is how other code builds the record
    // from a reply.
    return billingread::readNamed(json, quickBooksPaymentMethodFields());
}

Json QuickBooksPaymentMethod::toJson() const
{
    // Writes the flags from the members, so one that was absent in the reply and took its fallback
    // is a real value by now.
    return recordfields::writeFields(*this, quickBooksPaymentMethodFields());
}

QString QuickBooksPaymentMethod::toText() const
{
    return recordfields::textFields(*this, quickBooksPaymentMethodFields());
}

std::size_t qHash(const QuickBooksPaymentMethod &value, std::size_t seed)
{
    // Uses the members named in the table, is_mapped included: the same method hashes differently
    // once it has been mapped, so do not change one that serves as a key in a QHash.
    return recordfields::hashFields(value, seed, quickBooksPaymentMethodFields());
}

QuickBooksTaxRate QuickBooksTaxRate::fromJson(const Json &json)
{
    return billingread::readNamed(json, quickBooksTaxRateFields());
}

Json QuickBooksTaxRate::toJson() const
{
    // Cannot tell a rate that was sent as 0 from one that fell back to 0.0, since the member holds
    // the same number for both.
    return recordfields::writeFields(*this, quickBooksTaxRateFields());
}

QString QuickBooksTaxRate::toText() const
{
    return recordfields::textFields(*this, quickBooksTaxRateFields());
}

std::size_t qHash(const QuickBooksTaxRate &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quickBooksTaxRateFields());
}

PaymentMethodNested PaymentMethodNested::fromJson(const Json &json)
{
    // Serves a payment method on its own; inside a mapping the record is reached through the
    // payment_method row.
    return billingread::readNamed(json, paymentMethodNestedFields());
}

Json PaymentMethodNested::toJson() const
{
    return recordfields::writeFields(*this, paymentMethodNestedFields());
}

QString PaymentMethodNested::toText() const
{
    return recordfields::textFields(*this, paymentMethodNestedFields());
}

std::size_t qHash(const PaymentMethodNested &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentMethodNestedFields());
}

QuickBooksPaymentMethodMapping QuickBooksPaymentMethodMapping::fromJson(const Json &json)
{
    // One call reads the mapping and, when present, its payment method.
    return billingread::readNamed(json, paymentMethodMappingFields());
}

Json QuickBooksPaymentMethodMapping::toJson() const
{
    return recordfields::writeFields(*this, paymentMethodMappingFields());
}

QString QuickBooksPaymentMethodMapping::toText() const
{
    return recordfields::textFields(*this, paymentMethodMappingFields());
}

std::size_t qHash(const QuickBooksPaymentMethodMapping &value, std::size_t seed)
{
    // A changed sync token or date changes the hash although the link is the same. To find a
    // mapping by its link, use the ids as the key.
    return recordfields::hashFields(value, seed, paymentMethodMappingFields());
}

TaxRateNested TaxRateNested::fromJson(const Json &json)
{
    return billingread::readNamed(json, taxRateNestedFields());
}

Json TaxRateNested::toJson() const
{
    // Shares the table with fromJson, so the lenient treatment of tax_percentage applies in both
    // directions.
    return recordfields::writeFields(*this, taxRateNestedFields());
}

QString TaxRateNested::toText() const
{
    return recordfields::textFields(*this, taxRateNestedFields());
}

std::size_t qHash(const TaxRateNested &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, taxRateNestedFields());
}

QuickBooksTaxRateMapping QuickBooksTaxRateMapping::fromJson(const Json &json)
{
    // A rate that cannot be read does not stop the mapping from being read, but a missing required
    // id is not covered by that leniency.
    return billingread::readNamed(json, taxRateMappingFields());
}

Json QuickBooksTaxRateMapping::toJson() const
{
    return recordfields::writeFields(*this, taxRateMappingFields());
}

QString QuickBooksTaxRateMapping::toText() const
{
    return recordfields::textFields(*this, taxRateMappingFields());
}

std::size_t qHash(const QuickBooksTaxRateMapping &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, taxRateMappingFields());
}

QuickBooksTaxCode QuickBooksTaxCode::fromJson(const Json &json)
{
    // Also the form in which a tax category mapping embeds its code, so a stricter row in this
    // table affects those mappings too.
    return billingread::readNamed(json, quickBooksTaxCodeFields());
}

Json QuickBooksTaxCode::toJson() const
{
    // The list of tax rates goes out as it came in, including elements this program knows nothing
    // about.
    return recordfields::writeFields(*this, quickBooksTaxCodeFields());
}

QString QuickBooksTaxCode::toText() const
{
    return recordfields::textFields(*this, quickBooksTaxCodeFields());
}

std::size_t qHash(const QuickBooksTaxCode &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quickBooksTaxCodeFields());
}

QuickBooksTaxCategoryMapping QuickBooksTaxCategoryMapping::fromJson(const Json &json)
{
    // Accepts both names for the tax code's id; see readTaxCodeId for which one counts.
    return billingread::readNamed(json, taxCategoryMappingFields());
}

Json QuickBooksTaxCategoryMapping::toJson() const
{
    // Reading a reply that uses the older name and writing it again does not reproduce it, because
    // the id moves to the newer key.
    return recordfields::writeFields(*this, taxCategoryMappingFields());
}

QString QuickBooksTaxCategoryMapping::toText() const
{
    return recordfields::textFields(*this, taxCategoryMappingFields());
}

std::size_t qHash(const QuickBooksTaxCategoryMapping &value, std::size_t seed)
{
    // Two mappings read from replies that differ only in the name used for the tax code's id are
    // equal and hash alike, since the name is not kept.
    return recordfields::hashFields(value, seed, taxCategoryMappingFields());
}
