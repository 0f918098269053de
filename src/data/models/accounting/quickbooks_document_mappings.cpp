/*
 * Converts the links between local quotes, orders and payments and their QuickBooks counterparts
 * from and to JSON, to text and to hashes. Each type has one field table, and its fromJson,
 * toJson, toText and qHash do nothing but hand that table to the shared helpers, so the four
 * cannot drift apart. A payment mapping can carry an embedded payment, which has a table of its
 * own. The tables are built on first use and never changed afterwards.
 */
#include "data/models/accounting/quickbooks_document_mappings.h"

#include "data/models/billing/billing_read.h"

using jsonio::Json;

namespace {

// Pairs each backend key with its member and the reader for it. A new member needs a row here, or
// it is neither read nor written nor hashed, although operator== already compares it.
const auto &estimateMappingFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksEstimateMapping;
    // The four ids use readString and have no fallback, while the rest are optional or, like
    // sync_status, come with one. Synced is also the member's initial value, so a mapping built in
    // code and one read without a status agree.
    static const auto fields = describe("QuickBooksEstimateMapping",
        field("id", &R::id, readString), field("company_id", &R::companyId, readString),
        field("quote_id", &R::quoteId, readString),
        field("quickbooks_estimate_id", &R::quickbooksEstimateId, readString),
        field("quickbooks_doc_number", &R::quickbooksDocNumber, readOptionalString),
        field("sync_token", &R::syncToken, readOptionalString),
        enumField("sync_status", &R::syncStatus,
            enumNames("QuickBooksMappingSyncStatus", kQuickBooksMappingSyncStatusNames),
            QuickBooksMappingSyncStatus::Synced),
        field("quickbooks_invoice_id", &R::quickbooksInvoiceId, readOptionalString),
        field("quickbooks_data", &R::quickbooksData, readOptionalObject),
        field("last_synced_at", &R::lastSyncedAt, readOptionalDateTime),
        field("converted_at", &R::convertedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    // Returned by reference, which is valid only because the table is static and lives as long as
    // the program.
    return fields;
}

// Close to the estimate table, but keyed by order_id. Here quickbooks_invoice_id is the
// counterpart itself and therefore required, whereas an estimate has one only after it became an
// invoice.
const auto &invoiceMappingFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksInvoiceMapping;
    static const auto fields = describe("QuickBooksInvoiceMapping", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString), field("order_id", &R::orderId, readString),
        field("quickbooks_invoice_id", &R::quickbooksInvoiceId, readString),
        field("quickbooks_doc_number", &R::quickbooksDocNumber, readOptionalString),
        field("sync_token", &R::syncToken, readOptionalString),
        enumField("sync_status", &R::syncStatus,
            enumNames("QuickBooksMappingSyncStatus", kQuickBooksMappingSyncStatusNames),
            QuickBooksMappingSyncStatus::Synced),
        field("quickbooks_data", &R::quickbooksData, readOptionalObject),
        field("last_synced_at", &R::lastSyncedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

const auto &paymentNestedFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentNested;
    // Only the amount is lenient: a value that cannot be read gives 0 and is kept in unread. An
    // amount of 0 therefore means a zero payment only when unread holds nothing for it. The other
    // fields, payment_date among them, use strict readers.
    static const auto fields = describe("PaymentNested", field("id", &R::id, readString),
        field("invoice_id", &R::invoiceId, readString),
        lenientField("amount", &R::amount, readLenientRealOrZero, numbers::records),
        field("payment_method", &R::paymentMethod, readString),
        field("payment_date", &R::paymentDate, readDateTime),
        field("status", &R::status, readString));
    return fields;
}

const auto &paymentMappingFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksPaymentMapping;
    // The payment row is optional, so a mapping sent without its payment can still be read;
    // payment_id names the payment in either case. Unlike the other two mappings, this one has no
    // document number.
    static const auto fields = describe("QuickBooksPaymentMapping", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("payment_id", &R::paymentId, readString),
        field("quickbooks_payment_id", &R::quickbooksPaymentId, readString),
        field("sync_token", &R::syncToken, readOptionalString),
        enumField("sync_status", &R::syncStatus,
            enumNames("QuickBooksMappingSyncStatus", kQuickBooksMappingSyncStatusNames),
            QuickBooksMappingSyncStatus::Synced),
        field("quickbooks_data", &R::quickbooksData, readOptionalObject),
        field("last_synced_at", &R::lastSyncedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("payment", &R::payment, readOptionalRecord<PaymentNested>));
    return fields;
}

} // namespace

QuickBooksEstimateMapping QuickBooksEstimateMapping::fromJson(const Json &json)
{
    // The table's name, given to describe, goes along with its fields; keep it equal to the type's
    // name when a table is copied for a new type.
    return billingread::readNamed(json, estimateMappingFields());
}

Json QuickBooksEstimateMapping::toJson() const
{
    // Json keeps its keys in the order they are inserted, so moving rows in the table can change
    // the order of the written keys.
    return recordfields::writeFields(*this, estimateMappingFields());
}

QString QuickBooksEstimateMapping::toText() const
{
    return recordfields::textFields(*this, estimateMappingFields());
}

std::size_t qHash(const QuickBooksEstimateMapping &value, std::size_t seed)
{
    // Equal mappings must hash equally for QHash and QSet to work. The hash draws on the table's
    // members, all of which operator== compares too.
    return recordfields::hashFields(value, seed, estimateMappingFields());
}

QuickBooksInvoiceMapping QuickBooksInvoiceMapping::fromJson(const Json &json)
{
    return billingread::readNamed(json, invoiceMappingFields());
}

Json QuickBooksInvoiceMapping::toJson() const
{
    return recordfields::writeFields(*this, invoiceMappingFields());
}

QString QuickBooksInvoiceMapping::toText() const
{
    return recordfields::textFields(*this, invoiceMappingFields());
}

std::size_t qHash(const QuickBooksInvoiceMapping &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, invoiceMappingFields());
}

PaymentNested PaymentNested::fromJson(const Json &json)
{
    return billingread::readNamed(json, paymentNestedFields());
}

Json PaymentNested::toJson() const
{
    // Goes through the same table as fromJson, which is what lets an unreadable amount return in
    // its original form instead of as 0.
    return recordfields::writeFields(*this, paymentNestedFields());
}

QString PaymentNested::toText() const
{
    return recordfields::textFields(*this, paymentNestedFields());
}

std::size_t qHash(const PaymentNested &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentNestedFields());
}

QuickBooksPaymentMapping QuickBooksPaymentMapping::fromJson(const Json &json)
{
    // Reads the embedded payment as well, through the table's payment row; no second call is
    // needed.
    return billingread::readNamed(json, paymentMappingFields());
}

Json QuickBooksPaymentMapping::toJson() const
{
    return recordfields::writeFields(*this, paymentMappingFields());
}

QString QuickBooksPaymentMapping::toText() const
{
    return recordfields::textFields(*this, paymentMappingFields());
}

std::size_t qHash(const QuickBooksPaymentMapping &value, std::size_t seed)
{
    // The caller's seed is passed on, so hashes can be compared only when they were made with the
    // same seed.
    return recordfields::hashFields(value, seed, paymentMappingFields());
}
