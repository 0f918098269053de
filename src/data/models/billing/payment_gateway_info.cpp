/*
 * Reads, writes, prints and hashes the short description of a gateway on offer, using one table of
 * two required texts.
 */
#include "data/models/billing/payment_gateway_info.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

const auto &paymentGatewayInfoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentGatewayInfo;
    static const auto fields
        = describe("PaymentGatewayInfo", field("gateway", &R::gateway, readString),
            field("display_name", &R::displayName, readString));
    return fields;
}

} // namespace

PaymentGatewayInfo PaymentGatewayInfo::fromJson(const Json &json)
{
    // This check comes before the lookups by key, so that input of another kind fails under a
    // readable name.
    jsonio::requireObject(json, "payment gateway");
    // The result is dropped: the call matters only for the failure it raises on an icon that is
    // not a text.
    jsonio::readOptionalString(json, "icon");
    return recordfields::readFields(json, paymentGatewayInfoFields());
}

Json PaymentGatewayInfo::toJson() const
{
    return recordfields::writeFields(*this, paymentGatewayInfoFields());
}

QString PaymentGatewayInfo::toText() const
{
    return recordfields::textFields(*this, paymentGatewayInfoFields());
}

std::size_t qHash(const PaymentGatewayInfo &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentGatewayInfoFields());
}
