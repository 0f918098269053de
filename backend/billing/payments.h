#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

class FieldReader;
struct Session;
class StageAutomation;
class Uploads;

/// Refuses through `reader` the `payment_method` of `body` (a payment, a deposit) that is neither
/// a method every company takes nor one of the company's own, by name (a payment keeps no method
/// of any text).
void checkPaymentMethod(
    FieldReader &reader, Records &records, std::int64_t companyId, const Json &body);

/// Payments received from clients: recording, correcting and deleting one settles what it
/// counts toward (its invoice, its order); refunds; the payment statistics.
class Payments {
public:
    Payments(Database &db, Records &records, Uploads &uploads, StageAutomation &automation)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
        , _automation(automation)
    { }

    /// The payment actions under /payments; `by` is who records it, none for a card payment.
    Response create(std::int64_t companyId, Json body, const Session *by = nullptr);
    Response stats(std::int64_t companyId);
    Response update(std::int64_t companyId, std::int64_t paymentId, Json body);
    /// DELETE /payments/{id}; `delete_in_quickbooks=1` is answered as not done.
    Response remove(const Session &session, std::int64_t paymentId, const Request &request);
    Response refund(std::int64_t companyId, std::int64_t paymentId, const Json &body);
    /// Refuses (422) a refund of `amount` that `payment` cannot take: a pending, failed or
    /// refunded payment, or more than is left of it. The card route asks before money moves.
    static void checkRefund(const Json &payment, std::optional<double> amount);

private:
    Response remove(std::int64_t companyId, std::int64_t userId, std::int64_t paymentId);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
    StageAutomation &_automation;
};

} // namespace backend
