#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace backend {

struct MailReader;
struct Session;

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
    /// order goes to the distributor's address, when the order has one. The members come as
    /// JSON, or as the text parts of a form (an empty text for null) that brings the purchase
    /// order's PDF as its file `purchase_order`: the PDF the mail carries. Answers what `read`
    /// answers.
    Response update(const Session &session, std::int64_t orderId, const Request &request);
    /// GET /orders/{id}/fulfillment/export.{csv,tsv,txt}: every line of the order as a file, as
    /// the purchase order lists them: the boxes, what is ordered by its unit and what is left
    /// off; the text as the purchase order's mail lists them.
    Response exportBoxes(const Session &session, std::int64_t orderId, const std::string &format);
    /// GET /fulfillment/projects: project id to the status, expected date and open claims of the
    /// project's latest manufacturer order, for the orders that have one.
    Response projects(std::int64_t companyId);
    /// The boxes of the order's quote, numbered from 1 in the catalog input's order.
    Json boxesOf(std::int64_t companyId, const Json &order);
    /// What the order takes by its unit (`by_unit`) and what it leaves out (`left_out`) beside
    /// its boxes.
    Json linesBesideBoxes(std::int64_t companyId, const Json &order);

private:
    /// The purchase order's mail to the distributor, in the company's language: every line of
    /// the order (its boxes, what it takes by the unit, in metres for a shop that measures in
    /// them, and what it leaves out, with why), and the purchase order's PDF when one came.
    void mailPurchaseOrder(std::int64_t companyId, bool metric, const Json &order,
        const Json &placed, const std::optional<QByteArray> &pdf);
    /// Every line of the order as the mail and the text export list them, in `reader`'s words.
    std::string linesText(
        std::int64_t companyId, const Json &order, bool metric, const MailReader &reader);
    /// Where the boxes of the order go: its job site, written on one line; empty without one.
    std::string shipTo(std::int64_t companyId, const Json &order);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
};

} // namespace backend
