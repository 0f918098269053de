#pragma once

#include "backend/server/http_types.h"

#include <cstdint>

namespace backend {

class QuickBooksBooks;

/// The pretend QuickBooks company's reports over a range of days (`start_date`, `end_date`,
/// both yyyy-MM-dd and in order, else 422): profit and loss by month, the balance sheet and the
/// cash flow as trees of Section and Data rows, and the summary with the receivable and payable
/// aging by due date on the stand-in's day. They are worked out from the invoices, the payments
/// against them and the vendors' bills dated in the range, in whole cents.
class QuickBooksReports {
public:
    explicit QuickBooksReports(QuickBooksBooks &books)
        : _books(books)
    { }

    /// The vendors' bills of the pretend books, seeded the first time a report is read.
    static constexpr const char *kBills = "qb.bills";

    Json profitAndLoss(std::int64_t companyId, const Request &request);
    Json balanceSheet(std::int64_t companyId, const Request &request);
    Json cashFlow(std::int64_t companyId, const Request &request);
    Json financialSummary(std::int64_t companyId, const Request &request);

private:
    QuickBooksBooks &_books;
};

} // namespace backend
