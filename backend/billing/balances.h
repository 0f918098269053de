#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include "document_figures/document_figures.h"

#include <cstdint>
#include <vector>

namespace backend {

/// The status and paid amount of the instalments of the plans of the invoice, by what the
/// invoice was paid (`paid`) and what it still owes (`balance`); a plan is completed when every
/// instalment is paid in full.
void keepPlanFigures(Records &records, std::int64_t companyId, std::int64_t invoiceId,
    documentfigures::Cents paid, documentfigures::Cents balance);

/// The payments linked to an instalment, oldest link first.
std::vector<std::int64_t> installmentPaymentIds(const Json &installment);

/// The payments linked to an instalment that are still stored, and what they hold.
struct InstallmentLinks {
    Json ids = Json::array(); // oldest link first
    documentfigures::Cents held = 0;
};
InstallmentLinks installmentLinks(
    Records &records, std::int64_t companyId, const Json &installment);

/// The plan with its instalments in their order, as an invoice carries it.
Json withInstallments(Records &records, std::int64_t companyId, Json plan);

} // namespace backend
