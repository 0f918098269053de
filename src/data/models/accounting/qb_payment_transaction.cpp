/*
 * Converts one gateway transaction to and from JSON, to text and to a hash. All four operations
 * hand the same field table to shared helpers, so the table is the one place that decides a
 * field's key, its reader and any special text form. The methods themselves hold no logic of their
 * own.
 */
#include "data/models/accounting/qb_payment_transaction.h"

#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Differs from the header's table in one row: VoidType is "voidType" here and "void" there. The
// field table takes both, so a new transaction type needs a row in each and a larger size, also in
// the RenamedEnumForm argument.
constexpr std::array<jsonio::EnumName<QbTransactionType>, 4> kQbTransactionTypeTextNames { {
    { QbTransactionType::Charge, "charge" },
    { QbTransactionType::Capture, "capture" },
    { QbTransactionType::Refund, "refund" },
    { QbTransactionType::VoidType, "voidType" },
} };

const auto &qbPaymentTransactionFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QbPaymentTransaction;
    // The key "type" and the member transactionType differ, which is why that entry also carries a
    // name. Entries with PresenceForm are the ones whose content must stay out of the text form; a
    // new field holding gateway codes or keys needs the same marking, because an entry without it
    // has no such form. The amount uses a reader that ends in zero, whereas fee_refunded stays
    // optional, so "not stated" remains distinct from a fee of 0. The fallback "USD" repeats the
    // member's default. The member unread has no entry of its own.
    static const auto fields = describe("QbPaymentTransaction",
        field("id", &R::id, textFormOrEmpty), field("company_id", &R::companyId, textFormOrEmpty),
        field("payment_id", &R::paymentId, textFormOrEmpty),
        field("invoice_id", &R::invoiceId, textFormOrEmpty),
        field("quickbooks_charge_id", &R::quickbooksChargeId, readOptionalString),
        field("quickbooks_capture_id", &R::quickbooksCaptureId, readOptionalString),
        enumField(
            "type", &R::transactionType, enumNames("QbTransactionType", kQbTransactionTypeNames))
            .as(billingread::RenamedEnumForm<QbTransactionType, 4> {
                "QbTransactionType", &kQbTransactionTypeNames, &kQbTransactionTypeTextNames })
            .named("transactionType"),
        enumField(
            "status", &R::status, enumNames("QbTransactionStatus", kQbTransactionStatusNames)),
        lenientField("amount", &R::amount, readLenientRealOrZero, numbers::records),
        lenientField("fee_refunded", &R::feeRefunded, readLenientReal, numbers::records),
        field("currency", &R::currency, readStringOr, u"USD"_s),
        enumField("payment_method_type", &R::paymentMethodType,
            enumNames("QbPaymentMethodType", kQbPaymentMethodTypeNames)),
        field("last_four", &R::lastFour, billingread::readOptionalLastFour),
        field("card_brand", &R::cardBrand, readOptionalString),
        field("auth_code", &R::authCode, readOptionalString).as(billingread::PresenceForm {}),
        field("avs_result", &R::avsResult, readOptionalString).as(billingread::PresenceForm {}),
        field("cvv_result", &R::cvvResult, readOptionalString).as(billingread::PresenceForm {}),
        field("decline_code", &R::declineCode, readOptionalString),
        field("decline_message", &R::declineMessage, readOptionalString),
        field("raw_response", &R::rawResponse, readOptionalObject).as(billingread::PresenceForm {}),
        field("idempotency_key", &R::idempotencyKey, readOptionalString)
            .as(billingread::PresenceForm {}),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

QbPaymentTransaction QbPaymentTransaction::fromJson(const Json &json)
{
    return billingread::readNamed(json, qbPaymentTransactionFields());
}

Json QbPaymentTransaction::toJson() const
{
    return recordfields::writeFields(*this, qbPaymentTransactionFields());
}

// Uses the table's text forms, so it is the form to use where the raw answer and the idempotency
// key must not appear.
QString QbPaymentTransaction::toText() const
{
    return recordfields::textFields(*this, qbPaymentTransactionFields());
}

// Equality in the header covers every member, including unread, so two records may differ and
// still share a hash if the table's fields agree; that costs a collision, not a wrong lookup.
std::size_t qHash(const QbPaymentTransaction &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, qbPaymentTransactionFields());
}
