/*
 * Reads four small records tied to a quote from JSON, and writes, prints and hashes them, all
 * driven by one field table per record. Each fromJson asks for an object first and then hands the
 * table to readFields; toJson, toText and qHash pass the same table to their own helpers, so a key
 * changed in a table changes for all four. The tables are local statics, built on the first call
 * and shared afterwards. Equality does not go through them: the header defaults it over the
 * members, so a new member needs a table line besides its declaration.
 */
#include "data/models/quotes/quote_summaries.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The return type is deduced, so this table, like the ones below, must be defined above the
// functions that call it.
const auto &quoteViewFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteView;
    // No field has a fallback: a view without a source holds none, which stays distinct from an
    // empty text.
    static const auto fields = describe("QuoteView", field("id", &R::id, readOptionalString),
        field("source", &R::source, readOptionalString),
        field("ip_address", &R::ipAddress, readOptionalString),
        field("viewed_at", &R::viewedAt, readOptionalDateTime));
    return fields;
}

const auto &orderSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OrderSummary;
    // "USD", "unpaid" and "active" repeat the initialisers in the header; change both together, or
    // an order read without these keys no longer matches a default one. The balance is read by
    // itself and not worked out: a total of 100 with 40 paid and no balance_due gives a balance of
    // 0, not 60.
    static const auto fields = describe("OrderSummary", field("id", &R::id, readString),
        field("number", &R::number, readOptionalString),
        field("name", &R::name, readOptionalString),
        field("currency", &R::currency, readStringOr, u"USD"_s),
        lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
        field("payment_status", &R::paymentStatus, readStringOr, u"unpaid"_s),
        lenientField("amount_paid", &R::amountPaid, readLenientRealOrZero, numbers::records),
        lenientField("balance_due", &R::balanceDue, readLenientRealOrZero, numbers::records),
        field("status", &R::status, readStringOr, u"active"_s),
        field("sale_date", &R::saleDate, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

const auto &paymentSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentSummary;
    // The refund is held beside the amount and not taken off it: 100 with 30 refunded stays 100
    // and 30. The "cash" fallback must match the header's initialiser.
    static const auto fields = describe("PaymentSummary", field("id", &R::id, readOptionalString),
        lenientField("amount", &R::amount, readLenientRealOrZero, numbers::records),
        lenientField(
            "refunded_amount", &R::refundedAmount, readLenientRealOrZero, numbers::records),
        field("method", &R::method, readStringOr, u"cash"_s),
        field("reference", &R::reference, readOptionalString),
        field("payment_date", &R::paymentDate, readOptionalDateTime),
        field("recorded_at", &R::recordedAt, readOptionalString),
        field("order_id", &R::orderId, readOptionalString),
        field("order_number", &R::orderNumber, readOptionalString));
    return fields;
}

const auto &contractSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ContractSummary;
    // Status and signing date are read independently, so a contract with signed_at but no status
    // reads as "draft".
    static const auto fields = describe("ContractSummary", field("id", &R::id, readString),
        field("number", &R::number, readOptionalString), field("title", &R::title, readString),
        field("status", &R::status, readStringOr, u"draft"_s),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("signed_at", &R::signedAt, readOptionalDateTime),
        field("signed_by_name", &R::signedByName, readOptionalString),
        field("has_signed_pdf", &R::hasSignedPdf, readBoolOr, false),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

} // namespace

QuoteView QuoteView::fromJson(const Json &json)
{
    jsonio::requireObject(json, "quote view");
    return recordfields::readFields(json, quoteViewFields());
}

Json QuoteView::toJson() const
{
    return recordfields::writeFields(*this, quoteViewFields());
}

QString QuoteView::toText() const
{
    return recordfields::textFields(*this, quoteViewFields());
}

std::size_t qHash(const QuoteView &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteViewFields());
}

OrderSummary OrderSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "order summary");
    return recordfields::readFields(json, orderSummaryFields());
}

Json OrderSummary::toJson() const
{
    return recordfields::writeFields(*this, orderSummaryFields());
}

QString OrderSummary::toText() const
{
    return recordfields::textFields(*this, orderSummaryFields());
}

// Orders that differ only in `unread` are unequal under the defaulted ==. Whatever is hashed must
// be something == compares too, or equal orders could land in different buckets.
std::size_t qHash(const OrderSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, orderSummaryFields());
}

PaymentSummary PaymentSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "payment summary");
    return recordfields::readFields(json, paymentSummaryFields());
}

Json PaymentSummary::toJson() const
{
    return recordfields::writeFields(*this, paymentSummaryFields());
}

QString PaymentSummary::toText() const
{
    return recordfields::textFields(*this, paymentSummaryFields());
}

std::size_t qHash(const PaymentSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentSummaryFields());
}

ContractSummary ContractSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "contract summary");
    return recordfields::readFields(json, contractSummaryFields());
}

Json ContractSummary::toJson() const
{
    return recordfields::writeFields(*this, contractSummaryFields());
}

QString ContractSummary::toText() const
{
    return recordfields::textFields(*this, contractSummaryFields());
}

std::size_t qHash(const ContractSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, contractSummaryFields());
}
