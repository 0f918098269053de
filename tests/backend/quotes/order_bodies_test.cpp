/*
 * Sends request bodies to the order endpoints and checks that each one is either taken or refused
 * with the offending member named. The rows at the bottom give method, path, body and expected
 * member; the base class runs them, calling back here to fill the placeholder in a path and to
 * learn which record to watch. A refused write must leave that record as it was.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;

namespace {

// Each case on a new order of Ann's ("{order}", of 1000) or a new accepted quote of hers
// ("{quote}"); a refused write leaves the order, its manufacturer order or the quote as it was.
class OrderBodies : public salestest::ShopBodyTable<OrderBodies> {
protected:
    // Called with the word between the braces of a path. A quote is accepted before its id is
    // handed out, since the rows that use one turn it into an order.
    QString value(const QString &word) override
    {
        if (word == u"order")
            return shop->order();
        // EXPECT_EQ notes an unknown word as a failure but does not stop, so the function still
        // returns a quote's id.
        EXPECT_EQ(word, u"quote");
        const QString quote = shop->quote();
        EXPECT_EQ(shop->quoteAction(quote, "mark-accepted").status, 200);
        return quote;
    }
    // Chosen from the path with its placeholder still in it. A row on "/orders/from-quote/{quote}"
    // has no order yet, so the quote is watched; "/orders/{order}/deliveries" is watched through
    // the fulfillment, and "/orders/{order}/cancel" through the order itself.
    QString witness() const override
    {
        const QString path = QString::fromUtf8(GetParam().path);
        if (path.contains(u"{quote}"_s))
            return u"/quotes/{quote}"_s;
        return path.contains(u"/fulfillment"_s) || path.contains(u"/deliveries"_s)
            ? u"/orders/{order}/fulfillment"_s
            : u"/orders/{order}"_s;
    }
};

TEST_P(OrderBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The last member of a row is nullptr for a body that is taken, or else the name the refusal must
// give. An empty object has no member to blame, so "body" stands there.
INSTANTIATE_TEST_SUITE_P(Backend, OrderBodies,
    testing::Values(
        BodyCase { "NotesAndADueDate", "PATCH", "/orders/{order}",
            R"({"notes":"Deliver after 3 pm","payment_due_date":"2027-01-31"})", nullptr },
        BodyCase { "TermsTypedAsText", "POST", "/orders/from-quote/{quote}",
            R"({"payment_terms":"net_30","po_number":"PO 12","deposit_required":true,
                "deposit_percentage":"25","installments_count":2})",
            nullptr },
        BodyCase { "APaymentTypedAsText", "POST", "/orders/{order}/record-payment",
            R"({"amount":"100.50","method":"cash","reference":"1042"})", nullptr },
        BodyCase { "AManufacturerOrderConfirmed", "PATCH", "/orders/{order}/fulfillment",
            R"({"order_status":"confirmed","eta":"2027-03-01","dealer_po":"PO-88",
                "supplier_email":"orders@maker.test"})",
            nullptr },
        BodyCase { "TheQuotesMoney", "PATCH", "/orders/{order}", R"({"total":5})", "total" },
        BodyCase { "NothingToChange", "PUT", "/orders/{order}", "{}", "body" },
        BodyCase { "NothingToChangeOnTheManufacturerOrder", "PATCH", "/orders/{order}/fulfillment",
            "{}", "body" },
        BodyCase { "ADepositAboveTheWhole", "POST", "/orders/from-quote/{quote}",
            R"({"payment_terms":"net_30","deposit_percentage":150})", "deposit_percentage" },
        BodyCase { "ASkipInWords", "POST", "/orders/from-quote/{quote}",
            R"({"payment_terms":"net_30","skip_contract":"yes"})", "skip_contract" },
        BodyCase { "APaymentDatedByHand", "POST", "/orders/{order}/record-payment",
            R"({"amount":10,"method":"cash","date":"2020-01-01"})", "date" },
        BodyCase {
            "AReasonThatIsNoText", "POST", "/orders/{order}/cancel", R"({"reason":5})", "reason" },
        BodyCase { "ASwitchOffWithABody", "POST", "/orders/{order}/disable-quickbooks",
            R"({"reason":"later"})", "reason" },
        BodyCase { "ADeliveryOfAnUnknownMember", "POST", "/orders/{order}/deliveries",
            R"({"signed_by_name":"Rita","courier":"UPS","items":[]})", "courier" },
        BodyCase { "ClaimsMailedFromAnotherSender", "POST",
            "/orders/{order}/deliveries/1/claims/send",
            R"({"claim_ids":["1"],"to":"claims@maker.test","subject":"S","body":"B",
                "from":"x@spoof.test"})",
            "from" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
