// Renders the order page's dialogs in the application's themes and languages for people to look
// at, and checks that every text on them can be read: build/ui-renders/order-*-dialog-*.png.

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "presentation/features/orders/order_page/order_cancel_dialog.h"
#include "presentation/features/orders/order_page/order_email_dialog.h"
#include "presentation/features/orders/order_page/order_plan_dialog.h"
#include "presentation/features/orders/order_page/order_quickbooks_dialog.h"
#include "presentation/features/orders/order_page/order_share_link_dialog.h"
#include "presentation/features/orders/shared/generate_order_invoice_dialog.h"

#include "presentation/features/orders/order_page/order_quickbooks_rules.h"
#include "state/container.h"

#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// One theme and language pair; each test in the fixture runs once per pair. The language string
// serves as a QLocale name, as part of the picture's file name and as part of the test's name, so
// it is written pt_BR: GoogleTest accepts only letters, digits and underscores there.
struct DialogLook {
    bool dark;
    const char *language;
};

class OrderDialogsRender : public testing::TestWithParam<DialogLook> {
protected:
    OrderDialogsRender()
    {
        // Theme and language are in place before a test body builds its dialog, which gets this
        // window as its parent.
        testsupport::applyAppTheme(GetParam().dark);
        new LocalizationScope(&window, QLocale(QString::fromLatin1(GetParam().language)));
        window.resize(1000, 760);
        window.show();
    }
    // The theme is set without naming a widget, so a dark case would carry over into later tests
    // in the same process if light were not put back.
    ~OrderDialogsRender() override { ui::applyTheme(ui::Theme::light()); }

    // Returns void because ASSERT_TRUE needs it. A failed picture save leaves this function at
    // once, skipping the text check and the reject, while unreadable texts only record a failure
    // and the dialog is still closed.
    void save(QDialog &dialog, const char *name)
    {
        dialog.show();
        // Queued work and animations finish before the grab, so the picture and the text check
        // both see the settled dialog.
        testsupport::runQueuedWork();
        testsupport::finishAnimations(dialog);
        // The "plan" dialog in the dark pt_BR case becomes order-plan-dialog-pt_BR-dark.png, so no
        // case overwrites another's picture.
        const QString file = u"order-%1-dialog-%2-%3.png"_s.arg(QString::fromLatin1(name),
            QString::fromLatin1(GetParam().language), GetParam().dark ? u"dark"_s : u"light"_s);
        ASSERT_TRUE(dialog.grab().toImage().save(testsupport::renderFolder() + u'/' + file));
        const QStringList unreadable = testsupport::unreadableTexts(&dialog);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        dialog.reject();
    }

    // Money and days as a user of the case's language has them.
    static OrderPageFormats formats()
    {
        // The currency stays US dollars in every case; only the locale follows the language.
        return { .money
            = { AppCurrency::usd, LocaleCode::parse(QString::fromLatin1(GetParam().language)) } };
    }
    static AppLocalizations l10n()
    {
        return AppLocalizations(QLocale(QString::fromLatin1(GetParam().language)));
    }

    // Dialogs are locals of the test bodies, so they are destroyed before this parent window,
    // which therefore never tries to delete them.
    QWidget window;
    state::Container scope;
};

TEST_P(OrderDialogsRender, PlanIntoAPngFileWithReadableTexts)
{
    // The rows sum to 633.33 against a target of 1000, so the dialog is rendered with 366.67 not
    // yet allocated.
    OrderPlanDialog dialog({ .title = texts::redistributeBalance(l10n()),
                               .target = 1000,
                               .numberOffset = 1,
                               .offersEvenSpread = true },
        { PlanRow { u"i2"_s, 333.33, QDate(2027, 2, 15) },
            PlanRow { u"i3"_s, 300, QDate(2027, 3, 15) } },
        formats(), QDate(2027, 1, 15), &window);
    save(dialog, "plan");
}

TEST_P(OrderDialogsRender, CancelIntoAPngFileWithReadableTexts)
{
    OrderCancelDialog dialog(
        u"Final Confirmation"_s,
        u"This is your last chance! The order will be permanently cancelled."_s,
        []() -> QCoro::Task<void> { co_return; }, &window);
    save(dialog, "cancel");
}

TEST_P(OrderDialogsRender, EmailIntoAPngFileWithReadableTexts)
{
    OrderEmailDialog dialog(
        scope, { u"Ash & Co"_s, u"ash@example.com"_s, {} },
        []() -> QCoro::Task<Json> {
            // Each inner pair starts with a string, so nlohmann builds an object with the keys
            // subject and html, not an array.
            co_return Json { { "subject", "Deposit request for your quote Q-2026-00012" },
                { "html",
                    "<p>Hello Ash &amp; Co,</p><p>To start work on quote Q-2026-00012, please pay "
                    "the deposit of 250.00 USD.</p>" } };
        },
        &window);
    save(dialog, "email");
}

TEST_P(OrderDialogsRender, QuickBooksIntoAPngFileWithReadableTexts)
{
    Order order;
    order.number = u"O-2026-0007"_s;
    order.total = 12500;
    // Status and error are set before the dialog is built, because its mode is worked out from the
    // order in the constructor call.
    order.quickbooksStatus = QuickBooksStatus::NeedsAttention;
    order.quickbooksError = u"Duplicate customer name"_s;
    OrderQuickBooksDialog dialog(order, quickBooksDialogMode(order, l10n()),
        formats().amountIn(u"USD"_s, order.total),
        { .exportOrder = []() -> QCoro::Task<void> { co_return; },
            .disable = []() -> QCoro::Task<void> { co_return; } },
        &window);
    save(dialog, "quickbooks");
}

TEST_P(OrderDialogsRender, ShareLinkIntoAPngFileWithReadableTexts)
{
    OrderShareLinkState state;
    state.type = QuoteShareLinkType::Pdf;
    state.quoteNumber = u"Q-2026-00001"_s;
    state.validUntil = QDate(2027, 3, 31);
    state.pricingMode = u"per_area"_s;
    state.companyName = u"Oak Kitchens"_s;
    state.pdfLink = u"http://127.0.0.1:8080/quote-links/pdf/3f9a1c7e5b2d4a6f8e0c1b3d5f7a9c2e"_s;
    OrderShareLinkDialog dialog(
        scope, u"q1"_s, state,
        [](OrderShareRequest) -> QCoro::Task<QString> { co_return QString(); }, &window);
    save(dialog, "share");
}

TEST_P(OrderDialogsRender, InvoiceModeIntoAPngFileWithReadableTexts)
{
    Order order;
    order.id = u"o1"_s;
    order.total = 1000;
    order.depositRequired = true;
    order.depositPercentage = 30;
    GenerateOrderInvoiceDialog dialog(scope, order, &window);
    // The button is found by its object name, and findChild returns null when nothing matches, so
    // a rename in the dialog has to be repeated here. It is checked before save so that the
    // picture shows this choice.
    dialog.findChild<QAbstractButton *>(u"invoiceModeDepositFirst"_s)->setChecked(true);
    save(dialog, "invoice-mode");
}

// Two themes in three languages make six cases, so the six tests above write 36 pictures.
INSTANTIATE_TEST_SUITE_P(Themes, OrderDialogsRender,
    testing::Values(DialogLook { false, "en" }, DialogLook { true, "en" },
        DialogLook { false, "pt_BR" }, DialogLook { true, "pt_BR" }, DialogLook { false, "es" },
        DialogLook { true, "es" }),
    [](const auto &info) {
        return std::string(info.param.language) + (info.param.dark ? "_dark" : "_light");
    });

} // namespace
