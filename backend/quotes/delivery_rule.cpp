/*
 * Keeps an order's status and its missing-box claims in step with the deliveries recorded for it,
 * and refuses an order marked delivered too early. The rule carries two functions: the first
 * collects the orders whose deliveries were written and settles each, the second looks at the
 * written orders themselves. Both rest on boxesStillDue, which compares ordered with delivered
 * quantities. They hold `records` and `fulfillment` by reference, so both objects must outlive the
 * rule.
 */
#include "backend/quotes/delivery_rule.h"

#include "backend/quotes/order_deliveries.h"
#include "backend/quotes/order_fulfillment.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/records.h"

#include <set>
#include <utility>

namespace backend {

namespace {

constexpr const char *kDeliveries = "orders/deliveries";

const SpokenText kStillDue {
    "Boxes of this order are still due: record their arrival with a delivery check.",
    "Ainda faltam caixas deste pedido: registre a chegada delas com uma conferência de entrega.",
    "Aún faltan cajas de este pedido: registre su llegada con una revisión de entrega.",
};

// An order without a fulfillment, or with one that is not an object, such as null, counts as
// ordered.
std::string orderStatusOf(const Json &order)
{
    const Json fulfillment = order.value("fulfillment", Json::object());
    return fulfillment.is_object() ? fulfillment.value("order_status", std::string("ordered"))
                                   : std::string("ordered");
}

// The order's boxes (by number) that its recorded deliveries have not brought yet; none before
// the first delivery, which says nothing of what came.
std::set<std::int64_t> boxesStillDue(
    Records &records, OrderFulfillment &fulfillment, std::int64_t companyId, const Json &order)
{
    const std::int64_t orderId = recordId(order);
    if (records.list(deliveriesScope(companyId, orderId), wholeCollection()).items.empty())
        return {};
    const auto delivered = deliveredBoxes(records, companyId, orderId);
    std::set<std::int64_t> due;
    for (const Json &box : fulfillment.boxesOf(companyId, order)) {
        const std::int64_t number = box.value("box", std::int64_t(0));
        const auto brought = delivered.find(number);
        // Compares quantities, not mere presence: of a box ordered 3 times, 2 brought leave it due
        // and 3 do not. A box no delivery names counts as 0 brought, and one without a quantity as
        // 1 ordered.
        if (box.value("qty", std::int64_t(1)) > (brought == delivered.end() ? 0 : brought->second))
            due.insert(number);
    }
    return due;
}

void settleOrder(
    Records &records, OrderFulfillment &fulfillment, std::int64_t companyId, std::int64_t orderId)
{
    const RecordScope orders = scopeOf(companyId, "orders");
    const auto order = records.find(orders, orderId);
    if (!order)
        return;
    const std::set<std::int64_t> due = boxesStillDue(records, fulfillment, companyId, *order);
    const std::string status = orderStatusOf(*order);
    std::string settled = status;
    if (due.empty())
        settled = "delivered";
    else if (status == "delivered")
        settled = "in_transit";
    // A cancelled order keeps its status, though its claims are still gone through below. An
    // unchanged status causes no write.
    if (settled != status && status != "cancelled") {
        Json kept = order->value("fulfillment", Json::object());
        if (!kept.is_object())
            kept = Json::object();
        // Set on a copy of the stored fulfillment, so the object handed to the update still
        // carries its other members.
        kept["order_status"] = settled;
        records.update(orders, orderId, Json { { "fulfillment", kept } });
    }
    const RecordScope claims = claimsScope(companyId, orderId);
    for (const Json &claim : records.list(claims, wholeCollection()).items) {
        const std::string claimStatus = claim.value("status", std::string("open"));
        const Json box = claim.value("box", Json());
        // The integer test guards the get after it, which would throw on a claim without a box
        // number. With only box 2 due, a submitted claim on box 1 is resolved and one on box 2
        // stays, as do claims of other kinds or statuses.
        if (textOf(claim, "kind") == "missing" && box.is_number_integer()
            && !due.contains(box.get<std::int64_t>())
            && (claimStatus == "open" || claimStatus == "submitted"))
            records.update(claims, recordId(claim), Json { { "status", "resolved" } });
    }
}

} // namespace

RecordRule deliveryRule(Records &records, OrderFulfillment &fulfillment)
{
    return RecordRule {
        { "orders", kDeliveries },
        [&records, &fulfillment](const std::vector<WrittenRecord> &written) {
            // A set, so that several deliveries of one order written together settle it once.
            std::set<std::pair<std::int64_t, std::int64_t>> orders;
            for (const WrittenRecord &record : written) {
                if (record.collection == kDeliveries && record.parentId)
                    orders.emplace(record.companyId, *record.parentId);
            }
            for (const auto &[companyId, orderId] : orders)
                settleOrder(records, fulfillment, companyId, orderId);
        },
        [&records, &fulfillment](const std::vector<WrittenRecord> &written) {
            for (const WrittenRecord &record : written) {
                // Only the step into delivered is judged. An order that was delivered before the
                // write passes, so its other members can still be edited.
                if (record.collection != "orders" || record.event == "deleted"
                    || orderStatusOf(record.after) != "delivered"
                    || orderStatusOf(record.before) == "delivered")
                    continue;
                // Judged on the order as the records hold it now. One with no recorded delivery
                // has no boxes due and may be set delivered by hand.
                const auto order = records.find(scopeOf(record.companyId, "orders"), record.id);
                if (order && !boxesStillDue(records, fulfillment, record.companyId, *order).empty())
                    throw ApiError(422, "boxes_still_due", kStillDue,
                        { { "order_status", kStillDue.english } });
            }
        },
    };
}

} // namespace backend
