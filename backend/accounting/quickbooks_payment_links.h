#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

/// The payments of the company's QuickBooks that no payment here stands for yet, offered to a
/// payment or an instalment of the shop, and linked to the one they pay.
class QuickBooksPaymentLinks {
public:
    QuickBooksPaymentLinks(Records &records, QuickBooksBooks &books)
        : _records(records)
        , _books(books)
    { }

    /// GET /payments/{id}/quickbooks/candidate-payments and the instalments' alike: the unlinked
    /// QuickBooks payments of the customer linked to `clientId`, or of every customer when the
    /// client has none linked, newest first (`quickbooks_payment_id`, `amount`, `currency`,
    /// `doc_number`, `payment_date`, `payment_method`, `note`).
    Response candidates(std::int64_t companyId, std::optional<std::int64_t> clientId);
    /// The unlinked QuickBooks payment the body's `quickbooks_payment_id` names, one `candidates`
    /// offers for `clientId`; 422 on the key for one the company's QuickBooks lacks, one linked
    /// already, or another customer's.
    Json requireUnlinked(
        std::int64_t companyId, const Json &body, std::optional<std::int64_t> clientId);
    /// A payment of the company made of `pretend` for `invoiceId`, as a payment form takes it.
    static Json paymentOf(const Json &pretend, std::int64_t invoiceId);
    /// Marks `pretend` as standing for the company's `payment`.
    void link(std::int64_t companyId, const Json &pretend, const Json &payment);

private:
    Records &_records;
    QuickBooksBooks &_books;
};

} // namespace backend
