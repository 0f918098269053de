// A deposit paid through the quote menu's Record Payment, not the deposit card: 30 % down on the
// kitchen of the quote page's fixture (1,890.00 after its 10 % off, 567.00 down), paid 200.00
// and then the 367.00 left. The deposit's state follows the money: the card asks for what is
// still due until it is paid, then says it is paid; the acceptance is no longer cancelled; and
// the order made of the quote, its page and its PDF take the deposit as paid.

#include "quote_page/quote_page_fixture.h"

#include "data/models/quotes/order.h"
#include "presentation/features/orders/order_page/order_pdf_export.h"

#include "support/chosen_payment_method.h"

namespace depositbypaymenttest {

using namespace Qt::StringLiterals;
using authtest::Json;
using quotedetailscreentest::QuoteDetailScreens;

class DepositByPayment : public QuoteDetailScreens {
protected:
    static constexpr double kDeposit = 567;

    void SetUp() override
    {
        QuoteDetailScreens::SetUp();
        post(u"/payment-methods"_s, Json { { "name", "Check" }, { "icon", "fact_check" } });
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/quotes/"_s + quoteId,
                    Json { { "status", "sent" }, { "payment_terms", "custom" },
                        { "deposit_required", true }, { "deposit_percentage", 30 } }));
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    }

    // Pays `cents` through the quote menu's Record Payment, by check, and comes back to the
    // quote's page.
    void recordPaymentFromTheMenu(const QString &cents)
    {
        openQuote(1280, 900);
        chooseMenuEntry(u"payment"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/quick-payment"_s)
                && shown<PaymentMethodSelectorField>(u"quickPaymentMethod"_s);
        })) << location().toStdString();
        ASSERT_TRUE(testsupport::choosePaymentMethod(
            shown<PaymentMethodSelectorField>(u"quickPaymentMethod"_s), u"Check"_s));
        typeMoney(u"quickPaymentAmount"_s, cents);
        click(u"quickPaymentSave"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/quotes/detail/"_s);
        })) << location().toStdString()
            << " " << notice().toStdString();
    }
};

TEST_F(DepositByPayment, ThePaymentsPayTheDepositOnTheQuoteItsOrderAndItsPdf)
{
    // Part of it: the deposit card asks for the rest, and its dialog offers it to record.
    ASSERT_NO_FATAL_FAILURE(recordPaymentFromTheMenu(u"20000"_s));
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["payments"].size() == 1; }));
    openQuote(1280, 900);
    click(u"recordManualDepositButton"_s);
    ui::TextField *offered = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (offered = shown<ui::TextField>(u"manualDepositAmount"_s)) != nullptr; }));
    EXPECT_TRUE(offered->text().contains(u"367.00"_s)) << offered->text().toStdString();
    ASSERT_TRUE(testsupport::choosePaymentMethod(
        shown<PaymentMethodSelectorField>(u"manualDepositMethod"_s), u"Check"_s));
    EXPECT_TRUE(shown<QAbstractButton>(u"manualDepositRecord"_s)->isEnabled());
    QTest::keyClick(shown<QWidget>(u"recordManualDepositDialog"_s), Qt::Key_Escape);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return !shown<QWidget>(u"recordManualDepositDialog"_s); }));
    EXPECT_TRUE(shown<ui::Card>(u"quoteAction_cancelAcceptance"_s));

    // The rest: the deposit is paid, and the acceptance the client paid on stays.
    ASSERT_NO_FATAL_FAILURE(recordPaymentFromTheMenu(u"36700"_s));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QLabel>(u"quoteTermsDepositPaid"_s) != nullptr; }));
    EXPECT_FALSE(shown<QWidget>(u"quoteDepositPendingCard"_s));
    EXPECT_FALSE(shown<ui::Card>(u"quoteAction_cancelAcceptance"_s));
    render(u"quote-page-deposit-paid-by-payments"_s);

    // The order made of it asks for no deposit, and its document says it is paid.
    QString orderId;
    ASSERT_NO_FATAL_FAILURE(createTheOrderOnThePage(orderId));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"orderPaid"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"quoteDepositPendingCard"_s));
    QuotePdfInputs inputs;
    inputs.quote = orderDocumentOf(Order::fromJson(get(u"/orders/"_s + orderId)));
    inputs.pricingMode = u"detailed"_s;
    const QString document = pdfTextOf(buildQuotePdf(
        inputs, AppLocalizations(QLocale(QLocale::English)), PdfFonts::shared().loadTheme())
                                           .bytes);
    EXPECT_TRUE(document.contains(u"Deposit Paid"_s)) << document.toStdString();
    EXPECT_TRUE(document.contains(u"Paid: "_s + dollars(kDeposit))) << document.toStdString();
}

} // namespace depositbypaymenttest
