// A kitchen sold and paid against a fresh backend stand-in, each step taken on its page: three
// lines (two B24 bases, three W3030 walls at a fractional price, two SB36 sink bases), 10 % off,
// 8.25 % tax and 30 % down; part of the deposit before the order, the order with its invoice,
// the rest of the deposit recorded late on the order's page, two payments on the invoice, and a
// cancellation the order refuses. After each step the quote, the order and the invoice read the
// same figures on the stand-in, on their pages and in their PDFs.

#include "quote_page/quote_page_fixture.h"

#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/features/orders/order_page/order_cancel_dialog.h"
#include "presentation/features/orders/order_page/order_pdf_export.h"

#include "support/chosen_payment_method.h"
#include "ui/snack_bar.h"

#include <QListWidget>

#include <tuple>

namespace moneychaintest {

using namespace Qt::StringLiterals;
using authtest::Json;
using quotedetailscreentest::QuoteDetailScreens;

// What the quote, the order and the invoice owe and are paid at one step of the chain.
struct Step {
    const char *name;
    double paid;
    bool depositPaid;
    const char *orderStatus; // the order's payment status
};

class MoneyChain : public QuoteDetailScreens {
protected:
    // 900.00 + 569.97 + 624.90 = 2,094.87; 209.49 off, taken off the tax too (90.00, 57.00 and
    // 62.49 of the lines); 8.25 % of 810.00, 512.97 and 562.41 is 66.825 + 42.320025 +
    // 46.398825, rounded once: 155.54 (rounded line by line it would be 155.55).
    static constexpr double kSubtotal = 2094.87;
    static constexpr double kDiscount = 209.49;
    static constexpr double kTax = 155.54;
    static constexpr double kTotal = 2040.92;
    static constexpr double kDeposit = 612.28; // 30 % of the total

    void SetUp() override
    {
        QuoteDetailScreens::SetUp();
        const auto line = [](const char *name, const char *sku, double qty, double price) {
            return Json { { "type", "product" }, { "name", name }, { "sku", sku }, { "qty", qty },
                { "unit_price", price }, { "tax_rate", 8.25 }, { "tax_category", "material" } };
        };
        quoteId = idText(post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() }, { "name", "Kitchen" },
                { "status", "sent" }, { "currency", "USD" }, { "valid_until", "2027-02-15" },
                { "line_items",
                    Json::array({ line("Base cabinet B24", "B24", 2, 450),
                        line("Wall cabinet W3030", "W3030", 3, 189.99),
                        line("Sink base SB36", "SB36", 2, 312.45) }) },
                { "discount_type", "percentage" }, { "discount_value", 10 },
                { "payment_terms", "custom" }, { "deposit_required", true },
                { "deposit_percentage", 30 } }));
        post(u"/payment-methods"_s, Json { { "name", "Check" }, { "icon", "fact_check" } });
    }

    // The order's document as its export builds it, from the order read back.
    QString orderPdf()
    {
        QuotePdfInputs inputs;
        inputs.quote = orderDocumentOf(Order::fromJson(get(u"/orders/"_s + orderId)));
        inputs.pricingMode = u"detailed"_s;
        return pdfTextOf(buildQuotePdf(
            inputs, AppLocalizations(QLocale(QLocale::English)), PdfFonts::shared().loadTheme())
                             .bytes);
    }

    // Records `cents` of the deposit in the shown deposit card's dialog, paid by check; the
    // dialog offers `prefilled`, what is still due of the deposit.
    void recordDepositOnTheCard(const QString &cents, double prefilled)
    {
        click(u"recordManualDepositButton"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<QWidget>(u"recordManualDepositDialog"_s); }));
        const auto *offered = shown<ui::TextField>(u"manualDepositAmount"_s);
        ASSERT_NE(offered, nullptr);
        EXPECT_TRUE(offered->text().contains(QString::number(prefilled, 'f', 2)))
            << offered->text().toStdString();
        typeMoney(u"manualDepositAmount"_s, cents);
        ASSERT_TRUE(testsupport::choosePaymentMethod(
            shown<PaymentMethodSelectorField>(u"manualDepositMethod"_s), u"Check"_s));
        click(u"manualDepositRecord"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return !shown<QWidget>(u"recordManualDepositDialog"_s);
        })) << notice().toStdString();
    }

    /// The figures of the step on the stand-in, the three pages and the two PDFs.
    void expectEverywhere(const Step &step)
    {
        SCOPED_TRACE(step.name);
        const double balance = kTotal - step.paid;
        const Json quote = fetchQuote();
        EXPECT_EQ(quote["total"], kTotal);
        EXPECT_EQ(quote["tax"], kTax);
        EXPECT_EQ(quote["discount_amount"], kDiscount);
        EXPECT_EQ(quote["deposit_amount"], kDeposit);
        EXPECT_EQ(quote.value("deposit_paid", false), step.depositPaid) << quote.dump();
        openQuote();
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return labelText(u"quoteTotalAmount"_s) == dollars(kTotal); }));
        EXPECT_EQ(labelText(u"quoteSubtotalAmount"_s), dollars(kSubtotal));
        EXPECT_EQ(labelText(u"quoteDiscountAmount"_s), u"-"_s + dollars(kDiscount));
        EXPECT_EQ(labelText(u"quoteTaxAmount"_s), dollars(kTax));
        const QString quoteDocument = quotePdfText();
        for (const double figure : { kSubtotal, kDiscount, kTax, kTotal })
            EXPECT_TRUE(quoteDocument.contains(dollars(figure)))
                << dollars(figure).toStdString() << " in " << quoteDocument.toStdString();
        if (orderId.isEmpty())
            return;

        const Json order = get(u"/orders/"_s + orderId);
        EXPECT_EQ(order["total"], kTotal);
        EXPECT_NEAR(order["amount_paid"].get<double>(), step.paid, 0.001) << order.dump();
        EXPECT_NEAR(order["balance_due"].get<double>(), balance, 0.001) << order.dump();
        EXPECT_EQ(order["payment_status"], step.orderStatus);
        const Json invoice = get(u"/invoices/"_s + invoiceId);
        EXPECT_EQ(invoice["total"], kTotal);
        EXPECT_EQ(invoice["tax"], kTax);
        EXPECT_NEAR(invoice["total_paid"].get<double>(), step.paid, 0.001) << invoice.dump();
        EXPECT_NEAR(invoice["balance_due"].get<double>(), balance, 0.001) << invoice.dump();

        open(u"/orders/detail/"_s + orderId, QLocale(QLocale::English), QSize(1280, 900));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return labelText(u"orderPaid"_s) == dollars(step.paid);
        })) << labelText(u"orderPaid"_s).toStdString();
        EXPECT_EQ(labelText(u"orderSubtotal"_s), dollars(kSubtotal));
        EXPECT_EQ(labelText(u"orderDiscount"_s), u"- "_s + dollars(kDiscount));
        EXPECT_EQ(labelText(u"orderTax"_s), dollars(kTax));
        EXPECT_EQ(labelText(u"orderTotal"_s), dollars(kTotal));
        EXPECT_EQ(labelText(u"orderBalance"_s), dollars(balance));
        EXPECT_FALSE(shown<QWidget>(u"orderCredit"_s));
        // The deposit is asked on the order's page until it is paid.
        EXPECT_EQ(shown<QWidget>(u"quoteDepositPendingCard"_s) != nullptr, !step.depositPaid);

        open(u"/invoices/detail/"_s + invoiceId, QLocale(QLocale::English), QSize(1280, 900));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return textsIn(u"invoiceSummaryCard"_s).contains(dollars(kTotal)); }));
        const QStringList summary = textsIn(u"invoiceSummaryCard"_s);
        for (const double figure : { kSubtotal, kTax, kTotal })
            EXPECT_TRUE(summary.contains(dollars(figure)))
                << dollars(figure).toStdString() << " in " << summary.join(u'|').toStdString();
        EXPECT_TRUE(summary.contains(u"-"_s + dollars(kDiscount)))
            << summary.join(u'|').toStdString();
        if (step.paid > 0)
            EXPECT_TRUE(textsIn(u"invoicePaidRow"_s).contains(dollars(step.paid)))
                << textsIn(u"invoicePaidRow"_s).join(u'|').toStdString();
        const QString invoiceDocument = invoicePdfText(invoiceId);
        for (const double figure : { kTax, kTotal })
            EXPECT_TRUE(invoiceDocument.contains(dollars(figure)))
                << dollars(figure).toStdString() << " in " << invoiceDocument.toStdString();
        // What is paid, and what is still due until it is paid in full.
        if (step.paid > 0)
            EXPECT_TRUE(invoiceDocument.contains(u"Paid: "_s + dollars(step.paid)))
                << invoiceDocument.toStdString();
        if (step.paid > 0 && balance > 0)
            EXPECT_TRUE(invoiceDocument.contains(dollars(balance)))
                << dollars(balance).toStdString() << " in " << invoiceDocument.toStdString();
        if (balance <= 0)
            EXPECT_TRUE(invoiceDocument.contains(u"PAID IN FULL"_s))
                << invoiceDocument.toStdString();
    }

    QString orderId;
    QString invoiceId;
};

TEST_F(MoneyChain, FromTheQuoteToTheRefusedCancelEveryDocumentTellsTheSameFigures)
{
    ASSERT_NO_FATAL_FAILURE(expectEverywhere({ "quoted", 0, false, "unpaid" }));

    // 200.00 of the deposit comes in before the order, recorded on the quote's deposit card.
    openQuote();
    ASSERT_NO_FATAL_FAILURE(recordDepositOnTheCard(u"20000"_s, kDeposit));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return get(u"/payments?quote_id="_s + quoteId).size() == 1; }));

    // The order, made on the quote's page, comes with its invoice, which takes the 200.00.
    // Create Order tells what of the deposit is recorded and what is still due.
    openQuote();
    clickCard(u"quoteAction_createOrder"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return labelText(u"createOrderDepositNote"_s)
            .contains(dollars(200) + u" of the deposit recorded, "_s + dollars(kDeposit - 200)
                + u" still due"_s);
    })) << labelText(u"createOrderDepositNote"_s).toStdString();
    click(u"createOrderConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location().startsWith(u"/orders/detail/"_s);
    })) << location().toStdString()
        << " " << notice().toStdString();
    orderId = location().section(u'/', -1);
    const Json invoices = get(u"/orders/"_s + orderId)["invoices"];
    ASSERT_EQ(invoices.size(), 1u);
    invoiceId = idText(invoices[0]);
    ASSERT_NO_FATAL_FAILURE(expectEverywhere({ "ordered", 200, false, "partial" }));
    // Its lines and prices stay as they were ordered: the quote's page offers no edit.
    openQuote();
    EXPECT_FALSE(menuEntries().contains(u"edit"_s));

    // The rest of the deposit, 412.28, recorded late on the order's page: it pays the invoice.
    open(u"/orders/detail/"_s + orderId, QLocale(QLocale::English), QSize(1280, 900));
    // The deposit card asks for what is still due of it.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return labelText(u"depositPendingAmount"_s) == u"Amount: "_s + dollars(kDeposit - 200);
    })) << labelText(u"depositPendingAmount"_s).toStdString();
    ASSERT_NO_FATAL_FAILURE(recordDepositOnTheCard(u"41228"_s, kDeposit - 200));
    ASSERT_NO_FATAL_FAILURE(
        expectEverywhere({ "deposit recorded late", kDeposit, true, "partial" }));
    open(u"/orders/detail/"_s + orderId, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return labelText(u"orderPaid"_s) == dollars(kDeposit); }));
    render(u"order-page-after-late-deposit"_s);
    for (const auto &[locale, width, name] :
        { std::tuple { QLocale(QLocale::Portuguese, QLocale::Brazil), 1280, u"pt_BR-1280"_s },
            std::tuple { QLocale(QLocale::Spanish), 500, u"es-500"_s } }) {
        open(u"/orders/detail/"_s + orderId, locale, QSize(width, 900));
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"orderPaid"_s); }));
        render(u"order-page-after-late-deposit-"_s + name);
    }

    // Two payments on the invoice: 700.00, then the 728.64 left.
    ASSERT_NO_FATAL_FAILURE(payOnTheInvoice(invoiceId, u"70000"_s));
    ASSERT_NO_FATAL_FAILURE(expectEverywhere({ "first payment", kDeposit + 700, true, "partial" }));
    ASSERT_NO_FATAL_FAILURE(payOnTheInvoice(invoiceId, u"72864"_s));
    ASSERT_NO_FATAL_FAILURE(expectEverywhere({ "paid", kTotal, true, "paid" }));
    EXPECT_EQ(get(u"/payments"_s).size(), 4u);

    // Paid in full, the order's document prints the order, under its number, and the quote's
    // follows what was paid on the job: neither asks for more, and the order is no offer with
    // a validity.
    const QString number = QString::fromStdString(get(u"/orders/"_s + orderId)["number"]);
    const QString orderDocument = orderPdf();
    const QString quoteDocument = quotePdfText();
    EXPECT_TRUE(orderDocument.contains(number)) << orderDocument.toStdString();
    for (const QString &document : { orderDocument, quoteDocument }) {
        EXPECT_TRUE(document.contains(u"Paid: "_s + dollars(kTotal))) << document.toStdString();
        EXPECT_TRUE(document.contains(u"PAID IN FULL"_s)) << document.toStdString();
        EXPECT_FALSE(document.contains(u"Balance Due"_s)) << document.toStdString();
        EXPECT_TRUE(document.contains(dollars(kTax))) << document.toStdString();
    }
    EXPECT_TRUE(quoteDocument.contains(u"Valid until"_s, Qt::CaseInsensitive))
        << quoteDocument.toStdString();
    EXPECT_FALSE(orderDocument.contains(u"Valid until"_s, Qt::CaseInsensitive))
        << orderDocument.toStdString();

    // The paid order is not cancelled: the stand-in refuses it with the reason, and the order
    // stays as it was.
    open(u"/orders/detail/"_s + orderId, QLocale(QLocale::English), QSize(1280, 900));
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"cancel"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    click(u"orderDetailMenu"_s);
    click(u"confirmationConfirm"_s);
    OrderCancelDialog *asking = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (asking = testsupport::shownTopLevel<OrderCancelDialog>()) != nullptr; }));
    QTest::mouseClick(asking->findChild<QAbstractButton *>(u"orderCancelYes"_s), Qt::LeftButton);
    // The dialog stays, and says why.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const ui::SnackBar *bar = ui::SnackBar::current(asking);
        return bar && bar->message().contains(u"refund the payments"_s);
    }));
    EXPECT_TRUE(asking->isVisible());
    EXPECT_EQ(get(u"/orders/"_s + orderId)["status"], "active");
    ASSERT_NO_FATAL_FAILURE(expectEverywhere({ "cancel refused", kTotal, true, "paid" }));
}

} // namespace moneychaintest
