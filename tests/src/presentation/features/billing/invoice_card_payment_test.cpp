// A card taken for an invoice as the program takes it, against the stand-in's card sandbox and a
// mail server of the shop's own: the application as built finds the sandbox's tokens address
// itself, the payment is stored with its card fee, the client gets the receipt, and the
// invoice's page and list show it paid. The recording page goes to
// build/ui-renders/invoice-card-payment-*.png.

#include "../../common/widgets/tables/table_row_showing.h"
#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/invoice_page/invoice_payment_rows.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include "support/dropped_payment_methods.h"
#include "support/mail_file.h"
#include "support/shown_child.h"
#include "support/smtp_sink.h"
#include "support/typed_field.h"
#include "support/wait.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace invoicecardpaymenttest {

using authtest::Json;
using testsupport::waitUntil;

// Everything a card payment needs is set up through the API before the test opens a page. Only the
// payment itself goes through the window, and its results are then read from the API, the mail and
// the pages.
class InvoiceCardPayment : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // The sink must be running first, since the backend is started with its authorities and
        // the shop's mail settings take its port. A fatal failure in SetUp keeps the test body
        // from running.
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        ASSERT_TRUE(
            useBackend({ u"--payments-sandbox"_s, u"--mail-authorities"_s, sink.authorities() }));
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const QString company = container.read(authProvider).user->company->id;
        call("PUT", u"/companies/"_s + company + u"/settings/email-template/smtp"_s,
            Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "encryption", "tls" },
                { "username", "oak" }, { "password", "Oak Mail 771" },
                { "from_email", "billing@oakcabinets.example" }, { "from_name", "Oak Cabinets" } });
        // Cards go through QuickBooks Payments; the shop's card fee of 3 % is kept with its
        // gateway that adds one.
        call("PUT", u"/payment-gateways/quickbooks"_s, Json { { "is_active", true } });
        // Stripe is made the default and holds the fee, yet the payment method below names
        // quickbooks. The test can thus tell the gateway that charges from the one whose settings
        // give the fee.
        call("PUT", u"/payment-gateways/stripe"_s,
            Json { { "credentials",
                       { { "secret_key", "sk_test_51Oak0001" },
                           { "publishable_key", "pk_test_51Oak0001" } } },
                { "is_active", true }, { "is_default", true },
                { "settings", { { "surcharge_enabled", true }, { "surcharge_rate", 3 } } } });
        // Methods already there are removed so that Card is the only one on offer. The test never
        // picks a method; it waits for the selector to hold one.
        testsupport::dropPaymentMethods(*container.read(apiClientProvider));
        call("POST", u"/payment-methods"_s,
            Json { { "name", "Card" }, { "is_active", true }, { "sequence", 1 },
                { "payment_gateway_id", "quickbooks" } });
        const Json client = call("POST", u"/clients"_s,
            Json { { "name", "Dana Whitfield" }, { "email", "dana@whitfield.example" } });
        // Three wall cabinets and two hinge packs, 74.55 off and 7.25 % tax: 1,287.00.
        invoiceId = call("POST", u"/invoices"_s,
            Json { { "status", "sent" }, { "currency", "USD" }, { "client_id", client["id"] },
                { "client_name", "Dana Whitfield" }, { "issue_date", "2027-01-04" },
                { "due_date", "2099-02-03" }, { "discount_amount", 74.55 }, { "tax", 87 },
                { "line_items",
                    Json::array({ Json { { "description", "W3030 wall cabinet" }, { "quantity", 3 },
                                      { "unit_price", 412.35 } },
                        Json { { "description", "Soft-close hinge pack" }, { "quantity", 2 },
                            { "unit_price", 18.75 } } }) } })["id"]
                        .get<std::string>();
    }

    // Any verb other than POST or PUT is sent as a GET, and the body is then dropped. The view
    // makes the comparison go by characters, where two plain char pointers would compare by
    // address. Only the reply's "data" is returned.
    Json call(const char *method, const QString &path, const Json &body = Json::object())
    {
        const auto api = container.read(apiClientProvider);
        const QByteArrayView verb(method);
        if (verb == "POST")
            return testsupport::awaitTask(api->post(path, body)).data["data"];
        if (verb == "PUT")
            return testsupport::awaitTask(api->put(path, body)).data["data"];
        return testsupport::awaitTask(api->get(path)).data["data"];
    }

    QWidget *shownNamed(const QString &name) const
    {
        return testsupport::shownChild<QWidget>(*window, name);
    }

    // Waits for the field to be shown before typing. The ASSERT needs a void function and ends
    // only this helper, not the test that called it.
    void type(const QString &field, const QString &text)
    {
        auto *shown = testsupport::awaitShownChild<ui::TextField>(*window, field);
        ASSERT_NE(shown, nullptr);
        testsupport::typeInto(*shown, text);
    }

    // Searches the whole tree below the widget, nested and hidden labels included, so callers
    // check that a text is among them rather than compare the full list.
    static QStringList textsIn(const QWidget *widget)
    {
        QStringList texts;
        for (const QLabel *label : widget->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

    // The user and password must be the same as in the mail settings stored by SetUp. As a member,
    // the sink outlives the test body and can still take mail that arrives late.
    testsupport::SmtpSink sink { u"oak"_s, u"Oak Mail 771"_s };
    std::string invoiceId;
};

TEST_F(InvoiceCardPayment, IsStoredWithItsFeeMailedAsAReceiptAndShownPaid)
{
    const QString id = QString::fromStdString(invoiceId);
    open(u"/payment/"_s + id, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1280, 800));
    // The page fills the selector after it opens, so this polls until the field exists and has a
    // value. The card fields are looked for only after that.
    ASSERT_TRUE(waitUntil([&] {
        auto *method = qobject_cast<PaymentMethodSelectorField *>(shownNamed(u"paymentMethod"_s));
        return method && method->value().has_value();
    }));
    ASSERT_NE(testsupport::awaitShownChild<QWidget>(*window, u"cardEntrySection"_s), nullptr);
    type(u"cardEntryName"_s, u"Dana Whitfield"_s);
    type(u"cardEntryNumber"_s, u"4111 1111 1111 1111"_s);
    type(u"cardEntryMonth"_s, u"04"_s);
    type(u"cardEntryYear"_s, u"2031"_s);
    type(u"cardEntryCvv"_s, u"737"_s);
    // Drawn before the click, so the picture shows the filled form.
    render(u"invoice-card-payment-1280"_s);
    auto *save = qobject_cast<QAbstractButton *>(shownNamed(u"paymentScreenSave"_s));
    ASSERT_NE(save, nullptr);
    // The click is handled before mouseClick returns. The button is looked at straight after it,
    // because the page is left once the charge goes through and the button may then be gone.
    QTest::mouseClick(save, Qt::LeftButton);
    // The page says at once that the charge is under way, and takes no second one.
    EXPECT_FALSE(save->isEnabled());
    // Moving to the invoice's page is the sign that the payment went through, so the stored
    // payment is read only after it. If the wait runs out, the notice on screen is printed.
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/invoices/detail/"_s); }))
        << notice().toStdString();

    const Json payments = call("GET", u"/payments?invoice_id="_s + id);
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    // The cabinets at 3 × 412.35 and the hinges at 2 × 18.75 make 1,274.55; less 74.55 that is
    // 1,200.00, and the tax of 87 brings it to 1,287.00. The payment's amount stays at that total,
    // with the fee kept apart: 3 % of 1,287.00 is 38.61, so the card is charged 1,325.61.
    EXPECT_EQ(payments[0]["amount"], 1287.0);
    EXPECT_EQ(payments[0]["gateway"], "quickbooks");
    EXPECT_EQ(payments[0]["status"], "completed");
    EXPECT_EQ(payments[0]["card_fee"]["amount"], 38.61) << payments[0].dump();
    EXPECT_EQ(payments[0]["card_fee"]["card_total"], 1325.61);
    const Json invoice = call("GET", u"/invoices/"_s + id);
    EXPECT_EQ(invoice["status"], "paid");

    // The receipt may arrive well after the payment is stored, so this wait has a longer limit of
    // its own.
    ASSERT_TRUE(waitUntil([&] { return sink.messages().size() == 1; }, std::chrono::seconds(60)));
    const testsupport::ProgramRun read = testsupport::readMailFile(sink.messages().front());
    // Checked before parsing, since the output of a failed run need not be JSON and the parser
    // would throw.
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    EXPECT_EQ(mail["to"], "dana@whitfield.example");
    EXPECT_EQ(mail["subject"], "Thank you for your payment");
    const QString html = QString::fromStdString(mail["html"].get<std::string>());
    // The receipt has to tell the three amounts apart: what counts towards the invoice, what the
    // card was charged, and the fee between them.
    for (const QString &said :
        { u"We received $1,287.00"_s, u"card ending in 1111: $1,325.61"_s, u"card fee: $38.61"_s })
        EXPECT_TRUE(html.contains(said)) << said.toStdString() << "\n" << html.toStdString();

    // The invoice's page: the card payment, nothing left to pay.
    auto *rows = testsupport::awaitShownChild<InvoicePaymentRows>(*window, u"invoicePaymentRows"_s);
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(waitUntil([&] { return rows->rowCount() == 1; }));
    EXPECT_EQ(rows->line(0).amount, u"$1,287.00"_s);
    EXPECT_TRUE(textsIn(shownNamed(u"invoiceBalanceRow"_s)).contains(u"$0.00"_s))
        << textsIn(shownNamed(u"invoiceBalanceRow"_s)).join(u" | "_s).toStdString();

    // The list: the invoice's row reads paid, its total and nothing left to pay.
    open(u"/invoices"_s, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1280, 800));
    // Set inside the polled lambda and kept for use after it. It stays at -1 while the table does
    // not exist yet or no row shows the client.
    int row = -1;
    ASSERT_TRUE(waitUntil([&] {
        auto *table = window->findChild<VirtualTable *>(u"invoicesTable"_s);
        row = table ? testsupport::tableRowShowing(*table, u"Dana Whitfield"_s) : -1;
        return row >= 0;
    }));
    // The lambda's table pointer was local to it, so the table is looked up again; the wait has
    // just shown that it exists.
    const QWidget *shown = window->findChild<VirtualTable *>(u"invoicesTable"_s)->rowWidget(row);
    const QStringList cells = textsIn(shown);
    EXPECT_TRUE(cells.contains(u"$1,287.00"_s) && cells.contains(u"$0.00"_s))
        << cells.join(u" | "_s).toStdString();
    QStringList badges;
    for (const StatusBadge *badge : shown->findChildren<StatusBadge *>())
        badges << badge->text();
    // Comparing the whole list also proves that the row carries no second badge.
    EXPECT_EQ(badges, QStringList { u"Paid"_s });
}

} // namespace invoicecardpaymenttest
