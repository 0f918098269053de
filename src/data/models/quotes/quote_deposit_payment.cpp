/*
 * Reads, writes, prints and hashes a deposit payment through one shared field table, and tells
 * whether the payment is still open.
 */
#include "data/models/quotes/quote_deposit_payment.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &quoteDepositPaymentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteDepositPayment;
    // The fallbacks match the header's initialisers: a payment read without a status is "pending",
    // and one that does not say what it is counts as a deposit. A missing amount becomes 0, so 0
    // does not prove that the backend sent a figure.
    static const auto fields = describe("QuoteDepositPayment", field("id", &R::id, readString),
        field("number", &R::number, readOptionalString),
        lenientField("amount", &R::amount, readLenientRealOrZero, numbers::records),
        field("status", &R::status, readStringOr, u"pending"_s),
        field("payment_method", &R::paymentMethod, readOptionalString),
        field("payment_date", &R::paymentDate, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("notes", &R::notes, readOptionalString),
        field("is_deposit", &R::isDeposit, readBoolOr, true),
        field("payment_url", &R::paymentUrl, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

} // namespace

// Because of the "pending" fallback, a payment that came without a status counts as waiting.
// "Pending" with a capital does not, nor does an empty text.
bool QuoteDepositPayment::isPending() const
{
    return status == u"pending"_s;
}

QuoteDepositPayment QuoteDepositPayment::fromJson(const Json &json)
{
    jsonio::requireObject(json, "quote deposit payment");
    return recordfields::readFields(json, quoteDepositPaymentFields());
}

Json QuoteDepositPayment::toJson() const
{
    return recordfields::writeFields(*this, quoteDepositPaymentFields());
}

QString QuoteDepositPayment::toText() const
{
    return recordfields::textFields(*this, quoteDepositPaymentFields());
}

std::size_t qHash(const QuoteDepositPayment &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteDepositPaymentFields());
}
