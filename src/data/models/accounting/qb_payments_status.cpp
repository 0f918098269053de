/*
 * Reads and writes the payment availability flags and the token address, with one field table
 * behind the JSON, text and hash functions.
 */
#include "data/models/accounting/qb_payments_status.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

const auto &qbPaymentsStatusFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QbPaymentsStatus;
    // The false fallbacks match the member defaults, so a status built from nothing and one read
    // with fallbacks agree. The address has no fallback and stays optional.
    static const auto fields = describe("QbPaymentsStatus",
        field("payments_enabled", &R::paymentsEnabled, readBoolOr, false),
        field("payments_scope_granted", &R::paymentsScopeGranted, readBoolOr, false),
        field("is_connected", &R::isConnected, readBoolOr, false),
        field("needs_reauthorization", &R::needsReauthorization, readBoolOr, false),
        field("tokens_url", &R::tokensUrl, readOptionalString));
    return fields;
}

} // namespace

QbPaymentsStatus QbPaymentsStatus::fromJson(const Json &json)
{
    // Has to come first: the field reader below looks up keys, which makes sense only on an
    // object.
    jsonio::requireObject(json, "payments status");
    return recordfields::readFields(json, qbPaymentsStatusFields());
}

Json QbPaymentsStatus::toJson() const
{
    return recordfields::writeFields(*this, qbPaymentsStatusFields());
}

QString QbPaymentsStatus::toText() const
{
    return recordfields::textFields(*this, qbPaymentsStatusFields());
}

std::size_t qHash(const QbPaymentsStatus &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, qbPaymentsStatusFields());
}
