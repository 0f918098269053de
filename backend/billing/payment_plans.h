#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// Payment plans that split an invoice's balance into instalments: setting a plan up, saving
/// its instalments (their amounts always adding up to the plan's amount), changing, splitting
/// and deleting one, and linking a payment of the invoice to one.
class PaymentPlans {
public:
    explicit PaymentPlans(Records &records)
        : _records(records)
    { }

    /// POST /payment-plans and PUT /payment-plans/{id}/installments.
    Response create(std::int64_t companyId, const Json &body);
    Response save(std::int64_t companyId, std::int64_t planId, const Json &body);
    /// PUT or PATCH and DELETE /installments/{id}, POST /installments/{id}/split, and POST and
    /// DELETE /installments/{id}/link-payment.
    Response change(std::int64_t companyId, std::int64_t installmentId, const Json &body);
    Response remove(std::int64_t companyId, std::int64_t installmentId);
    Response split(std::int64_t companyId, std::int64_t installmentId, const Json &body);
    Response link(std::int64_t companyId, std::int64_t installmentId, const Json &body);
    Response unlink(std::int64_t companyId, std::int64_t installmentId);

private:
    /// Numbers the plan's instalments by due date and stores the plan's count and total.
    Json renumber(std::int64_t companyId, std::int64_t planId);
    Json planWithInstallments(std::int64_t companyId, std::int64_t planId);

    Records &_records;
};

} // namespace backend
