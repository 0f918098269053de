#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <string>

namespace backend {

/// The sync runs between the company's records and its pretend QuickBooks company. Each run
/// changes both sides for real and writes one sync log per record it touched, a success or a
/// failure with its `error_message`; what it came to is answered as the counts `created`,
/// `updated`, `skipped`, `failed` and the `errors` (`name`, `message`). A record named by the
/// faults file's `reject:NAME` fails in every run.
class QuickBooksSync {
public:
    QuickBooksSync(Records &records, QuickBooksBooks &books)
        : _records(records)
        , _books(books)
    { }

    /// POST /quickbooks/sync-all: customers, products and payments, each under its own key.
    Response syncAll(std::int64_t companyId);
    /// POST /quickbooks/sync-customers and /sync-products: both ways.
    Response syncCustomers(std::int64_t companyId);
    Response syncProducts(std::int64_t companyId);
    /// POST /quickbooks/import-updates: edits made on the pretend side to the customers of local
    /// clients become pending changes.
    Response importUpdates(std::int64_t companyId);
    /// GET /quickbooks/sync-preview and POST /quickbooks/sync-execute (`operations`, `order_ids`).
    Response preview(std::int64_t companyId);
    Response execute(std::int64_t companyId, const Json &body);
    /// POST /quickbooks/bulk-export (`order_ids`): each order becomes a pretend invoice.
    Response bulkExport(std::int64_t companyId, const Json &body);
    /// POST /quickbooks/retry/{logId}: the failed record of the log once more.
    Response retry(std::int64_t companyId, std::int64_t logId);
    /// POST /orders/{id}/export-quickbooks, and /retry-quickbooks (`retrying`) for an order whose
    /// export failed: the order becomes a pretend invoice, or the service's refusal (422
    /// `sync_failed`) is answered, to be sent as it is, which leaves the order marked for
    /// attention and the failure logged. An order exported already, left out or cancelled is
    /// refused (thrown, 422).
    std::optional<ApiError> exportOneOrder(
        std::int64_t companyId, std::int64_t orderId, bool retrying);
    /// POST /invoices/{id}/export-quickbooks: the invoice becomes a pretend invoice of its own and
    /// is marked synced, or is marked failed with the service's refusal answered as above; one
    /// synced already is refused (thrown, 422).
    std::optional<ApiError> exportOneInvoice(std::int64_t companyId, std::int64_t invoiceId);
    /// POST /payments/{id}/export-quickbooks: the payment becomes a QuickBooks payment linked to
    /// it, and is marked with it; the service's refusal is answered as above; one linked already
    /// is refused (thrown, 422).
    std::optional<ApiError> exportOnePayment(std::int64_t companyId, std::int64_t paymentId);
    /// POST /project-estimates/{id}/export-quickbooks: a QuickBooks estimate of the estimate's
    /// lines, kept under its `quick_books_mapping`; refused as above, and once there already.
    std::optional<ApiError> exportOneEstimate(std::int64_t companyId, std::int64_t estimateId);
    /// PUT /quickbooks/customers/{id}/sync and POST /clients/{id}/quickbooks/sync.
    Response syncClient(std::int64_t companyId, std::int64_t clientId);
    /// POST /projects/{id}/quickbooks/sync (`entity`: quotes, orders, invoices or payments).
    Response syncProject(std::int64_t companyId, std::int64_t projectId, const Json &body);

    /// GET /quickbooks/sync-history (`sync_type`, `direction`, `status`, `page`, `per_page`).
    Response history(std::int64_t companyId, const Request &request);
    /// GET /quickbooks/sync-summary.
    Response summary(std::int64_t companyId);
    /// GET /quickbooks/export-queue: the orders not exported yet.
    Response exportQueue(std::int64_t companyId);

    /// GET /quickbooks/pending-changes and their decisions.
    Response pendingChanges(std::int64_t companyId);
    Response approve(std::int64_t companyId, std::int64_t changeId);
    Response reject(std::int64_t companyId, std::int64_t changeId);
    Response approveAll(std::int64_t companyId);

    /// What one record came to in a run.
    struct Outcome {
        enum class Result { Created, Updated, Skipped, Failed };
        Result result = Result::Skipped;
        std::string message;
        Json localId;
        Json quickbooksId;
    };
    /// A kind of record kept on both sides and linked by the pretend record's `linkKey`.
    struct LinkKind {
        const char *local;
        const char *pretend;
        const char *localName;
        const char *pretendName;
        const char *linkKey;
        const char *syncType;
        std::vector<const char *> fields;
    };

private:
    struct Counts;

    Json runLinked(std::int64_t companyId, const LinkKind &kind);
    Json importPayments(std::int64_t companyId);
    Json exportOrders(std::int64_t companyId, const std::vector<std::int64_t> &orderIds);
    Outcome exportLinked(std::int64_t companyId, const LinkKind &kind, const Json &local);
    Outcome importLinked(std::int64_t companyId, const LinkKind &kind, const Json &pretend);
    Outcome exportOrder(std::int64_t companyId, const Json &order);
    Outcome importPayment(std::int64_t companyId, const Json &payment);
    Outcome exportDocument(
        std::int64_t companyId, const char *pretendKind, const char *linkKey, const Json &record);
    /// Logs a record's own export; the service's refusal when it refused.
    std::optional<ApiError> loggedExport(
        std::int64_t companyId, const char *syncType, const Json &record, const Outcome &outcome);
    /// Counts the outcome and logs it (a skipped record is not logged).
    void tally(std::int64_t companyId, Counts &counts, Json entry, const Outcome &outcome);
    std::vector<Json> queuedOrders(std::int64_t companyId);
    std::string clientNameOf(std::int64_t companyId, const Json &record);
    /// Applies a pending change to its local record; the reason when it cannot be.
    std::optional<std::string> apply(std::int64_t companyId, const Json &change);
    Json requirePendingChange(std::int64_t companyId, std::int64_t changeId);

    Records &_records;
    QuickBooksBooks &_books;
};

} // namespace backend
