/*
 * Moves a payment between JSON, text, hash and edited copies through one shared table of fields.
 * The table pairs each JSON key with a member and a reader, and the five functions that use it
 * only hand it to a helper, so a field is added or changed in the table rather than in them. Two
 * small rules sit beside it: the English label of a status, and the test for payments that exist
 * only in QuickBooks.
 */
#include "data/models/billing/payment.h"

#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The member who recorded the payment: a text, or an object with an id.
std::optional<QString> readProcessedBy(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    // The pointer is tested before it is followed, so a payment without this key simply has no
    // recorder.
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return value->get<QString>();
    // Only the id of an object is kept, because the member holds a single text: {"id": "u7",
    // "name": "x"} and the plain text "u7" both end up as u7.
    if (value->is_object())
        return jsonio::readOptionalIdText(*value, "id");
    // Numbers, flags, lists and null give no value here instead of a failure, so an odd recorder
    // does not make the whole payment unreadable.
    return std::nullopt;
}

// Returns a reference to a function-local static: the table is built on the first call, under the
// language's thread-safe initialisation, and reused afterwards.
const auto &paymentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Payment;
    // The three amounts are lenient fields, the other members are not. The fallbacks given here
    // (false for both deposit flags, "manual" for the source) repeat the member initialisers in
    // the struct, so change both together or a payment built in code will differ from one that was
    // read.
    static const auto fields = describe("Payment", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("invoice_id", &R::invoiceId, readOptionalString),
        field("project_id", &R::projectId, readOptionalString),
        field("quote_id", &R::quoteId, readOptionalString),
        field("applied_to_invoice_id", &R::appliedToInvoiceId, readOptionalString),
        field("client_id", &R::clientId, readOptionalString),
        lenientField("amount", &R::amount, readLenientRealOrZero, numbers::records),
        lenientField(
            "refunded_amount", &R::refundedAmount, readLenientRealOrZero, numbers::records),
        lenientField(
            "surcharge_amount", &R::surchargeAmount, readLenientRealOrZero, numbers::records),
        field("currency", &R::currency, readOptionalString),
        field("payment_method", &R::paymentMethod, readString),
        field("payment_method_details", &R::paymentMethodDetails, readOptionalObject),
        field("check_photo_url", &R::checkPhotoUrl, readOptionalString),
        field("transaction_id", &R::transactionId, readOptionalString),
        field("reference_number", &R::referenceNumber, readOptionalString),
        field("payment_date", &R::paymentDate, readDateTime),
        enumField("status", &R::status, enumNames("PaymentStatus", kPaymentStatusNames)),
        field("gateway", &R::gateway, readOptionalString),
        field("gateway_response", &R::gatewayResponse, readOptionalObject),
        field("notes", &R::notes, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("processed_by", &R::processedBy, readProcessedBy),
        field("project_code", &R::projectCode, readOptionalString),
        field("project_name", &R::projectName, readOptionalString),
        field("client_name", &R::clientName, readOptionalString),
        field("client_avatar_url", &R::clientAvatarUrl, readOptionalString),
        field("quickbooks_payment_id", &R::quickbooksPaymentId, readOptionalString),
        field("quickbooks_synced_at", &R::quickbooksSyncedAt, readOptionalDateTime),
        field("is_applied_deposit", &R::isAppliedDeposit, readBoolOr, false),
        field("is_deposit", &R::isDeposit, readBoolOr, false),
        field("deposit_payment_url", &R::depositPaymentUrl, readOptionalString),
        field("created_at", &R::createdAt, readDateTime),
        field("updated_at", &R::updatedAt, readDateTime),
        field("source", &R::source, readStringOr, u"manual"_s),
        field("related", &R::related, readOptionalObject));
    return fields;
}

} // namespace

Payment Payment::fromJson(const Json &json)
{
    return billingread::readNamed(json, paymentFields());
}

Json Payment::toJson() const
{
    return recordfields::writeFields(*this, paymentFields());
}

QString Payment::toText() const
{
    return recordfields::textFields(*this, paymentFields());
}

// Equality compares every member, while the hash works from the table. Equal payments must hash
// equal for QHash and QSet to find them.
std::size_t qHash(const Payment &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentFields());
}

QString Payment::statusLabel() const
{
    // There is no default case, which lets a compiler warn when a new status is left out. Such a
    // status would otherwise get the label of the last line.
    switch (status) {
    case PaymentStatus::Pending:
        return u"Pending"_s;
    case PaymentStatus::Completed:
        return u"Completed"_s;
    case PaymentStatus::Failed:
        return u"Failed"_s;
    case PaymentStatus::Refunded:
        return u"Refunded"_s;
    case PaymentStatus::PartiallyRefunded:
        break;
    }
    return u"Partially Refunded"_s;
}

bool Payment::isQuickBooksOnly() const
{
    // Both parts must hold. The source is compared exactly, case included, and a project id that
    // is present but empty still counts as a project.
    return source == u"quickbooks"_s && !projectId;
}

Payment Payment::copyWith(const std::function<void(Payment &)> &edit) const
{
    return recordfields::copyWith(*this, edit, paymentFields());
}
