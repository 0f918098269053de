// A kitchen paid in full and then quoted again for less: 2 bases at 396.25 and 4 fillers at
// 72.50 (1,082.50) paid in May and June, replaced by 3 wall cabinets at 108.25 (324.75) with the
// money carried over. What the client paid beyond the new quote is the client's credit: the
// invoice's page and the quote's and the invoice's PDFs say it apart from what was paid and what
// is due, and the dashboard's revenue leaves it out, also of money paid toward the quote.

#include "quote_page/quote_page_fixture.h"

namespace carriedcredittest {

using namespace Qt::StringLiterals;
using authtest::Json;
using quotedetailscreentest::QuoteDetailScreens;

// The stand-in's day: the dashboard counts June's money.
const QDateTime kNow = QDateTime::fromString(u"2026-06-15T12:00:00Z"_s, Qt::ISODate);

class CarriedCredit : public QuoteDetailScreens {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_TRUE(backend->setClock(kNow));
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const QString client = idText(post(u"/clients"_s, Json { { "name", "Rita Gomes" } }));
        projectId = idText(post(u"/projects"_s,
            Json { { "title", "Gomes kitchen" }, { "client_id", client.toStdString() } }));
    }

    QString quoteOf(const Json &lines)
    {
        return idText(post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() }, { "status", "sent" },
                { "currency", "USD" }, { "line_items", lines } }));
    }
};

TEST_F(CarriedCredit, IsShownAndPrintedApartAndNeverCountedAsRevenue)
{
    const QString first
        = quoteOf(Json::array({ line("Base B24", 2, 396.25), line("Filler", 4, 72.5) }));
    post(u"/quotes/"_s + first + u"/mark-accepted"_s, Json::object());
    // A deposit in May, the rest in June.
    post(u"/quotes/"_s + first + u"/record-deposit"_s,
        Json { { "amount", 500.0 }, { "payment_method", "check" }, { "payment_date", "2026-05-20" },
            { "export_quickbooks", false } });
    post(u"/payments"_s,
        Json { { "quote_id", first.toStdString() }, { "amount", 582.5 },
            { "payment_method", "check" }, { "payment_date", "2026-06-10" } });
    quoteId = quoteOf(Json::array({ line("Wall W3030", 3, 108.25) }));
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s,
        Json { { "confirm_supersede", true }, { "payment_action", "carry_over" } });
    const QString order = idText(post(u"/orders/from-quote/"_s + quoteId, Json::object()));
    const Json invoices = get(u"/orders/"_s + order)["invoices"];
    ASSERT_EQ(invoices.size(), 1u) << invoices.dump();
    const QString invoice = idText(invoices[0]);
    // The job holds all of it, and so does its invoice: both payments land on it.
    ASSERT_EQ(get(u"/orders/"_s + order)["credit_amount"], 757.75);
    const Json billed = get(u"/invoices/"_s + invoice);
    ASSERT_EQ(billed["total_paid"], 1082.5);
    ASSERT_EQ(billed["credit_amount"], 757.75);

    // The invoice's page: what was paid on it, the credit, and nothing due.
    open(u"/invoices/detail/"_s + invoice, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"invoicePaidRow"_s); }));
    EXPECT_EQ(textsIn(u"invoicePaidRow"_s), (QStringList { u"Paid"_s, dollars(1082.5) }));
    EXPECT_EQ(
        textsIn(u"invoiceCreditRow"_s), (QStringList { u"Client credit"_s, dollars(757.75) }));
    EXPECT_EQ(textsIn(u"invoiceBalanceRow"_s), (QStringList { u"Balance Due"_s, dollars(0) }));
    render(u"invoice-page-carried-credit"_s);

    // Both documents print the credit beside what was paid, alike; nothing is due.
    const struct {
        QString text;
        double paid;
        double credit;
    } documents[]
        = { { quotePdfText(), 1082.5, 757.75 }, { invoicePdfText(invoice), 1082.5, 757.75 } };
    for (const auto &document : documents) {
        const std::string printed = document.text.toStdString();
        EXPECT_TRUE(document.text.contains(u"Paid: "_s + dollars(document.paid))) << printed;
        EXPECT_TRUE(document.text.contains(u"Client credit: "_s + dollars(document.credit)))
            << printed;
        EXPECT_TRUE(document.text.contains(u"PAID IN FULL"_s)) << printed;
        EXPECT_FALSE(document.text.contains(u"Balance Due"_s)) << printed;
    }

    // The dashboard's revenue of June: the credit comes off the latest money, all of June's
    // 582.50 on the kitchen; a cabinet door paid in June is June's.
    const QString door = idText(post(u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "USD" }, { "issue_date", "2026-06-11" },
            { "due_date", "2026-07-11" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker door" }, { "quantity", 2 },
                    { "unit_price", 125.2 } } }) } }));
    post(u"/payments"_s,
        Json { { "invoice_id", door.toStdString() }, { "amount", 250.4 },
            { "payment_method", "check" }, { "payment_date", "2026-06-12" } });
    open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *tile = shown<QWidget>(u"kpiFigure0"_s);
        auto *value = tile ? tile->findChild<QLabel *>(u"kpiFigureValue"_s) : nullptr;
        return value && value->text() == dollars(250.4);
    }));
}

} // namespace carriedcredittest
