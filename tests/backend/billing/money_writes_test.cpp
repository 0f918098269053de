#include "backend_process.h"
#include "sales_fixture.h"
#include "stand_in_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using backendtest::Reply;
using salestest::SalesShop;
using salestest::sendAtOnce;

namespace moneywritestest {

SalesShop &shop()
{
    static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

Json deposit(double amount)
{
    return Json { { "payment_method", "cash" }, { "payment_date", "2026-05-01" },
        { "amount", amount } };
}

int countOf(const std::vector<Reply> &replies, int status)
{
    return int(std::count_if(
        replies.begin(), replies.end(), [status](const Reply &r) { return r.status == status; }));
}

// Three devices record the 300 a quote asks for at the same moment: one deposit is recorded,
// the others are told nothing is due.
TEST(MoneyWrites, ThreeDepositsAtOnceRecordOne)
{
    SalesShop &s = shop();
    const QString quote = s.quote(Json { { "total", 1000 }, { "deposit_amount", 300 } });
    const auto replies = sendAtOnce(
        s.backend, "POST", u"/quotes/"_s + quote + u"/record-deposit"_s, deposit(300), s.ann, 3);
    EXPECT_EQ(countOf(replies, 200), 1);
    EXPECT_EQ(countOf(replies, 422), 2);
    EXPECT_EQ(s.backend.get(u"/payments?quote_id="_s + quote, s.ann).data().size(), 1u);
}

struct DoubleClick {
    const char *name;
    const char *path; // "{q}" the quote, "{v}" the invoice
    Json body; // "{v}" in invoice_id is the invoice
    int status;
};

class DoubleClicks : public testing::TestWithParam<DoubleClick> { };

// The client sends one key per user action: the same action sent twice at once (a double
// click, a retry after a lost answer) records once and both get the first answer.
TEST_P(DoubleClicks, WithOneIdempotencyKeyRecordOnce)
{
    const DoubleClick &c = GetParam();
    SalesShop &s = shop();
    const QString quote = s.quote(Json { { "total", 1000 } });
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    QString path = QString::fromUtf8(c.path).replace(u"{q}"_s, quote).replace(u"{v}"_s, invoice);
    Json body = c.body;
    if (body.contains("invoice_id"))
        body["invoice_id"] = invoice.toStdString();
    const QByteArray key = QByteArray("click-") + c.name;
    const auto replies
        = sendAtOnce(s.backend, "POST", path, body, s.ann, 2, { { "Idempotency-Key", key } });
    ASSERT_EQ(countOf(replies, c.status), 2) << replies[0].bytes.toStdString();
    EXPECT_EQ(replies[0].json, replies[1].json);
    const QString listed = body.contains("invoice_id") ? u"/payments?invoice_id="_s + invoice
                                                       : u"/payments?quote_id="_s + quote;
    EXPECT_EQ(s.backend.get(listed, s.ann).data().size(), 1u);

    // A retry of the action reads the device's clock anew as it is sent: still the first write.
    Json resent = body;
    resent["sent_at"] = "2026-05-04T10:00:07Z";
    const Reply retried
        = s.backend.json("POST", path, resent, s.ann, { { "Idempotency-Key", key } });
    EXPECT_EQ(retried.status, c.status) << retried.bytes.toStdString();
    EXPECT_EQ(retried.json, replies[0].json);
    EXPECT_EQ(s.backend.get(listed, s.ann).data().size(), 1u);

    // The key names that one action: given to another body of the same path, or to another
    // path, it is refused and makes nothing.
    Json other = body;
    other["notes"] = "Sent again, changed";
    const Reply changed
        = s.backend.json("POST", path, other, s.ann, { { "Idempotency-Key", key } });
    EXPECT_EQ(changed.status, 422) << changed.bytes.toStdString();
    EXPECT_EQ(changed.json["error_code"], "idempotency_key_reused");
    EXPECT_EQ(s.backend.get(listed, s.ann).data().size(), 1u);
    const Reply reused = s.backend.json(
        "POST", u"/clients"_s, Json { { "name", "Twice" } }, s.ann, { { "Idempotency-Key", key } });
    EXPECT_EQ(reused.status, 422);
    EXPECT_EQ(reused.json["error_code"], "idempotency_key_reused");
    EXPECT_TRUE(s.backend.get(u"/clients?search=Twice"_s, s.ann).data().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleClicks,
    testing::Values(DoubleClick { "deposit", "/quotes/{q}/record-deposit", deposit(100), 200 },
        DoubleClick { "payment", "/payments",
            Json { { "invoice_id", "{v}" }, { "amount", 40 }, { "payment_method", "cash" },
                { "payment_date", "2026-05-04" } },
            201 }),
    [](const auto &info) { return std::string(info.param.name); });

// Without a key, two payments are two payments, each within what is due.
TEST(MoneyWrites, WithoutAKeyEachPaymentCountsAndTheBalanceStillCaps)
{
    SalesShop &s = shop();
    const QString invoice = s.invoice(Json { { "total", 100 } });
    EXPECT_EQ(s.pay(invoice, 60).status, 201);
    EXPECT_EQ(s.pay(invoice, 40).status, 201);
    EXPECT_EQ(s.pay(invoice, 0.01).status, 422);
}

struct AmountCase {
    const char *name;
    const char *path;
    Json body;
    const char *field;
};

class AmountsOutOfBounds : public testing::TestWithParam<AmountCase> { };

TEST_P(AmountsOutOfBounds, AreRefusedAndStoreNothing)
{
    const AmountCase &c = GetParam();
    SalesShop &s = shop();
    const Reply reply = s.backend.json("POST", QString::fromUtf8(c.path), c.body, s.ann);
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(reply.json["errors"].contains(c.field)) << reply.bytes.toStdString();
    EXPECT_FALSE(reply.bytes.contains("4242424242424242"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountsOutOfBounds,
    testing::Values(AmountCase { "invoiceTotalBeyondTheMaximum", "/invoices",
                        Json { { "total", 1e308 } }, "total" },
        AmountCase { "paymentBeyondTheMaximum", "/payments",
            Json { { "amount", 1e308 }, { "payment_method", "cash" },
                { "payment_date", "2026-05-04" } },
            "amount" },
        AmountCase { "cardNumber", "/payments",
            Json { { "amount", 10 }, { "payment_method", "credit_card" },
                { "payment_date", "2026-05-04" }, { "card_number", "4242424242424242" } },
            "card_number" },
        AmountCase { "cvv", "/payments",
            Json { { "amount", 10 }, { "payment_method", "credit_card" },
                { "payment_date", "2026-05-04" }, { "cvv", "123" } },
            "cvv" }),
    [](const auto &info) { return std::string(info.param.name); });

// A total kept as the text a client wrote (an import) and far beyond any amount reads as none,
// so the statistics stay numbers.
TEST(MoneyWrites, InvoiceStatisticsStayNumbersWhateverTotalWasKept)
{
    SalesShop &s = shop();
    // Two such totals summed were infinite, which JSON writes as null. An invoice takes no such
    // total now; an older run kept it as text.
    EXPECT_EQ(
        s.backend.json("POST", u"/invoices"_s, Json { { "total", "1e308" } }, s.ann).status, 422);
    backendtest::StandInDatabase db(s.backend.dataFolder());
    for (int copy = 0; copy < 2; ++copy)
        db.setMember(s.invoice(Json { { "total", 10 } }), "total", "1e308");
    const Reply stats = s.backend.get(u"/invoices/stats"_s, s.ann);
    ASSERT_EQ(stats.status, 200);
    const Json figures = stats.data();
    ASSERT_FALSE(figures.empty());
    for (const auto &[key, value] : figures.items())
        EXPECT_FALSE(value.is_null()) << key;
}

} // namespace moneywritestest
