#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class StageAutomation;
struct Session;

/// The currency a company whose settings name none keeps its books in: the one it writes most
/// of `invoices` in; of two written as often, the first in the alphabet.
std::string mostWrittenCurrency(const std::vector<Json> &invoices);

/// The company's invoices: numbering, invoices made from an order (in full, or a deposit first
/// and the rest later), activation, the amounts the client may not set (what is paid and what
/// is due), the overdue and unpaid lists, an invoice's payments and the invoice statistics.
class Invoices {
public:
    Invoices(Database &db, Records &records, StageAutomation &automation)
        : _db(db)
        , _records(records)
        , _automation(automation)
    { }

    /// The invoice actions under /invoices. A new invoice runs the company's invoice_created
    /// transition for its project.
    Response create(const Session &session, Json fields);
    /// The overdue or unpaid invoices; nothing for other lists, which the collection serves.
    std::optional<Response> list(std::int64_t companyId, const Request &request);
    Response stats(std::int64_t companyId, const Request &request);
    Response fromOrder(const Session &session, std::int64_t orderId, const Json &body);
    Response read(std::int64_t companyId, std::int64_t invoiceId);
    Response update(std::int64_t companyId, std::int64_t invoiceId, Json changes);
    Response activate(std::int64_t companyId, std::int64_t invoiceId);
    /// DELETE /invoices/{id}: the invoice goes to the trash and its order is paid by what is left.
    Response remove(std::int64_t companyId, std::int64_t userId, std::int64_t invoiceId);
    Response payments(std::int64_t companyId, std::int64_t invoiceId);
    /// The invoices billed for the order, oldest first, each with its payment plan.
    Json ofOrder(std::int64_t companyId, std::int64_t orderId);
    /// POST /projects/{id}/send-payment-link: a sent invoice of the amount for the project's
    /// client. The local backend takes no online payments, so the answer carries no link.
    Response paymentLink(const Session &session, const QString &projectId, const Request &request);
    /// How the order's tax is spread over its invoices: its own choice, else the company's
    /// invoice settings' ("proportional" or "last_invoice").
    std::string effectiveTaxAllocation(std::int64_t companyId, const Json &order);
    /// How the order's final invoice shows its lines: its own choice, else the company's
    /// ("simple" or "gross_with_credit").
    std::string effectiveDisplayMode(std::int64_t companyId, const Json &order);
    /// After `payment` is recorded: once it pays a deposit invoice of an order whose tax all
    /// goes on the last invoice, the final invoice of the rest is made, as the order page says.
    void billTheRestOnceTheDepositIsPaid(std::int64_t companyId, const Json &payment);

private:
    /// The invoice as its page reads it: its project as it is now, and its payment plan.
    Json asShown(std::int64_t companyId, Json invoice);

    Database &_db;
    Records &_records;
    StageAutomation &_automation;
};

} // namespace backend
