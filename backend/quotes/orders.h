#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class StageAutomation;
struct Session;

/// Orders made from accepted quotes: creation with each refusal the client tells apart (an
/// order already made, a missing purchase-order number, a deposit still due, a credit limit
/// exceeded), payments recorded on an order with its payment status, cancellation and the
/// company's order statistics.
class Orders {
public:
    Orders(Database &db, Records &records, StageAutomation &automation)
        : _db(db)
        , _records(records)
        , _automation(automation)
    { }

    /// The order actions under /orders.
    /// One page of the company's orders, narrowed by `status`, `payment_status`, `project_id`,
    /// `client_id` and `quote_id` when given; `meta.last_page` tells how many pages there are.
    Response list(std::int64_t companyId, const Request &request);
    /// Cancels the order (`cancelOrder`: refused while it holds money) and moves it to the
    /// trash, from which it can be restored.
    Response remove(const Session &session, std::int64_t orderId);
    Response stats(std::int64_t companyId);
    /// GET /orders/{id}: the order with the invoices billed for it and their plans.
    Response read(std::int64_t companyId, std::int64_t orderId);
    /// PUT and PATCH /orders/{id}: the notes and the payment due date.
    Response update(std::int64_t companyId, std::int64_t orderId, Json changes);
    Response fromQuote(const Session &session, std::int64_t quoteId, const Json &body);
    /// POST /orders: an order made by hand, numbered (unless it brings its own number), active
    /// and counted as every order is; for a quote, of its project and its currency, at its total
    /// unless given one (the job's rule holds it to an accepted quote with no other live order).
    Response createByHand(const Session &session, Json body);
    /// The order of a quote just accepted, when the company's quote workflow makes one and the
    /// quote has none; made for `userId` as `fromQuote` makes it.
    void orderOnAcceptance(std::int64_t companyId, std::int64_t quoteId, std::int64_t userId);
    Response recordPayment(std::int64_t companyId, std::int64_t orderId, const Json &body);
    /// POST /orders/{id}/cancel: `cancelOrder`, answering the order.
    Response cancel(std::int64_t companyId, std::int64_t orderId);
    /// Cancels the order with its invoices, which must hold no payment (409 order_has_payments
    /// otherwise): the deposit still on its quote is left to the order that replaces it.
    void cancelOrder(std::int64_t companyId, std::int64_t orderId);
    /// Refuses (409 quote_has_order) new lines, prices or catalog pricing for a quote that has an
    /// order not cancelled: the order was placed with the quote's boxes and prices as they were.
    void requireRepricable(std::int64_t companyId, std::int64_t quoteId);
    /// POST /orders/{id}/disable-quickbooks: the order is left out of the QuickBooks export.
    Response disableQuickBooks(std::int64_t companyId, std::int64_t orderId);

private:
    void requireNoOrder(std::int64_t companyId, const Json &quote);
    void requirePurchaseOrder(std::int64_t companyId, const Json &quote, const Json &body);
    void requireDeposit(std::int64_t companyId, const Json &quote, const Json &body);
    void requireCredit(std::int64_t companyId, const Json &quote, const Json &body);
    std::optional<Json> billTo(std::int64_t companyId, const Json &quote);
    /// The order as its readers get it: with its invoices.
    Json detailed(std::int64_t companyId, Json order);
    /// The name of the company's payment method given by its id or its name; none when the
    /// company has no such method.
    std::optional<std::string> paymentMethodName(std::int64_t companyId, const std::string &given);
    Json projectOf(std::int64_t companyId, const Json &order);
    /// The order with whom it bills (`withBilledParties`) and its client's name as `lead_name`.
    Json withParties(std::int64_t companyId, Json order);

    Database &_db;
    Records &_records;
    StageAutomation &_automation;
};

} // namespace backend
