/*
 * Checks how payments recorded in the shop and payments held in QuickBooks are offered to each
 * other, linked, exported and unlinked. The fixture prepares an invoice with a payment plan, and
 * the tests look for a known QuickBooks payment among the candidates offered for an instalment or
 * a recorded payment. They then link or export it and read the invoice, the payment or the
 * mappings again to see the effect. Syncing customers is the turning point in two tests, because
 * linking the invoice's client to a QuickBooks customer shuts out other customers' payments.
 */
#include "quickbooks_shop.h"

using namespace Qt::StringLiterals;

namespace quickbookstest {

namespace {

// Ann's shop with an invoice of 1,000.00 to Lena, in a plan of two instalments of 500.00.
class QuickBooksPaymentLinks : public QuickBooksShop {
protected:
    // The order is fixed: the plan needs the invoice's id, and the instalment's id comes from the
    // plan's reply. The lines come to 2 × 412.50 = 825.00 and 2.5 × 70.00 = 175.00, which gives
    // the 1,000.00 that the plan splits in two.
    void SetUp() override
    {
        QuickBooksShop::SetUp();
        connect(ann);
        const Reply made = post(u"/invoices"_s,
            Json { { "client_id", lena }, { "status", "sent" }, { "currency", "USD" },
                { "line_items",
                    Json::array({ { { "description", "Shaker Base Cabinet 36in" },
                                      { "quantity", 2 }, { "unit_price", 412.5 } },
                        { { "description", "Installation labour" }, { "quantity", 2.5 },
                            { "unit_price", 70 } } }) } });
        ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
        invoice = QString::fromStdString(text(made.data()["id"]));
        const Reply plan = post(u"/payment-plans"_s,
            Json { { "invoice_id", invoice.toStdString() }, { "frequency", "monthly" },
                { "start_date", "2027-04-01" }, { "total_installments", 2 } });
        ASSERT_EQ(plan.status, 201) << plan.bytes.toStdString();
        installment = QString::fromStdString(text(plan.data()["installments"][0]["id"]));
    }

    // Works for an instalment and for a recorded payment alike, since both paths take the same
    // suffix. It expects a 200, so it does not suit a request that should be refused.
    Json candidatesOf(const QString &path, const QString &who = {})
    {
        const Reply reply = get(path + u"/quickbooks/candidate-payments"_s, who);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    // Ids are kept as QString for building paths and converted to std::string where they go into a
    // JSON body.
    QString invoice;
    // The id of the plan's first instalment only. The tests' local instalment, spelled with one l,
    // is the path built from it.
    QString installment;
};

// Finds a candidate by its note, which holds the customer's name in these tests, and its amount
// together. Amounts are compared in cents, so 500 is looked up as 50000, and rounding absorbs any
// floating-point error. An empty result means that the payment is not offered, which some tests
// expect.
std::optional<Json> candidateOf(const Json &candidates, const char *note, double amount)
{
    for (const Json &candidate : candidates) {
        if (candidate["note"] == note && cents(candidate["amount"]) == std::llround(amount * 100))
            return candidate;
    }
    return std::nullopt;
}

// A QuickBooks payment that pays an instalment becomes a payment of its invoice, linked both
// ways, and is offered no more.
TEST_F(QuickBooksPaymentLinks, AQuickBooksPaymentPaysAnInstalmentAndIsOfferedNoMore)
{
    const QString instalment = u"/installments/"_s + installment;
    // Lena is not linked to a QuickBooks customer yet, so a payment from Harbor View Condos can
    // still be offered for her instalment.
    const auto harbor = candidateOf(candidatesOf(instalment), "Harbor View Condos", 500);
    ASSERT_TRUE(harbor.has_value());
    EXPECT_EQ((*harbor)["payment_method"], "Check");
    EXPECT_EQ((*harbor)["doc_number"], "4471");

    const QString link = instalment + u"/quickbooks/link"_s;
    const Json body { { "quickbooks_payment_id", (*harbor)["quickbooks_payment_id"] },
        { "amount", 500 } };
    const Reply linked = post(link, body);
    ASSERT_EQ(linked.status, 200) << linked.bytes.toStdString();
    EXPECT_EQ(linked.data()["payment_ids"].size(), 1u);
    const Json paid = get(u"/invoices/"_s + invoice).data();
    // Paying one instalment of 500.00 leaves 500.00 of the invoice's 1,000.00 open, that is 50000
    // cents.
    EXPECT_EQ(cents(paid.value("balance_due", Json())), 50000) << paid.dump();
    EXPECT_FALSE(candidateOf(candidatesOf(instalment), "Harbor View Condos", 500));
    // The same request is refused the second time; otherwise one QuickBooks payment could pay both
    // instalments.
    EXPECT_EQ(post(link, body).status, 422);
    bool mapped = false;
    for (const Json &mapping : get(u"/quickbooks/mappings/payments"_s).data())
        mapped = mapped || mapping["quickbooks_payment_id"] == (*harbor)["quickbooks_payment_id"];
    EXPECT_TRUE(mapped);
}

// Once the invoice's client is linked to a QuickBooks customer, another customer's payment pays
// none of its instalments, and nothing is recorded.
TEST_F(QuickBooksPaymentLinks, AnotherCustomersPaymentPaysNoInstalment)
{
    const QString instalment = u"/installments/"_s + installment;
    // The candidate is fetched before the sync, while it is still offered. The link attempt then
    // uses a real payment id, so the refusal is about whose payment it is.
    const auto harbor = candidateOf(candidatesOf(instalment), "Harbor View Condos", 500);
    ASSERT_TRUE(harbor.has_value());
    ASSERT_EQ(post(u"/quickbooks/sync-customers"_s).status, 200);
    const Reply refused = post(instalment + u"/quickbooks/link"_s,
        Json {
            { "quickbooks_payment_id", (*harbor)["quickbooks_payment_id"] }, { "amount", 500 } });
    EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
    EXPECT_TRUE(refused.json["errors"].contains("quickbooks_payment_id"))
        << refused.bytes.toStdString();
    const Json unpaid = get(u"/invoices/"_s + invoice).data();
    // A balance still equal to the total shows that the refused link recorded no payment on the
    // invoice.
    EXPECT_EQ(cents(unpaid.value("balance_due", Json())), cents(unpaid.value("total", Json())))
        << unpaid.dump();
}

// A payment recorded here goes to QuickBooks once; those offered to it are its customer's alone
// once its client is linked to one.
TEST_F(QuickBooksPaymentLinks, APaymentGoesOnceAndIsOfferedItsCustomersPayments)
{
    const Reply recorded = post(u"/payments"_s,
        Json { { "invoice_id", invoice.toStdString() }, { "amount", 212.35 },
            { "payment_method", "check" }, { "payment_date", "2027-03-01" } });
    ASSERT_EQ(recorded.status, 201) << recorded.bytes.toStdString();
    const QString payment = u"/payments/"_s + QString::fromStdString(text(recorded.data()["id"]));
    // The payment is for 212.35 and the candidate for 500.00, so a differing amount does not keep
    // a candidate off the list. The same lookup after the sync finds nothing, which leaves the
    // customer as the reason.
    EXPECT_TRUE(candidateOf(candidatesOf(payment), "Harbor View Condos", 500));
    ASSERT_EQ(post(u"/quickbooks/sync-customers"_s).status, 200);
    EXPECT_FALSE(candidateOf(candidatesOf(payment), "Harbor View Condos", 500));

    const Reply exported = post(payment + u"/export-quickbooks"_s);
    ASSERT_EQ(exported.status, 200) << exported.bytes.toStdString();
    const std::string exportedAs = text(exported.data().value("quickbooks_payment_id", Json()));
    // A missing or null id turns into the text "null", so this check catches an export that
    // answered 200 without naming a QuickBooks payment.
    EXPECT_NE(exportedAs, "null") << exported.bytes.toStdString();
    EXPECT_EQ(post(payment + u"/export-quickbooks"_s).json["error_code"], "already_exported");
    const Json row = browseRow("payments", "id", exportedAs);
    // Searches the whole browse row as text for the amount, so the check does not depend on which
    // field carries it.
    EXPECT_NE(row.dump().find("212.35"), std::string::npos) << row.dump();
}

// A payment recorded here and linked to one offered from QuickBooks is known linked on its own
// record, as an exported one is, until the link is removed.
TEST_F(QuickBooksPaymentLinks, ALinkedPaymentCarriesItsQuickBooksPaymentUntilUnlinked)
{
    const Reply recorded = post(u"/payments"_s,
        Json { { "invoice_id", invoice.toStdString() }, { "amount", 500 },
            { "payment_method", "check" }, { "payment_date", "2027-03-01" } });
    ASSERT_EQ(recorded.status, 201) << recorded.bytes.toStdString();
    const std::string id = text(recorded.data()["id"]);
    const QString payment = u"/payments/"_s + QString::fromStdString(id);
    const auto harbor = candidateOf(candidatesOf(payment), "Harbor View Condos", 500);
    ASSERT_TRUE(harbor.has_value());
    // Links through the general mappings endpoint, not the instalment's own link path, and joins
    // two payments that both exist already.
    const Reply linked = post(u"/quickbooks/mappings/payments"_s,
        Json { { "payment_id", id },
            { "quickbooks_payment_id", (*harbor)["quickbooks_payment_id"] } });
    ASSERT_EQ(linked.status, 201) << linked.bytes.toStdString();
    EXPECT_EQ(text(get(payment).data().value("quickbooks_payment_id", Json())),
        text((*harbor)["quickbooks_payment_id"]));

    // Here the last part of the path is the QuickBooks payment's id and not the mapping's own id.
    // The payment is read again afterwards, where a null or absent field both count as unlinked.
    const Reply unlinked = backend.json("DELETE",
        u"/quickbooks/mappings/payments/"_s
            + QString::fromStdString(text((*harbor)["quickbooks_payment_id"])),
        Json::object(), ann);
    ASSERT_EQ(unlinked.status, 200) << unlinked.bytes.toStdString();
    EXPECT_TRUE(get(payment).data().value("quickbooks_payment_id", Json()).is_null());
}

// Each path asks its right first, and reaches only the company's records.
TEST_F(QuickBooksPaymentLinks, EachPathAsksItsRightAndKeepsToTheCompany)
{
    // With a connection of his own, Bob cannot get his 404 merely because his company has no
    // QuickBooks; it has to come from the record not being his.
    connect(bob);
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    const Reply recorded = post(u"/payments"_s,
        Json { { "invoice_id", invoice.toStdString() }, { "amount", 120 },
            { "payment_method", "cash" }, { "payment_date", "2027-03-01" } });
    const QString payment = u"/payments/"_s + QString::fromStdString(text(recorded.data()["id"]));
    const QString instalment = u"/installments/"_s + installment;
    const Json link { { "quickbooks_payment_id", "1" } };
    struct Case {
        QByteArray method;
        QString path;
    };
    for (const Case &each : { Case { "GET", payment + u"/quickbooks/candidate-payments"_s },
             Case { "GET", instalment + u"/quickbooks/candidate-payments"_s },
             Case { "POST", instalment + u"/quickbooks/link"_s },
             Case { "POST", payment + u"/export-quickbooks"_s } }) {
        // Only the link path needs a body with a payment id. The id is arbitrary, because both
        // users must be turned away before it matters.
        const Json body = each.path.endsWith(u"link"_s) ? link : Json::object();
        const auto status = [&](const QString &who) {
            return each.method == "GET" ? backend.get(each.path, who).status
                                        : backend.json(each.method, each.path, body, who).status;
        };
        // Sam belongs to the company but lacks the right, so he gets 403. Bob passes the check of
        // rights in his own company and gets 404, which does not reveal that the record exists
        // elsewhere.
        EXPECT_EQ(status(sam), 403) << each.path.toStdString();
        EXPECT_EQ(status(bob), 404) << each.path.toStdString();
    }
}

} // namespace

} // namespace quickbookstest
