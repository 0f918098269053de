#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// What goes to the cabinet manufacturer for an order: the manufacturer order kept on the order
/// (its `fulfillment` member) and the boxes the order was placed with, and, for the
/// board, each project's manufacturer order in short.
class OrderFulfillment {
public:
    OrderFulfillment(Database &db, Records &records, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
    { }

    /// GET /orders/{id}/fulfillment: the manufacturer order, its boxes, deliveries and claims.
    Response read(std::int64_t companyId, std::int64_t orderId);
    /// PATCH /orders/{id}/fulfillment: sets the members given (`order_status`, `eta`,
    /// `dealer_po`, `supplier_email`, `manufacturer_id`) after checking each (422), and stamps
    /// `sent_at` the first time the order is marked "ordered"; that first time the purchase
    /// order goes to the distributor's address, when the order has one. Answers what `read`
    /// answers.
    Response update(std::int64_t companyId, std::int64_t orderId, Json body);
    /// GET /orders/{id}/fulfillment/export.{csv,tsv,txt}: the box list as a file.
    Response exportBoxes(std::int64_t companyId, std::int64_t orderId, const std::string &format);
    /// GET /fulfillment/projects: project id to the status, expected date and open claims of the
    /// project's latest manufacturer order, for the orders that have one.
    Response projects(std::int64_t companyId);
    /// The boxes of the order's quote, numbered from 1 in the catalog input's order.
    Json boxesOf(std::int64_t companyId, const Json &order);

private:
    /// The purchase order's mail to the distributor: the box list, and its PDF attached.
    void mailPurchaseOrder(std::int64_t companyId, const Json &order, const Json &placed);
    /// Where the boxes of the order go: its job site, written on one line; empty without one.
    std::string shipTo(std::int64_t companyId, const Json &order);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
};

} // namespace backend
