// A shop's office day against a fresh backend stand-in, with the mouse from signing up to the
// last payment: the account Cedar Ridge Builders and its client Jordan Ellis, a kitchen quoted in
// the editor with two lines of one cabinet, a fractional price, 10 % off, tax and a deposit,
// mailed and approved through the mailed link, the deposit recorded, the order and its invoice,
// and the rest paid on the invoice; the order, invoice, payments and project pages then tell the
// same figures as the stand-in holds, in each of the program's languages as the user chooses it
// in the preferences: money in that language's form of dollars, dates and states in its words.

#include "new_shop_road_fixture.h"

#include "core/utils/numbers/currency_formatter.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/orders/order_payment_tile.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/billing/invoice_page/invoice_line_rows.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/orders/order_page/order_page_formats.h"
#include "support/chosen_payment_method.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/switch.h"

#include <QScrollArea>

namespace newshoproadtest {

struct OfficeDayLanguage {
    const char *name;
    const char *code; // chosen in the preferences
    const char16_t *subtotal; // the cabinets' 4,169.97 as the language writes dollars
    const char16_t *each; // a quantity counted by the piece, after its number
};

class OfficeDay : public NewShopRoad, public testing::WithParamInterface<OfficeDayLanguage> {
protected:
    /// The quote Kitchen made in the editor of the project's new quote: six and two B24 bases at
    /// 450.00 and three W3030 walls at 189.99, 10 % off, taxed at 8.25 %, with 30 % down.
    void makeTheKitchenQuote()
    {
        // The company's tax rate is set on the stand-in: the program has no page for it yet.
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/companies/"_s + container.read(authProvider).user->company->id,
                    Json { { "other_tax_rate", 8.25 } }));
        testsupport::awaitTask(container.notifier(authProvider)->reloadUser());
        appRouter->go(u"/quotes/create?projectId="_s + projectId);
        type(u"quoteFormName"_s, u"Kitchen"_s);
        const struct {
            const char *name;
            const char *qty;
            const char *cents; // typed as the money field reads it: in cents, from the right
        } lines[] = { { "Base cabinet B24", "6", "45000" }, { "Base cabinet B24", "2", "45000" },
            { "Wall cabinet W3030", "3", "18999" } };
        for (int i = 0; i < int(std::size(lines)); ++i) {
            if (i > 0)
                click(u"quoteFormAddLine"_s);
            const QString at = QString::number(i);
            type(u"quoteLineName"_s + at, QString::fromLatin1(lines[i].name));
            type(u"quoteLineQty"_s + at, QString::fromLatin1(lines[i].qty));
            type(u"quoteLinePrice"_s + at, QString::fromLatin1(lines[i].cents));
            auto *taxed = shown<ui::Switch>(u"quoteLineTaxable"_s + at);
            ASSERT_NE(taxed, nullptr) << i;
            // The row just added is laid out before it takes a click.
            ASSERT_TRUE(testsupport::waitUntil([&] { return taxed->height() > 0; }));
            if (!taxed->isChecked())
                QTest::mouseClick(taxed, Qt::LeftButton);
        }
        auto *kind = shown<ui::Dropdown>(u"quoteFormDiscountType"_s);
        ASSERT_NE(kind, nullptr);
        kind->setCurrentIndex(kind->comboBox()->findData(u"percentage"_s));
        type(u"quoteFormDiscount"_s, u"10"_s);
        auto *terms = shown<ui::Dropdown>(u"quoteFormPaymentTerms"_s);
        ASSERT_NE(terms, nullptr);
        terms->setCurrentIndex(terms->comboBox()->findData(u"custom"_s));
        auto *deposit = shown<ui::Switch>(u"quoteFormDepositRequired"_s);
        ASSERT_NE(deposit, nullptr);
        if (!deposit->isChecked())
            QTest::mouseClick(deposit, Qt::LeftButton);
        type(u"quoteFormDepositPercentage"_s, u"30"_s);
        click(u"quoteFormSave"_s);
        Json stored;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const Json quotes = get(u"/quotes"_s);
            if (!quotes.empty())
                stored = quotes[0];
            return !stored.is_null();
        })) << notice().toStdString();
        quoteId = idText(stored);
        EXPECT_EQ(stored["bill_to_type"], "account");
    }

    /// The shop marks the deposit paid in the quote's terms, at the amount the quote asks.
    void recordTheDeposit()
    {
        openQuote();
        click(u"quoteTermsEdit"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
        click(u"quoteTermsEditorPaid"_s);
        click(u"quoteTermsEditorSave"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["deposit_paid"] == true; }))
            << notice().toStdString();
    }

    /// Records on the invoice page what the invoice still asks, by check: one of the ways of
    /// being paid the company starts with.
    void payTheRestOnTheInvoice()
    {
        click(u"invoiceRecordPaymentButton"_s);
        PaymentMethodSelectorField *method = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            method = shown<PaymentMethodSelectorField>(u"paymentMethod"_s);
            auto *amount = shown<ui::TextField>(u"paymentAmount"_s);
            return method && amount && !amount->text().isEmpty();
        }));
        ASSERT_TRUE(testsupport::choosePaymentMethod(method, u"Check"_s));
        click(u"paymentScreenSave"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/invoices/detail/"_s);
        })) << location().toStdString()
            << " " << notice().toStdString();
    }

    /// Dollars as the case's language writes them in the shop's country.
    static QString dollars(double amount)
    {
        return CurrencyFormatter::format(
            AppCurrency::usd, LocaleCode::parse(QString::fromLatin1(GetParam().code)), amount);
    }
};

TEST_P(OfficeDay, FromTheQuoteToTheLastPaymentEveryPageTellsTheSameFigures)
{
    const QString code = QString::fromLatin1(GetParam().code);
    ASSERT_NO_FATAL_FAILURE(signUpAndSetUpTheCompany());
    ASSERT_NO_FATAL_FAILURE(chooseTheLanguage(code));
    const AppLocalizations l10n(language());
    ASSERT_EQ(dollars(4169.97), QString::fromUtf16(GetParam().subtotal));
    ASSERT_NO_FATAL_FAILURE(makeTheAccountClientAndProject(u"Cedar Ridge Builders"_s,
        u"Jordan Ellis"_s, u"jordan@cedarridge.com"_s, u"Ellis kitchen"_s));
    ASSERT_NO_FATAL_FAILURE(makeTheKitchenQuote());
    // 4,169.97 of cabinets, 417.00 off, and 8.25 % on the 3,752.97 the client pays for them: a
    // new quote says nothing of the discount and tax, and is taxed on what is charged. 30 % of
    // the total down, as every deposit percentage is taken.
    const Json quote = fetchQuote();
    EXPECT_NEAR(quote["discount_amount"].get<double>(), 417.00, 0.001) << quote.dump();
    EXPECT_NEAR(quote["tax"].get<double>(), 309.62, 0.001) << quote.dump();
    EXPECT_NEAR(quote["total"].get<double>(), 4062.59, 0.001) << quote.dump();
    EXPECT_NEAR(quote["deposit_amount"].get<double>(), 1218.78, 0.001) << quote.dump();
    const double total = quote["total"].get<double>();

    ASSERT_NO_FATAL_FAILURE(verifyTheAddressOnTheFirstMail());
    ASSERT_NO_FATAL_FAILURE(sendTheQuote());
    const QString link = approvalLink(lastMailTo(u"jordan@cedarridge.com"_s));
    ASSERT_FALSE(link.isEmpty()) << backend->log().toStdString();
    ASSERT_NO_FATAL_FAILURE(approveThroughTheMailedLink(link, u"Jordan Ellis"_s));
    ASSERT_NO_FATAL_FAILURE(recordTheDeposit());

    // The order, made on the quote's page, opens with its invoice.
    openQuote();
    QString orderId;
    ASSERT_NO_FATAL_FAILURE(createTheOrderOnThePage(orderId));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"orderInvoiceItem"_s); }));
    QTest::mouseClick(shown<QWidget>(u"orderInvoiceItem"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location().startsWith(u"/invoices/detail/"_s);
    })) << location().toStdString();
    const QString invoiceId = location().section(u'/', -1);
    ASSERT_NO_FATAL_FAILURE(payTheRestOnTheInvoice());

    // What the stand-in holds: the order and its invoices paid, each payment once.
    const Json order = get(u"/orders/"_s + orderId);
    const Json invoice = get(u"/invoices/"_s + invoiceId);
    const Json payments = get(u"/payments"_s);
    double paid = 0;
    for (const Json &payment : payments)
        paid += payment["amount"].get<double>();
    EXPECT_NEAR(paid, total, 0.001) << payments.dump();
    EXPECT_NEAR(order["total"].get<double>(), total, 0.001) << order.dump();
    EXPECT_NEAR(order["amount_paid"].get<double>(), total, 0.001) << order.dump();
    EXPECT_NEAR(order["balance_due"].get<double>(), 0, 0.001) << order.dump();
    EXPECT_EQ(order["payment_status"], "paid") << order.dump();
    EXPECT_NEAR(invoice["total"].get<double>(), total, 0.001) << invoice.dump();
    EXPECT_EQ(invoice["status"], "paid") << invoice.dump();

    // The invoice page: billed to the account, each line at its quantity counted by the piece,
    // all paid.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QAbstractButton>(u"invoicePayerRow"_s); }));
    EXPECT_EQ(shown<QAbstractButton>(u"invoicePayerRow"_s)->text(), u"Cedar Ridge Builders"_s);
    QStringList lines;
    for (auto *group : window->findChildren<InvoiceLineRows *>()) {
        for (int i = 0; i < group->rowCount(); ++i) {
            const InvoiceLineRow &row = group->row(i);
            lines << row.description + u" | "_s + row.quantity + u" x "_s + row.price + u" = "_s
                    + row.amount;
        }
    }
    const QString each = u" "_s + QString::fromUtf16(GetParam().each);
    EXPECT_EQ(lines,
        (QStringList {
            u"Base cabinet B24 | 6"_s + each + u" x "_s + dollars(450) + u" = "_s + dollars(2700),
            u"Base cabinet B24 | 2"_s + each + u" x "_s + dollars(450) + u" = "_s + dollars(900),
            u"Wall cabinet W3030 | 3"_s + each + u" x "_s + dollars(189.99) + u" = "_s
                + dollars(569.97) }));
    const QStringList summary = textsIn(u"invoiceSummaryCard"_s);
    for (const QString &figure :
        { dollars(4169.97), u"-"_s + dollars(417), dollars(309.62), dollars(total), dollars(0) })
        EXPECT_TRUE(summary.contains(figure))
            << figure.toStdString() << " in " << summary.join(u'|').toStdString();
    EXPECT_TRUE(textsIn(u"invoicePaidRow"_s).contains(dollars(total)))
        << textsIn(u"invoicePaidRow"_s).join(u'|').toStdString();
    EXPECT_FALSE(shown<QWidget>(u"invoiceRecordPaymentButton"_s));
    const auto *badge = shown<StatusBadge>(u"invoiceStatusBadge"_s);
    ASSERT_NE(badge, nullptr);
    const QString invoicePaid = badge->text();
    // Its days in the language's words, in the user's zone.
    const LocaleCode locale = LocaleCode::parse(code);
    const QTimeZone zone(container.read(userSettingsProvider).valueOrNull()->timezone.toUtf8());
    const InvoicePageFormats invoiceDays { .money = { AppCurrency::usd, locale }, .zone = zone };
    const auto day = [](const Json &text) {
        return *DateTime::parse(QString::fromStdString(text.get<std::string>()));
    };
    const auto spaced = [](QString text) { return text.replace(QChar(0x00A0), u' '); };
    EXPECT_EQ(spaced(labelText(u"invoiceIssueDate"_s)),
        spaced(texts::issueDate(l10n, invoiceDays.date(day(invoice["issue_date"])))));
    EXPECT_EQ(spaced(labelText(u"invoiceDueDate"_s)),
        spaced(texts::dueDateWithValue(l10n, invoiceDays.date(day(invoice["due_date"])))));

    // The order page: paid whole, nothing owed, no payment offered.
    appRouter->go(u"/orders/detail/"_s + orderId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !labelText(u"orderTotal"_s).isEmpty(); }));
    EXPECT_EQ(labelText(u"orderSubtotal"_s), dollars(4169.97));
    EXPECT_EQ(labelText(u"orderDiscount"_s), u"- "_s + dollars(417));
    EXPECT_EQ(labelText(u"orderTax"_s), dollars(309.62));
    EXPECT_EQ(labelText(u"orderTotal"_s), dollars(total));
    EXPECT_EQ(labelText(u"orderPaid"_s), dollars(total));
    EXPECT_EQ(labelText(u"orderBalance"_s), dollars(0));
    EXPECT_EQ(labelText(u"orderPaymentStatus"_s), texts::paymentStatusPaid(l10n));
    EXPECT_FALSE(shown<QWidget>(u"orderRecordPayment"_s));
    // Its payment history: each payment on its day and at its amount, in the language's form.
    const OrderPageFormats orderDays { .money = { AppCurrency::usd, locale }, .zone = zone };
    QStringList history;
    const QWidget *paymentsCard = shown<QWidget>(u"orderPaymentsCard"_s);
    ASSERT_NE(paymentsCard, nullptr);
    for (const auto *rows : paymentsCard->findChildren<OrderPaymentRows *>())
        for (int i = 0; rows->isVisible() && i < rows->rowCount(); ++i)
            history << rows->dateText(i) + u" | "_s + rows->amountText(i);
    QStringList paidOnTheirDays;
    for (const Json &payment : payments)
        paidOnTheirDays << orderDays.dayText(
                               QString::fromStdString(payment["payment_date"].get<std::string>()))
                + u" | "_s + dollars(payment["amount"].get<double>());
    history.sort();
    paidOnTheirDays.sort();
    EXPECT_EQ(history, paidOnTheirDays);

    // The invoices list: the invoice at its total, in the state its page gives it.
    appRouter->go(u"/invoices"_s);
    VirtualTable *invoices = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        invoices = window->findChild<VirtualTable *>(u"invoicesTable"_s);
        return invoices && invoices->builtRows().size() == 1 && invoices->rowWidget(0);
    }));
    QStringList invoiceListed;
    for (const QLabel *label : invoices->rowWidget(0)->findChildren<QLabel *>())
        invoiceListed << label->text();
    for (const StatusBadge *state : invoices->rowWidget(0)->findChildren<StatusBadge *>())
        invoiceListed << state->text();
    for (const QString &shownThere : { dollars(total), invoicePaid })
        EXPECT_TRUE(invoiceListed.contains(shownThere))
            << shownThere.toStdString() << " in " << invoiceListed.join(u'|').toStdString();

    // The payments list: each payment at its amount, with the client and the project by name.
    appRouter->go(u"/payments"_s);
    VirtualTable *table = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        table = window->findChild<VirtualTable *>(u"paymentsTable"_s);
        return table && table->builtRows().size() == int(payments.size());
    }));
    QStringList listed;
    for (int row = 0; row < int(payments.size()); ++row) {
        ASSERT_TRUE(testsupport::waitUntil([&] { return table->rowWidget(row) != nullptr; }));
        QStringList texts;
        for (const QLabel *label : table->rowWidget(row)->findChildren<QLabel *>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(u"Jordan Ellis"_s)) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(u"Ellis kitchen"_s)) << texts.join(u'|').toStdString();
        for (const QString &amount : { dollars(1218.78), dollars(2843.81) })
            if (texts.contains(amount))
                listed << amount;
    }
    // The deposit and the rest, each once.
    listed.sort();
    QStringList both { dollars(1218.78), dollars(2843.81) };
    both.sort();
    EXPECT_EQ(listed, both);

    // The project's billing tree: the order and its invoice paid, all of it counted once. The
    // card is made once scrolled to.
    appRouter->go(u"/projects/detail/"_s + projectId);
    QWidget *billing = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (billing = shown<QWidget>(u"lazy_billing"_s)); }));
    for (QWidget *up = billing->parentWidget(); up; up = up->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(billing);
            break;
        }
    const auto billingRow = [this](const QString &key) {
        QWidget *item = nullptr;
        testsupport::waitUntil([&] {
            QWidget *row = shown<QWidget>(u"billingRow_"_s + key);
            return (item = row ? row->findChild<QWidget *>(u"billingDocument"_s) : nullptr);
        });
        return item ? item->accessibleName() : QString();
    };
    const QString orderRow = billingRow(u"order:"_s + orderId);
    const QString invoiceRow = billingRow(u"invoice:"_s + invoiceId);
    EXPECT_TRUE(orderRow.contains(u" · "_s + texts::paymentStatusPaid(l10n) + u" · "_s))
        << orderRow.toStdString();
    EXPECT_TRUE(invoiceRow.contains(u" · "_s + invoicePaid + u" · "_s)) << invoiceRow.toStdString();
    EXPECT_EQ(labelText(u"billingPaid"_s), dollars(total));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, OfficeDay,
    testing::Values(OfficeDayLanguage { "English", "en-US", u"$4,169.97", u"ea" },
        OfficeDayLanguage { "Portuguese", "pt-BR", u"US$\u00A04.169,97", u"un" },
        // An American shop's dollars are written as the United States writes them.
        OfficeDayLanguage { "Spanish", "es-ES", u"$4,169.97", u"ud" }),
    [](const testing::TestParamInfo<OfficeDayLanguage> &info) { return info.param.name; });

} // namespace newshoproadtest
