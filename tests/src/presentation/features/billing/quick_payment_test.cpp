// The receipt page: what it sends for a quote or a client, its banner, and the page itself
// against the backend stand-in; its pictures go to build/ui-renders/quick-payment-*.png.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "l10n/app_localizations.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/features/billing/quick_payment/quick_payment_rules.h"
#include "presentation/features/billing/quick_payment/quick_payment_screen.h"

#include "ui/text_field.h"

#include "support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quickpaymenttest {

using authtest::Json;
using testsupport::waitUntil;

struct ReceiptCase {
    const char *name;
    QuickReceipt receipt;
    // The exact text expected, so the order of the keys and the form of the numbers (80.0, not 80)
    // count as well as the values.
    const char *body;
};

class ReceiptBody : public testing::TestWithParam<ReceiptCase> { };

TEST_P(ReceiptBody, NamesTheQuoteOrElseTheClientAndNeverAnInvoice)
{
    const ReceiptCase &c = GetParam();
    EXPECT_EQ(quickReceiptBody(c.receipt).dump(), c.body);
}

// Builds a receipt of 80 in cash on 4 May 2026 that differs only in whom it names and in its
// reference. Notes and description are left at their defaults, which go out as null.
QuickReceipt receipt(std::optional<QString> quote, std::optional<QString> client,
    std::optional<QString> project, QString reference = {})
{
    return { .amount = 80,
        .methodName = u"Cash"_s,
        .paymentDate = QDate(2026, 5, 4),
        .referenceNumber = std::move(reference),
        .quoteId = std::move(quote),
        .clientId = std::move(client),
        .projectId = std::move(project) };
}

// An absent client, project or quote leaves its key out, while an absent reference, note or
// description is sent as null. A reference of one blank is sent as it is, untrimmed. In the last
// case the quote "3" displaces both the client "7" and the project "9".
INSTANTIATE_TEST_SUITE_P(Cases, ReceiptBody,
    testing::Values(
        ReceiptCase { "nothingChosen", receipt({}, {}, {}),
            R"({"amount":80.0,"payment_method":"Cash","payment_date":"2026-05-04",)"
            R"("reference_number":null,"notes":null,"description":null,"status":"completed"})" },
        ReceiptCase { "clientAndProject", receipt({}, u"7"_s, u"9"_s, u" "_s),
            R"({"amount":80.0,"payment_method":"Cash","payment_date":"2026-05-04",)"
            R"("reference_number":" ","notes":null,"description":null,"client_id":"7",)"
            R"("project_id":"9","status":"completed"})" },
        ReceiptCase { "quoteOnly", receipt(u"3"_s, u"7"_s, u"9"_s),
            R"({"amount":80.0,"payment_method":"Cash","payment_date":"2026-05-04",)"
            R"("reference_number":null,"notes":null,"description":null,"quote_id":"3",)"
            R"("status":"completed"})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReceiptBanner, SaysWhatTheReceiptIsFor)
{
    const AppLocalizations l10n(u"en"_s, u"US"_s);
    EXPECT_EQ(quickPaymentBanner(l10n, std::nullopt, {}, false),
        u"Quick payment — client & project optional"_s);
    // The quote's number is trimmed before it is shown; a number of blanks alone leaves just the
    // word "Quote".
    EXPECT_EQ(quickPaymentBanner(l10n, u"3"_s, u" Q-1007 "_s, false), u"Quote Q-1007"_s);
    EXPECT_EQ(quickPaymentBanner(l10n, u"3"_s, u"   "_s, false), u"Quote"_s);
    // The last argument puts the message about cards in place of the quote's number, even with a
    // quote given.
    EXPECT_TRUE(quickPaymentBanner(l10n, u"3"_s, u"Q-1007"_s, true).startsWith(u"Cards cannot"_s));
    // Empty text and a zero amount get different messages. No value means the amount is accepted,
    // here with a comma between the thousands.
    EXPECT_EQ(receiptAmountProblem(l10n, QString()), u"Please enter an amount"_s);
    EXPECT_EQ(receiptAmountProblem(l10n, u"0.00"_s), u"Please enter a valid amount"_s);
    EXPECT_EQ(receiptAmountProblem(l10n, u"99,999.00"_s), std::nullopt);
}

// Signs in against the backend and stores one payment method before any page is opened, so that
// the page has a method to offer when it loads.
class QuickPaymentScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A failure here ends SetUp, and gtest then skips the test's body, so no test runs on
        // without a backend.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/payment-methods"_s,
                    Json { { "name", "Cash" }, { "is_active", true }, { "sequence", 1 } }));
    }

    // Gives the first visible widget of that name, or null. Several widgets can carry one name, so
    // a hidden one is passed over instead of being clicked.
    QWidget *shownNamed(const char *name) const
    {
        for (QWidget *each : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    // Waits for the page to hold a payment method. The tests never pick one, so it has to come
    // from the page itself. The selector is looked up again at each try, so one that is built anew
    // in the meantime does no harm.
    bool methodChosen() const
    {
        return waitUntil([&] {
            auto *method
                = qobject_cast<PaymentMethodSelectorField *>(shownNamed("quickPaymentMethod"));
            return method && method->value().has_value();
        });
    }
};

// A receipt without a client goes out naming nobody, and the page then leaves.
TEST_F(QuickPaymentScreenTest, AReceiptWithoutAClientNamesNoClientNorProject)
{
    open(u"/quick-payment"_s, QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(waitUntil([&] { return shownNamed("quickPaymentAmount"); }));
    ASSERT_TRUE(methodChosen());
    auto *amount = qobject_cast<ui::TextField *>(shownNamed("quickPaymentAmount"));
    amount->lineEdit()->setFocus();
    QTest::keyClicks(amount->lineEdit(), u"75.50"_s);
    QWidget *save = shownNamed("quickPaymentSave");
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    // Leaving the page is the sign that the receipt was stored; reading the payments earlier could
    // find none. If the page stays, its notice goes into the failure message.
    ASSERT_TRUE(waitUntil([&] { return location() != u"/quick-payment"_s; }))
        << notice().toStdString();
    // Read back from the backend, so the checks are on what was stored and not on what the page
    // shows.
    const Json payments
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/payments"_s))
              .data["data"];
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    EXPECT_EQ(payments[0]["amount"], 75.5);
    // `value` with a null default accepts a key that is missing as well as one that is null; `[]`
    // on a constant object needs the key to be there.
    EXPECT_TRUE(payments[0].value("client_id", Json()).is_null()) << payments[0].dump();
    EXPECT_TRUE(payments[0].value("invoice_id", Json()).is_null());
}

// A receipt records no payment on an invoice: a client's open invoice is offered, and paid on
// its own page it settles the invoice, which also ends the receipt.
TEST_F(QuickPaymentScreenTest, AClientsOpenInvoiceIsOfferedAndSettledOnItsOwnPayment)
{
    const auto api = container.read(apiClientProvider);
    // The plain return type makes this a copy of the reply's data, which therefore outlives the
    // reply it came from.
    const auto post = [&](const QString &path, const Json &body) {
        return testsupport::awaitTask(api->post(path, body)).data["data"];
    };
    const std::string client = post(u"/clients"_s, Json { { "name", "Marta Lima" } })["id"];
    // One line of 3 at 120.50 makes the total of 361.50 that the receipt page must show. The due
    // date in 2099 keeps the invoice from falling overdue by the day the test runs.
    const Json invoice = post(u"/invoices"_s,
        Json { { "status", "sent" }, { "currency", "USD" }, { "client_id", client },
            { "client_name", "Marta Lima" }, { "issue_date", "2026-03-01" },
            { "due_date", "2099-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Shaker doors" }, { "quantity", 3 },
                    { "unit_price", 120.5 } } }) } });
    const QString invoiceId = QString::fromStdString(invoice["id"].get<std::string>());
    open(u"/quick-payment"_s, QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(methodChosen());
    // Without a client there is nobody whose invoices could be offered, so the list must not be
    // there yet.
    EXPECT_FALSE(shownNamed("receiptOpenInvoices"));

    auto *field = qobject_cast<ClientSelectorField *>(shownNamed("quickPaymentClient"));
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field->field(), Qt::LeftButton, {}, QPoint(60, 28));
    SearchableBottomSheet *sheet = nullptr;
    // The sheet opens and fills after the click, so its pointer is read anew at each try and used
    // only once the list has a row.
    ASSERT_TRUE(waitUntil([&] {
        sheet = field->field()->sheet();
        return sheet && sheet->list()->isVisible() && sheet->list()->count() > 0;
    }));
    // The first row has to be the client stored above, or the wait for his invoice's line below
    // fails. `visualItemRect` answers in the viewport's coordinates, hence the click goes to the
    // viewport and not to the list.
    const QRect row = sheet->list()->visualItemRect(sheet->list()->item(0));
    QTest::mouseClick(sheet->list()->viewport(), Qt::LeftButton, {}, row.center());

    // Kept in a variable because the lookups below take a pointer into its bytes.
    const QByteArray line = "receiptOpenInvoice_" + invoiceId.toLatin1();
    ASSERT_TRUE(waitUntil([&] { return shownNamed(line.constData()); }));
    EXPECT_TRUE(
        qobject_cast<QLabel *>(shownNamed(line.constData()))->text().contains(u"$361.50"_s));
    QWidget *settle = shownNamed(("receiptSettleInvoice_" + invoiceId.toLatin1()).constData());
    QTest::mouseClick(settle, Qt::LeftButton, {}, settle->rect().center());
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/payment/"_s); }))
        << location().toStdString();
    // The test types nothing on this page: it saves only when the page has filled in both the
    // method and the amount by itself.
    ASSERT_TRUE(waitUntil([&] {
        auto *method = qobject_cast<PaymentMethodSelectorField *>(shownNamed("paymentMethod"));
        auto *amount = qobject_cast<ui::TextField *>(shownNamed("paymentAmount"));
        return method && method->value() && amount && !amount->text().isEmpty();
    }));
    QWidget *save = shownNamed("paymentScreenSave");
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    // Both conditions matter: the payment page must close, and it must not lead back to the
    // receipt, which would invite a second payment for the same money.
    ASSERT_TRUE(waitUntil([&] {
        return !location().startsWith(u"/payment/"_s) && location() != u"/quick-payment"_s;
    })) << location().toStdString()
        << " " << notice().toStdString();
    // The invoice was stored as "sent", so "paid" can only come from the payment just saved.
    const Json stored = testsupport::awaitTask(api->get(u"/invoices/"_s + invoiceId)).data["data"];
    EXPECT_EQ(stored["status"], "paid") << stored.dump();
}

struct LookCase {
    int width;
    const char *language;
};

// Takes the parameter through `WithParamInterface`, since the fixture is already a gtest test and
// `TestWithParam` would add a second such base.
class QuickPaymentLook : public QuickPaymentScreenTest,
                         public testing::WithParamInterface<LookCase> { };

TEST_P(QuickPaymentLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    open(u"/quick-payment"_s, QLocale(QString::fromLatin1(c.language)), QSize(c.width, 900));
    // The picture is taken only after the method has arrived and the queued work has run, so it
    // shows the loaded page.
    ASSERT_TRUE(methodChosen());
    testsupport::runQueuedWork();
    render(u"quick-payment-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
}

INSTANTIATE_TEST_SUITE_P(Looks, QuickPaymentLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 390, "en" }, LookCase { 390, "pt_BR" }, LookCase { 390, "es" }),
    [](const auto &info) {
        // Gives names such as "390_pt_BR"; the underscore form of the language suits gtest, which
        // takes no hyphen in a name.
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace quickpaymenttest
