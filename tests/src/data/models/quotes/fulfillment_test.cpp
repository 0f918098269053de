/*
 * Checks how the fulfillment records of an order are read from JSON and written back. A table of
 * small documents drives one parameterised test: a row names the outcome it expects, and the rows
 * that end in a value also carry a check of the resulting record. Separate tests cover the filter
 * that picks problem items from a delivery, the optional recipient of a claim email and the
 * default count of open claims. The last test passes full documents for three record types through
 * the shared write-and-read helper.
 */
#include "data/models/quotes/fulfillment.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/written_as_read.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class OrderFulfillmentRead : public testing::TestWithParam<ReadCase<OrderFulfillment>> { };

TEST_P(OrderFulfillmentRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The failing rows separate three causes: Missing for an absent required key, Type for the wrong
// kind of JSON value, and Format for text that is not a date. One bad element fails the whole
// record: {"box":1} would be fine alone, but the "x" beside it ends the read with Type.
INSTANTIATE_TEST_SUITE_P(Json, OrderFulfillmentRead,
    testing::Values(
        ReadCase<OrderFulfillment> { "onlyTheOrderId", R"({"order":{"id":"o1"}})", Outcome::Value,
            [](const OrderFulfillment &f) {
                // Nothing beyond order.id is needed for a read. The absent status falls back to
                // "ordered", the absent date stays unset, and the three absent lists come out
                // empty.
                EXPECT_EQ(f.order.orderStatus, u"ordered"_s);
                EXPECT_FALSE(f.order.sentAt);
                EXPECT_TRUE(f.boxes.isEmpty());
                EXPECT_TRUE(f.deliveries.isEmpty());
                EXPECT_TRUE(f.claims.isEmpty());
            } },
        ReadCase<OrderFulfillment> { "boxDefaultsAndWholeReal",
            R"({"order":{"id":"o1"},"boxes":[{"box":3.0}],"claims":[{"id":"c","delivery_id":"d",
               "kind":"damaged"}],"deliveries":[{"id":"d","items":[{"box":0}]}]})",
            Outcome::Value,
            [](const OrderFulfillment &f) {
                // 3.0 is a real in JSON but has no fraction, so it is accepted as box 3, while the
                // text "2" in the boxAsText row is refused.
                EXPECT_EQ(f.boxes[0].box, 3);
                // A quantity that is left out reads as 1, not 0; the claim below follows the same
                // rule.
                EXPECT_EQ(f.boxes[0].qty, 1);
                EXPECT_EQ(f.claims[0].status, u"open"_s);
                EXPECT_EQ(f.claims[0].qty, 1);
                // An item without a status counts as "ok", which is why problems() leaves such an
                // item out.
                EXPECT_EQ(f.deliveries[0].items[0].status, u"ok"_s);
                EXPECT_EQ(f.deliveries[0].items[0].orderedQty, 1);
            } },
        ReadCase<OrderFulfillment> { "orderMissing", R"({"boxes":[]})", Outcome::Missing },
        ReadCase<OrderFulfillment> { "orderNotAnObject", R"({"order":"o1"})", Outcome::Type },
        ReadCase<OrderFulfillment> { "orderIdNumber", R"({"order":{"id":7}})", Outcome::Type },
        ReadCase<OrderFulfillment> {
            "boxMissing", R"({"order":{"id":"o"},"boxes":[{"qty":2}]})", Outcome::Missing },
        ReadCase<OrderFulfillment> {
            "boxAsText", R"({"order":{"id":"o"},"boxes":[{"box":"2"}]})", Outcome::Type },
        ReadCase<OrderFulfillment> {
            "modNotText", R"({"order":{"id":"o"},"boxes":[{"box":1,"mods":[1]}]})", Outcome::Type },
        ReadCase<OrderFulfillment> {
            "oneBadBoxFailsAll", R"({"order":{"id":"o"},"boxes":[{"box":1},"x"]})", Outcome::Type },
        ReadCase<OrderFulfillment> { "claimWithoutKind",
            R"({"order":{"id":"o"},"claims":[{"id":"c","delivery_id":"d"}]})", Outcome::Missing },
        ReadCase<OrderFulfillment> {
            "sentAtNoDate", R"({"order":{"id":"o","sent_at":"soon"}})", Outcome::Format },
        ReadCase<OrderFulfillment> { "itemQtyText",
            R"({"order":{"id":"o"},"deliveries":[{"id":"d","items":[{"box":1,"qty":"2"}]}]})",
            Outcome::Type }),
    CaseName());

TEST(DeliveryRecord, ProblemsAreTheItemsNotExactlyOk)
{
    // Box 0 has no status and box 2 has "ok", so both are left out. Box 5 is kept because the
    // comparison is exact and "OK" differs in case.
    const auto delivery = DeliveryRecord::fromJson(Json::parse(R"({"id":"d","items":[
        {"box":0},{"box":1,"status":"missing"},{"box":2,"status":"ok"},
        {"box":3,"status":"damaged"},{"box":4,"status":"wrong"},{"box":5,"status":"OK"}]})"));
    QList<qint64> boxes;
    for (const DeliveryItem &item : delivery.problems())
        boxes.append(item.box);
    // The lists are compared element by element, so the filter also has to keep the order of the
    // delivery.
    EXPECT_EQ(boxes, (QList<qint64> { 1, 3, 4, 5 }));
}

TEST(ClaimEmail, RecipientIsOptionalSubjectIsNot)
{
    EXPECT_FALSE(ClaimEmail::fromJson(Json::parse(R"({"subject":"s","body":"b"})")).to);
    EXPECT_EQ(
        outcomeOf([] { ClaimEmail::fromJson(Json::parse(R"({"body":"b"})")); }), Outcome::Missing);
}

TEST(ProjectFulfillment, OpenClaimsDefaultToZero)
{
    EXPECT_EQ(
        ProjectFulfillment::fromJson(Json::parse(R"({"order_id":"o","order_status":"in_transit"})"))
            .openClaims,
        0);
}

TEST(OrderFulfillment, WritesEveryKeyAndReadsBackEqual)
{
    // Nullable fields are spelled as explicit nulls and the claim's empty photos as []. sent_at
    // ends in Z while received_at has no zone, so both kinds of timestamp go through.
    expectWrittenAsRead<OrderFulfillment>(R"({"order":{"id":"o","number":"PO-1","name":null,
        "project_id":"p","project_title":"Kitchen","manufacturer_id":"m","manufacturer_name":"M",
        "dealer_po":"D1","order_status":"confirmed","eta":"next week",
        "sent_at":"2024-05-01T10:00:00.000Z","supplier_email":"s@m.com","design_response":"changes",
        "design_client_name":"Ana","design_note":"wider","design_responded_at":null},
        "boxes":[{"box":0,"catalog_item_id":"c","sku":"B15","description":"Base","qty":2,
        "hinge":"left","mods":["FE"]}],
        "ordered_by_unit":[{"line":2,"description":"Crown molding","sku":null,"qty":16.5,
        "unit":"lf"}],
        "left_out":[{"line":3,"description":"Installation","reason":"work"}],
        "deliveries":[{"id":"d","received_at":"2024-05-03T09:00:00.000","checked_by_name":"Bo",
        "signed_by_name":null,"signature_url":null,"photos":["a.jpg"],"notes":null,
        "items":[{"box":0,"catalog_item_id":null,"sku":"B15","description":null,"ordered_qty":2,
        "status":"damaged","qty":1,"photo_url":"p.jpg","note":"dent","delivered_qty":null}]}],
        "claims":[{"id":"c","delivery_id":"d","box":0,"catalog_item_id":null,"sku":"B15",
        "description":null,"kind":"damaged","qty":1,"photos":[],"notes":null,"status":"submitted",
        "sent_at":null,"sent_to":"s@m.com"}]})");
    expectWrittenAsRead<ClaimEmail>(R"({"to":null,"subject":"s","body":"b"})");
    expectWrittenAsRead<ProjectFulfillment>(
        R"({"order_id":"o","order_status":"delivered","eta":null,"open_claims":2})");
}

} // namespace
