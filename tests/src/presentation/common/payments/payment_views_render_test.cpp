// Renders the payment views and dialogs in both themes and the three languages into PNG files,
// for people to look at: build/ui-renders/payment-*.png. Every text must be readable.

#include "presentation/common/payments/card_fee_notice.h"
#include "presentation/common/payments/delete_payment_dialog.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/edit_payment_dialog.h"
#include "presentation/common/payments/payment_choice_dialog.h"
#include "presentation/common/payments/payment_detail_sheet.h"
#include "presentation/common/payments/payment_link_result_dialog.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/payment_preview_row.h"
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "presentation/common/payments/record_project_payment_sheet.h"
#include "presentation/common/payments/refund_payment_dialog.h"
#include "presentation/common/payments/request_project_payment_sheet.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/quickbooks/quickbooks_check_badge.h"
#include "presentation/common/quickbooks/quickbooks_check_summary.h"
#include "presentation/common/quickbooks/quickbooks_only_section.h"
#include "presentation/common/quotes/quote_deposit_payment_link_actions.h"
#include "presentation/common/quotes/quote_deposit_payment_tile.h"
#include "presentation/common/quotes/quote_deposit_pending_card.h"
#include "presentation/common/widgets/cards/card_preview.h"

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "presentation/common/payments/methods/payment_methods_notifier.h"
#include "presentation/common/payments/payment_settings_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"

#include "payment_fixture.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "ui/bottom_sheet.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using testsupport::renderFolder;

namespace paymentviewsrendertest {

using paymentfixture::Json;

// One theme and language in which every test of the fixture runs. The name ends up in the test's
// name and in the file names of its pictures, so two cases with the same name would overwrite each
// other's files.
struct RenderCase {
    const char *name;
    ui::Brightness brightness;
    QLocale locale;
};

// Gives a method with or without a gateway. All gateway methods share the id "g", so they differ
// by their own id, name and gateway name.
PaymentMethod method(const char *id, const char *name, std::optional<QString> gateway = {})
{
    PaymentMethod m;
    m.id = QString::fromLatin1(id);
    m.name = QString::fromLatin1(name);
    if (gateway) {
        m.paymentGatewayId = u"g"_s;
        m.gatewayName = gateway;
    }
    return m;
}

// Supplies fixed data for the views and the steps each test follows: apply the theme, make a page,
// open a language scope on it, build the widgets, settle, save. That order matters, since colours
// and texts are read while the widgets are built.
class PaymentRender : public paymentfixture::PaymentViewTest,
                      public testing::WithParamInterface<RenderCase> {
protected:
    PaymentRender()
    {
        // Replaces the loaders before a view can read them, so the pictures do not depend on
        // server answers. Two methods have a gateway and three have none, which makes the picker
        // show both of its groups; "Pix" has no image and brings in a fallback glyph.
        container.overrideWith(
            activePaymentMethodsProvider, [](state::Ref &) -> QCoro::Task<QList<PaymentMethod>> {
                co_return QList<PaymentMethod> { method("1", "Visa card", u"Stripe"_s),
                    method("2", "QuickBooks card", u"QuickBooks Payments"_s), method("3", "Cash"),
                    method("4", "E-Check"), method("5", "Pix") };
            });
        container.overrideWith(
            paymentGatewaysProvider, [](state::Ref &) -> QCoro::Task<QList<PaymentGatewayConfig>> {
                PaymentGatewayConfig stripe;
                stripe.gateway = u"stripe"_s;
                // The chained assignment turns on all three flags, so the gateway counts as
                // supported, configured and active together with its surcharge setting of 3.5.
                stripe.supportsSurcharge = stripe.isConfigured = stripe.isActive = true;
                stripe.settings
                    = OpaqueJson(Json { { "surcharge_enabled", true }, { "surcharge_rate", 3.5 } });
                co_return QList<PaymentGatewayConfig> { stripe };
            });
        // An active connection, so that views which ask for it find QuickBooks connected.
        container.overrideWith(quickBooksConnectionProvider,
            [](state::Ref &) -> QCoro::Task<std::optional<QuickBooksConnection>> {
                QuickBooksConnection connection;
                connection.isActive = true;
                co_return connection;
            });
    }
    // The theme is shared by the whole process. Going back to light keeps a dark case from
    // colouring the tests that run after it.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // Must come before page() and before any widget is built, because page() takes its ground
    // colour from the theme in force at that moment.
    void applyCase()
    {
        const RenderCase &c = GetParam();
        testsupport::applyAppTheme(c.brightness == ui::Brightness::Dark);
    }
    // Returns a window without a parent, owned by the caller. It fills its background with the
    // theme's ground colour, so the grabbed picture has the backdrop the app would give the views.
    std::unique_ptr<QWidget> page()
    {
        auto root = std::make_unique<QWidget>();
        root->setAutoFillBackground(true);
        QPalette palette = root->palette();
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        root->setPalette(palette);
        return root;
    }
    // Writes one picture and then checks the contrast of the texts in the same widget. With what =
    // "refund" in the case "dark_pt" the file is payment-refund-dark_pt.png in the render folder.
    void save(QWidget *widget, const QString &what)
    {
        const QString stem
            = renderFolder() + u"/payment-"_s + what + u'-' + QString::fromLatin1(GetParam().name);
        // A failed write leaves only this helper, skipping the contrast check for this widget; the
        // calling test goes on to its next picture.
        ASSERT_TRUE(widget->grab().toImage().save(stem + u".png"_s));
        // Returns the texts that are hard to read, so a failure can list them all instead of
        // stopping at the first.
        const QStringList unreadable = testsupport::unreadableTexts(widget);
        EXPECT_TRUE(unreadable.isEmpty()) << what.toStdString() << "\n"
                                          << unreadable.join(u'\n').toStdString();
    }
    // The field as a form holds it: the pick becomes its value, with its settings button.
    PaymentMethodSelectorField *ownedSelector(QWidget *parent)
    {
        auto *selector = new PaymentMethodSelectorField(container, parent);
        selector->setOnChanged([selector](const PaymentMethod &m) { selector->setValue(m); });
        selector->setOnManage([] {});
        return selector;
    }
    // Shows the widget and waits until it is exposed and the three replaced providers have values.
    // The tests of dialogs and sheets call it on a bare page, so this data is there before the
    // first dialog opens.
    void settle(QWidget *widget)
    {
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        testsupport::waitUntil([&] {
            return container.read(activePaymentMethodsProvider).hasValue()
                && container.read(quickBooksConnectionProvider).hasValue()
                && container.read(paymentGatewaysProvider).hasValue();
        });
        // A loaded value still has to reach the widgets. Queued work delivers it, and the events
        // after that carry out the layout and repainting it causes; a grab before this could show
        // a half-filled view.
        testsupport::runQueuedWork();
        QApplication::processEvents();
    }
};

TEST_P(PaymentRender, DepositViewsBadgesAndFields)
{
    applyCase();
    auto root = page();
    // Opened on the page before any child is built, since widgets read their language from it as
    // they are made. It is declared after the page and so is destroyed first, while the page still
    // exists.
    LocalizationScope scope(root.get(), GetParam().locale);
    auto *layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    auto *top = new QHBoxLayout;
    top->setSpacing(24);
    auto *fields = new QVBoxLayout;
    PaymentMethodSelectorField *selector = ownedSelector(root.get());
    fields->addWidget(selector);
    fields->addWidget(new CardFeeNotice(container, root.get()));
    fields->addWidget(new SurchargeOverrideField(container, std::nullopt, {}, root.get()));
    auto *badges = new QHBoxLayout;
    // One badge for each of five sync states, side by side in the same picture.
    for (const char *status : { "synced", "pending", "conflict", "failed", "not_synced" })
        badges->addWidget(new QuickbooksSyncBadge(QString::fromLatin1(status), std::nullopt,
            { .showLabel = true, .compact = false }, root.get()));
    badges->addStretch(1);
    fields->addLayout(badges);
    fields->addWidget(new QuickBooksSyncRow(u"synced"_s, std::nullopt, false, root.get()));
    fields->addWidget(new QuickBooksSyncRow(u"pending"_s, std::nullopt, true, root.get()));
    auto *card = new CardPreview(root.get());
    card->setCard(u"4111 1111 1111 1111"_s, u"Ana Souza"_s, u"04"_s, u"2029"_s);
    fields->addWidget(card);
    fields->addStretch(1);
    top->addLayout(fields, 1);

    auto *deposits = new QVBoxLayout;
    // The same deposit is drawn twice: here with its options spelled out, a payment id and an
    // e-mail action, and below with the defaults. Designated initialisers must follow the order of
    // the struct's members, so a new option has to go in its place.
    deposits->addWidget(new QuoteDepositPendingCard(container,
        { .quoteId = u"q1"_s,
            .depositAmount = 300,
            .currency = u"USD"_s,
            .quoteNumber = u"Q-2026-00012"_s,
            .depositPaymentId = u"d1"_s,
            .showAmount = true,
            .showPaymentLink = false,
            .asCard = true,
            .onSendEmail = [] {} },
        root.get()));
    deposits->addWidget(new QuoteDepositPendingCard(container,
        { .quoteId = u"q1"_s,
            .depositAmount = 300,
            .currency = u"USD"_s,
            .quoteNumber = u"Q-2026-00012"_s },
        root.get()));
    // The status is left at its default here. The copy below changes only that to "completed", so
    // the two tiles differ by nothing else.
    QuoteDepositPayment pending;
    pending.id = u"d1"_s;
    pending.number = u"PAY-0042"_s;
    pending.description = u"30% deposit"_s;
    pending.paymentUrl = u"https://portal.example.com/pay/d1"_s;
    deposits->addWidget(
        new QuoteDepositPaymentTile(pending, u"q1"_s, u"$300.00"_s, {}, root.get()));
    QuoteDepositPayment paid = pending;
    paid.status = u"completed"_s;
    deposits->addWidget(new QuoteDepositPaymentTile(paid, u"q1"_s, u"$300.00"_s, {}, root.get()));
    deposits->addStretch(1);
    top->addLayout(deposits, 1);
    layout->addLayout(top);
    // Sized before it is shown, so that the two columns are laid out once at the width the picture
    // will have.
    root->resize(1280, 980);
    settle(root.get());
    save(root.get(), u"views"_s);

    // Opened only after the page is saved, so the sheet does not cover the views in the first
    // picture. The list has loaded by then, which the picker needs in order to offer the methods.
    selector->openPicker();
    ASSERT_TRUE(selector->picker());
    testsupport::runQueuedWork();
    QApplication::processEvents();
    save(selector->picker(), u"method-picker"_s);
    selector->picker()->reject();
}

// The same views in a window of 500, one under the other, as a narrow quote or order page shows
// them: the deposit's link buttons side by side from 400, stacked below.
TEST_P(PaymentRender, NarrowViews)
{
    applyCase();
    auto root = page();
    LocalizationScope scope(root.get(), GetParam().locale);
    auto *layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    PaymentMethodSelectorField *selector = ownedSelector(root.get());
    layout->addWidget(selector);
    layout->addWidget(new CardFeeNotice(container, root.get()));
    layout->addWidget(new QuickBooksSyncRow(u"conflict"_s, std::nullopt, false, root.get()));
    // Unlike the wide page, this card gets a payment link, so the link's own controls have to fit
    // into the narrow column as well.
    layout->addWidget(new QuoteDepositPendingCard(container,
        { .quoteId = u"q1"_s,
            .depositAmount = 1234.5,
            .currency = u"BRL"_s,
            .quoteNumber = u"Q-2026-00012"_s,
            .depositPaymentUrl = u"https://smith-cabinets.torvanel.com/quotes/q1/deposit"_s,
            .onSendEmail = [] {} },
        root.get()));
    QuoteDepositPayment pending;
    pending.id = u"d1"_s;
    pending.number = u"PAY-0042"_s;
    pending.description = u"30% deposit"_s;
    pending.paymentUrl = u"https://smith-cabinets.torvanel.com/quotes/q1/deposit"_s;
    layout->addWidget(
        new QuoteDepositPaymentTile(pending, u"q1"_s, u"R$ 1.234,50"_s, {}, root.get()));
    auto *narrow = new QWidget(root.get());
    // The page leaves its column 500 - 2 x 16 = 468 wide, which is above the limit of 400. This
    // box is one below it at 399, so the stacked form of the buttons is drawn too.
    narrow->setFixedWidth(399);
    auto *narrowColumn = new QVBoxLayout(narrow);
    // Any margin here would take width from the buttons, and they would no longer be tried right
    // at the limit.
    narrowColumn->setContentsMargins(0, 0, 0, 0);
    narrowColumn->addWidget(new QuoteDepositPaymentLinkActions(
        u"q1"_s, u"https://smith-cabinets.torvanel.com/quotes/q1/deposit"_s, narrow));
    layout->addWidget(narrow);
    auto *card = new CardPreview(root.get());
    card->setCard(u"5500 0000 0000 0004"_s, u"Ana Souza"_s, u"04"_s, u"2029"_s);
    layout->addWidget(card);
    layout->addStretch(1);
    root->resize(500, 1200);
    settle(root.get());
    save(root.get(), u"views-narrow"_s);

    // Lives on the stack although the page is its parent. It is declared later and destroyed
    // earlier, which removes it from the page's children before the page deletes them; the other
    // dialogs here rely on the same order.
    RecordManualDepositDialog deposit(container,
        { .quoteId = u"q1"_s,
            .requestedAmount = 1234.5,
            .quoteNumber = u"Q-2026-00012"_s,
            .currency = u"BRL"_s },
        root.get());
    deposit.open();
    // The first of the company's methods is chosen by itself once the dialog shows.
    testsupport::waitUntil([&] { return deposit.deposit().has_value(); });
    testsupport::runQueuedWork();
    save(&deposit, u"manual-deposit-narrow"_s);
    // QRect::right() is left + width - 1, so a surface that fills the window exactly gives 499.
    EXPECT_LE(deposit.surface()->geometry().right(), root->width()) << "inside the window";
    // A layout raises the minimum size of its top-level window to what its contents need. One view
    // that needs more than 500, perhaps because of a longer translation, would make the page grow
    // past the size set above.
    EXPECT_EQ(root->width(), 500) << "no view widens the narrow window, in no language";
    deposit.reject();
}

// Each dialog is opened, saved and rejected before the next one, so no picture has two of them.
// The bare page serves as their parent and gives them the theme and language.
TEST_P(PaymentRender, Dialogs)
{
    applyCase();
    auto root = page();
    LocalizationScope scope(root.get(), GetParam().locale);
    root->resize(1000, 800);
    settle(root.get());

    RecordManualDepositDialog deposit(container,
        { .quoteId = u"q1"_s, .requestedAmount = 300, .quoteNumber = u"Q-2026-00012"_s },
        root.get());
    deposit.open();
    // The first of the company's methods is chosen by itself once the dialog shows.
    testsupport::waitUntil([&] { return deposit.deposit().has_value(); });
    testsupport::runQueuedWork();
    save(&deposit, u"manual-deposit"_s);
    deposit.reject();

    // A payment that came from QuickBooks: the gateway says so, and the transaction id and the
    // QuickBooks id are the same value.
    Payment imported;
    imported.id = u"p1"_s;
    imported.amount = 1250;
    imported.gateway = u"quickbooks"_s;
    imported.transactionId = imported.quickbooksPaymentId = u"qb-9"_s;
    RefundPaymentDialog refund(imported, displayCurrencyOf(std::nullopt), root.get());
    refund.open();
    testsupport::runQueuedWork();
    save(&refund, u"refund"_s);
    refund.reject();

    // Takes the amount as finished text, so it appears as written here in every language.
    DeleteSyncedPaymentDialog remove(u"$1,250.00"_s, root.get());
    remove.open();
    testsupport::runQueuedWork();
    save(&remove, u"delete"_s);
    remove.reject();

    // The second entry leaves its last text empty, so an entry with all its texts and a shorter
    // one are both drawn.
    PaymentChoiceDialog choice(u"Select a QuickBooks payment"_s,
        u"Payments received in QuickBooks for this client, not yet linked."_s,
        { { u"receipt"_s, u"USD 1250.00"_s, u"Mar 5, 2024 \u00B7 Check \u00B7 #77"_s,
              u"Deposit"_s },
            { u"receipt"_s, u"USD 300.00"_s, u"Mar 9, 2024"_s, {} } },
        root.get());
    choice.open();
    testsupport::runQueuedWork();
    save(&choice, u"quickbooks-choice"_s);
    choice.reject();
}

// Draws the sheets and dialogs of a project's payments one after the other on a bare page, then
// the rows of such payments on a second page. One payment serves as the sample for most of them.
TEST_P(PaymentRender, ProjectSheets)
{
    applyCase();
    auto root = page();
    LocalizationScope scope(root.get(), GetParam().locale);
    root->resize(1000, 800);
    settle(root.get());

    RecordProjectPaymentSheet record(
        container, { .projectId = u"9"_s, .invoiceId = u"4"_s, .amount = 1234.5 }, root.get());
    record.open();
    testsupport::runQueuedWork();
    save(&record, u"project-record"_s);
    record.reject();

    RequestProjectPaymentSheet request(container,
        { .projectId = u"9"_s, .clientId = u"3"_s, .clientName = u"Ann Lee"_s }, root.get());
    request.open();
    testsupport::runQueuedWork();
    save(&request, u"project-request"_s);
    request.reject();

    // A completed card payment with nearly every detail filled in, so the detail sheet and the
    // edit dialog have long content to lay out. The surcharge of 3.5 on 100 agrees with the
    // gateway's setting when that is read as a percentage.
    Payment card;
    card.id = u"p1"_s;
    card.amount = 100;
    card.surchargeAmount = 3.5;
    card.status = PaymentStatus::Completed;
    card.paymentMethod = u"Visa card"_s;
    card.invoiceId = u"4"_s;
    card.referenceNumber = u"R-77"_s;
    card.gateway = u"stripe"_s;
    card.notes = u"Paid at the showroom"_s;
    // parse gives an optional that is read without a check, so the literal must stay a valid date.
    // A fixed date also keeps the pictures the same from one run to the next.
    card.paymentDate = card.createdAt = *DateTime::parse(u"2026-05-01T10:00:00Z");
    const DisplayCurrency dollars = displayCurrencyOf(std::nullopt);
    // The sheet gets its money format from its owner. The currency is captured by value, so the
    // function does not depend on the life of the local variable.
    PaymentDetailSheet detail(container, card,
        { .format = [dollars](double amount) { return dollars.format(amount); } }, root.get());
    detail.open();
    testsupport::runQueuedWork();
    save(&detail, u"project-detail"_s);
    detail.reject();

    EditPaymentDialog edit(container, card, root.get());
    edit.open();
    testsupport::runQueuedWork();
    save(&edit, u"project-edit"_s);
    edit.reject();

    PaymentLinkResultDialog link(
        container, { u"Ann Lee"_s, true, u"https://pay.example/i/7"_s }, root.get());
    link.open();
    testsupport::runQueuedWork();
    save(&link, u"project-link"_s);
    link.reject();

    // A second window that is no child of the first, so the language scope above does not cover it
    // and it needs its own.
    auto rows = page();
    LocalizationScope rowsScope(rows.get(), GetParam().locale);
    rows->resize(560, 420);
    auto *column = new QVBoxLayout(rows.get());
    const auto money = [dollars](double amount) { return dollars.format(amount); };
    // Built inside the scoped page, so that they read its language.
    column->addWidget(new PaymentPreviewRow(card, { .format = money }, rows.get()));
    // Copied from the card payment, so it keeps the amount, surcharge, dates and invoice. The
    // pending status, the quote and the method "deposit" make it the second kind of row.
    Payment deposit = card;
    deposit.status = PaymentStatus::Pending;
    deposit.quoteId = u"2"_s;
    deposit.paymentMethod = u"deposit"_s;
    column->addWidget(new PaymentPreviewRow(deposit, { .format = money }, rows.get()));
    // One result of a comparison with QuickBooks feeds two views: the summary gets all of it, and
    // the section further down gets only its quickbooksOnly rows.
    QbReconciliation check;
    check.connected = true;
    check.checkedAt = card.createdAt;
    check.counts = { 3, 1, 1 };
    check.quickbooksOnly = { QbOnlyRow { .qbEntity = u"SalesReceipt"_s,
        .quickbooksId = u"71"_s,
        .docNumber = u"1042"_s,
        .txnDate = u"2026-04-02"_s,
        .amount = 420 } };
    column->addWidget(new QbCheckSummary(
        check, [] {}, false, rows.get()));
    // A row whose balances are 50 apart, 300 here and 250 in QuickBooks, marked as an error.
    QbReconciliationRow differs;
    differs.entity = u"invoice"_s;
    differs.localId = u"4"_s;
    differs.status = u"balance_mismatch"_s;
    differs.severity = u"error"_s;
    differs.localBalance = 300;
    differs.quickbooksBalance = 250;
    column->addWidget(new QbCheckBadge(container, differs, u"9"_s, money, rows.get()));
    // Keeps the id and both balances of the row above and changes the entity, status and severity,
    // so an error badge and a warning badge can be compared in one picture.
    QbReconciliationRow credit = differs;
    credit.entity = u"payment"_s;
    credit.status = u"unapplied_in_quickbooks"_s;
    credit.severity = u"warning"_s;
    column->addWidget(new QbCheckBadge(container, credit, u"9"_s, money, rows.get()));
    column->addWidget(
        new QbOnlySection(container, u"9"_s, check.quickbooksOnly, money, rows.get()));
    column->addStretch();
    // The page is shown only once all rows are in it, so a single settle covers them all.
    settle(rows.get());
    save(rows.get(), u"project-rows"_s);
}

// Two themes times three languages give six cases. The four tests save 14 pictures for each case,
// 84 in all, and the generator at the end uses the case's name for the test as well. A name may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Themes, PaymentRender,
    testing::Values(RenderCase { "light_en", ui::Brightness::Light,
                        QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase {
            "dark_en", ui::Brightness::Dark, QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase {
            "light_pt", ui::Brightness::Light, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase {
            "dark_pt", ui::Brightness::Dark, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light_es", ui::Brightness::Light, QLocale(QLocale::Spanish, QLocale::Spain) },
        RenderCase { "dark_es", ui::Brightness::Dark, QLocale(QLocale::Spanish, QLocale::Spain) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace paymentviewsrendertest
