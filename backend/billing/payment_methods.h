#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <functional>

namespace backend {

/// Lays the default payment methods of a company in `country` (the two-letter code; a
/// Brazilian company's take PIX), named in `language` ("pt-BR"; English for any other), after
/// the methods it has.
void layDefaultPaymentMethods(Records &records, std::int64_t companyId, const std::string &language,
    const std::string &country);

/// The company's own ways of being paid, in the company's order (`sequence`). A method tied to a
/// gateway names it by the gateway's key, and only a gateway the company has configured; its
/// `gateway_name` follows that tie and is never written by a client.
class PaymentMethods {
public:
    /// Whether the company (first argument) has configured the gateway of this key.
    using GatewayCheck = std::function<bool(std::int64_t, const std::string &)>;

    PaymentMethods(Records &records, GatewayCheck configured)
        : _records(records)
        , _configured(std::move(configured))
    { }

    /// GET /payment-methods: every method, by `sequence`.
    Response list(std::int64_t companyId);
    /// POST /payment-methods: a new method goes after the last one unless it names its place.
    Response create(std::int64_t companyId, const Json &body);
    /// PUT or PATCH /payment-methods/{id}: only the members given change.
    Response update(std::int64_t companyId, std::int64_t id, const Json &body);
    Response remove(std::int64_t companyId, std::int64_t id);
    /// POST /payment-methods/reorder: `method_ids` holds each of the company's methods once.
    Response reorder(std::int64_t companyId, const Json &body);
    /// POST /payment-methods/reset-defaults: the company's methods give way to the default set
    /// of its `country`, named in `language` (`layDefaultPaymentMethods`).
    Response resetDefaults(
        std::int64_t companyId, const std::string &language, const std::string &country);

private:
    std::vector<Json> methods(std::int64_t companyId);
    /// The body with `gateway_name` set from its `payment_gateway_id`, refused (422) when that
    /// names no gateway the company has configured.
    Json withGateway(std::int64_t companyId, Json body);

    Records &_records;
    GatewayCheck _configured;
};

} // namespace backend
