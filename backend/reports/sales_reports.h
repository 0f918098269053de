#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// Reports computed from the company's stored invoices for a period: the sales-tax report (by
/// tax rate and by customer) and the revenue and paid-by-customer sections of the reports set.
class SalesReports {
public:
    explicit SalesReports(Records &records)
        : _records(records)
    { }

    /// GET /analytics/sales-tax and /analytics/reports.
    Response salesTax(std::int64_t companyId, const Request &request);
    Response reports(std::int64_t companyId, const Request &request);

private:
    /// The issued invoices (not drafts, not cancelled) whose issue date lies in the period.
    std::vector<Json> issuedInvoices(
        std::int64_t companyId, const std::string &from, const std::string &to);

    Records &_records;
};

} // namespace backend
