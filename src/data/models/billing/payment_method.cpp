/*
 * Converts the company's payment methods from and to JSON, and to text and hash, with one field
 * table behind all four.
 */
#include "data/models/billing/payment_method.h"

#include "data/models/billing/billing_read.h"

using jsonio::Json;

namespace {

const auto &paymentMethodFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentMethod;
    // Ids go through the id readers, whereas the name must be a plain text. A record without
    // sequence or is_active reads as 0 and active, the same values as the struct's initialisers,
    // so keep the two places in step.
    static const auto fields = describe("PaymentMethod", field("id", &R::id, readIdText),
        field("company_id", &R::companyId, readIdText), field("name", &R::name, readString),
        field("icon", &R::icon, readOptionalString), field("sequence", &R::sequence, readIntOr, 0),
        field("is_active", &R::isActive, readBoolOr, true),
        field("payment_gateway_id", &R::paymentGatewayId, readOptionalIdText),
        field("gateway_name", &R::gatewayName, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

PaymentMethod PaymentMethod::fromJson(const Json &json)
{
    return billingread::readNamed(json, paymentMethodFields());
}

Json PaymentMethod::toJson() const
{
    return recordfields::writeFields(*this, paymentMethodFields());
}

QString PaymentMethod::toText() const
{
    return recordfields::textFields(*this, paymentMethodFields());
}

std::size_t qHash(const PaymentMethod &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentMethodFields());
}
