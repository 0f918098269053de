/*
 * Works the payment gateways settings page with mouse clicks and key presses, then checks the
 * widgets against what the gateway API returns. The fixture's helpers find widgets by object name,
 * so a renamed widget breaks the tests even when the page looks the same. Cards are looked up anew
 * by key, a sheet is opened from its card, and the fields are then filled inside that sheet. A
 * sheet must be gone before the next one is opened, because the lookup takes the first one found.
 * The failure test uses scripted replies in place of the signed-in backend of the others.
 */
#include "../settings_screen_fixture.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/payment_gateways.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/features/settings/home/settings_row_list.h"
#include "presentation/features/settings/payments/gateways/gateway_card.h"
#include "presentation/features/settings/payments/gateways/gateway_config_sheet.h"
#include "presentation/features/settings/payments/gateways/gateway_credential_field.h"
#include "presentation/features/settings/payments/gateways/payment_gateways_screen.h"

#include "support/cut_labels.h"
#include "support/wait.h"
#include "support/wider_than_window.h"

#include "ui/buttons/switch.h"
#include "ui/field_frame.h"
#include "ui/snack_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace paymentgatewaysscreentest {

using settingstest::Json;
using testsupport::waitUntil;

const QLocale kBrazil(QLocale::Portuguese, QLocale::Brazil);
// The last four characters come back in the expected hints, so a different key here means changing
// those expectations too.
const std::string kSecret = "sk_slbz_0aO06JoOblRCpobqI4wti5jx";

class PaymentGatewaysTest : public settingstest::SettingsScreenTest {
protected:
    // Reads the list anew through the API client and not from the page, so a check on it tells
    // what was stored and not what the widgets believe. A key that is not in the list gives a null
    // Json.
    Json storedGateway(const std::string &key)
    {
        const Json list
            = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/payment-gateways"_s))
                  .data["data"];
        for (const Json &row : list) {
            if (row["gateway"] == key)
                return row;
        }
        return Json();
    }

    // Null while no such card exists. Callers look the card up again at each use instead of
    // keeping the pointer, since a reload of the list may replace the widget.
    GatewayCard *card(const QString &key) const
    {
        return window->findChild<GatewayCard *>(u"gatewayCard_"_s + key);
    }

    GatewayConfigSheet *openSheet(const QString &key)
    {
        // ASSERT macros return without a value and cannot be used in a function that returns one,
        // so this uses EXPECT and the callers assert on the returned pointer.
        EXPECT_TRUE(waitUntil([&] { return card(key) && card(key)->isVisible(); }))
            << key.toStdString();
        QTest::mouseClick(card(key), Qt::LeftButton, {}, card(key)->rect().center());
        GatewayConfigSheet *sheet = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            sheet = window->findChild<GatewayConfigSheet *>();
            return sheet && sheet->isVisible();
        }));
        return sheet;
    }

    // Covers push buttons and the sheet's switches alike, as both are found as QAbstractButton.
    // The wait matters because a disabled button ignores the click, as Save does while a save is
    // running. A failed ASSERT leaves only this helper, not the test that called it.
    static void click(QWidget *root, const QString &name)
    {
        auto *button = root->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(waitUntil([button] { return button->isEnabled(); })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Selecting everything first makes the text replace what is there: typing "2,5" over "7" gives
    // "2,5" and not "72,5". The keys are sent one by one, so the field reacts as it does to a
    // user.
    static void type(QWidget *root, const QString &name, const QString &text)
    {
        auto *field = root->findChild<ui::TextField *>(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
    }

    // The row counts from 0 in the order of the open list. The overlay may not exist until the
    // field is clicked, so the wait checks for it before asking for its list.
    static void choose(QWidget *root, const QString &name, int row)
    {
        auto *field = root->findChild<AppDropdownField *>(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        ASSERT_TRUE(waitUntil(
            [field] { return field->overlay() && field->overlay()->list()->isVisible(); }));
        QListWidget *rows = field->overlay()->list();
        // visualItemRect is in the coordinates of the viewport, so the click has to go to the
        // viewport and not to the list itself.
        QTest::mouseClick(
            rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
    }

    // Opens the settings home and clicks its payment gateways row.
    void openFromTheHome(const QLocale &locale)
    {
        open(u"/settings"_s, locale, QSize(1280, 720));
        const QString title = texts::paymentGateways(AppLocalizations(locale));
        SettingsRowList *list = nullptr;
        int index = -1;
        // The home may hold several row lists, so each is asked for the title, and a negative
        // index means the list does not show it. List and index are kept together, as the index is
        // good only for that list.
        ASSERT_TRUE(waitUntil([&] {
            for (auto *rows : window->findChildren<SettingsRowList *>()) {
                index = rows->shownIndexOf(title);
                if (index >= 0 && rows->isVisible()) {
                    list = rows;
                    return true;
                }
            }
            return false;
        }));
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(index).center());
        // The screen can be there before its gateways have loaded, so the Stripe card is waited
        // for as well.
        ASSERT_TRUE(waitUntil(
            [this] { return window->findChild<PaymentGatewaysScreen *>() && card(u"stripe"_s); }));
    }
};

// The Stripe sandbox, set up with the mouse in Portuguese: the fee typed with a comma is taken,
// one out of range is refused under its field, and only hints of the keys come back.
TEST_F(PaymentGatewaysTest, TheStripeSandboxIsConfiguredMadeTheDefaultTestedAndDisconnected)
{
    signInToBackend(true);
    const AppLocalizations l10n(kBrazil);
    openFromTheHome(kBrazil);
    auto *list = window->findChild<QWidget *>(u"paymentGatewaysList"_s);
    ASSERT_NE(list, nullptr);
    const QList<GatewayCard *> cards = list->findChildren<GatewayCard *>();
    ASSERT_FALSE(cards.isEmpty());
    // Children are listed in the order they were added to their parent, so the first entry stands
    // for the card placed first.
    EXPECT_EQ(cards.first()->objectName(), u"gatewayCard_fluidpay"_s) << "featured first";

    GatewayConfigSheet *sheet = openSheet(u"stripe"_s);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->findChild<QWidget *>(u"gatewaySheetTest"_s), nullptr) << "not configured yet";
    // Row 0 is the sandbox, as the stored environment checked after the save confirms.
    choose(sheet, u"gatewaySheetEnvironment"_s, 0);
    type(sheet, u"gatewayCredential_publishable_key"_s, u"pk_jzhr_UCgxEErnkbVDt80BnMskA0vq"_s);
    // The key goes in with blanks around it, as a careless paste would leave them. The hint
    // expected later ends in "p7dc"; had the trailing blank been kept, the last four characters
    // would be "7dc" and a blank.
    type(sheet, u"gatewayCredential_secret_key"_s,
        u"  "_s + QString::fromStdString(kSecret) + u" "_s);
    click(sheet, u"gatewaySheetActive"_s);
    click(sheet, u"gatewaySheetSurcharge"_s);
    click(sheet, u"gatewaySheetDefault"_s);
    // 7 lies above the limit of 3 that the expected error names, so the save stops in the sheet.
    type(sheet, u"gatewaySheetFeeRate"_s, u"7"_s);
    click(sheet, u"gatewaySheetSave"_s);
    // The name used for typing also finds the field as a FieldFrame, which gives the error text.
    auto *rate = sheet->findChild<ui::FieldFrame *>(u"gatewaySheetFeeRate"_s);
    EXPECT_EQ(rate->errorText(), texts::discountRangeError(l10n, u"3"_s));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(storedGateway("stripe")["is_configured"], false) << "nothing was sent";

    type(sheet, u"gatewaySheetFeeRate"_s, u"2,5"_s);
    // The error goes with the edit itself, before another save is tried.
    EXPECT_TRUE(rate->errorText().isEmpty());
    // A save the backend refuses (a key longer than any gateway's) is told, and the sheet keeps
    // everything entered.
    auto *publishable = sheet->findChild<ui::TextField *>(u"gatewayCredential_publishable_key"_s);
    // Set directly, which spares 2100 key events.
    publishable->setText(QString(2100, u'k'));
    click(sheet, u"gatewaySheetSave"_s);
    // The failure shows over the sheet, where the user is.
    ASSERT_TRUE(waitUntil([&] { return ui::SnackBar::current(sheet->window()) != nullptr; }));
    // Save being enabled again marks the end of the refused request, so the checks below see the
    // sheet as it is left to the user.
    ASSERT_TRUE(waitUntil(
        [&] { return sheet->findChild<QAbstractButton *>(u"gatewaySheetSave"_s)->isEnabled(); }));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->findChild<ui::TextField *>(u"gatewaySheetFeeRate"_s)->text(), u"2,5"_s);
    EXPECT_EQ(storedGateway("stripe")["is_configured"], false);
    // Only the overlong key is entered again. The values checked after this save, such as the
    // secret's hint, the 2.5 rate and the default mark, therefore also prove that the sheet kept
    // them through the refusal.
    type(sheet, u"gatewayCredential_publishable_key"_s, u"pk_jzhr_UCgxEErnkbVDt80BnMskA0vq"_s);
    click(sheet, u"gatewaySheetSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(texts::savedSuccessfully(l10n))) << notice().toStdString();
    // From here the pointers into the old sheet, rate and publishable among them, must not be
    // used; sheet gets a new value when it is opened again.
    ASSERT_TRUE(waitUntil([this] { return window->findChild<GatewayConfigSheet *>() == nullptr; }));

    const Json stripe = storedGateway("stripe");
    EXPECT_EQ(stripe["is_configured"], true);
    EXPECT_EQ(stripe["is_active"], true);
    EXPECT_EQ(stripe["is_default"], true);
    EXPECT_EQ(stripe["environment"], "sandbox");
    // Entered as "2,5" but stored as the number 2.5, independent of the language of the page.
    EXPECT_EQ(stripe["settings"]["surcharge_rate"], 2.5);
    EXPECT_EQ(stripe["settings"]["surcharge_enabled"], true);
    EXPECT_EQ(stripe["credential_hints"]["secret_key"], "••••p7dc");
    // Searches the whole row as text, so the key would be noticed under whichever field it came
    // back.
    EXPECT_EQ(stripe.dump().find(kSecret), std::string::npos);
    // The card follows the save only once the list has been read again, so the default mark is
    // waited for and the card is looked up at each try.
    ASSERT_TRUE(waitUntil([this] {
        return card(u"stripe"_s) && card(u"stripe"_s)->findChild<QLabel *>(u"gatewayCardDefault"_s);
    }));
    EXPECT_EQ(card(u"stripe"_s)->findChild<QLabel *>(u"gatewayCardStatus"_s)->text(),
        texts::connected(l10n));

    // Opened again, the sheet holds no key: the stored one shows only as its hint.
    sheet = openSheet(u"stripe"_s);
    ASSERT_NE(sheet, nullptr);
    auto *secret = sheet->findChild<CredentialField *>(u"gatewayCredential_secret_key"_s);
    EXPECT_TRUE(secret->text().isEmpty());
    EXPECT_EQ(secret->lineEdit()->placeholderText(), u"••••p7dc"_s);
    EXPECT_EQ(sheet->findChild<ui::TextField *>(u"gatewaySheetFeeRate"_s)->text(), u"2,5"_s)
        << "in the language's decimals";
    // This button was absent while Stripe was not configured. Nothing has been typed since the
    // sheet was opened again, so the test runs without newly entered keys.
    click(sheet, u"gatewaySheetTest"_s);
    auto *result = sheet->findChild<QLabel *>(u"gatewaySheetTestResult"_s);
    // The label can be found right after the click; its becoming visible is what tells that the
    // answer has arrived.
    ASSERT_TRUE(waitUntil([result] { return result->isVisible(); }));
    EXPECT_TRUE(result->text().startsWith(u"✓ "_s)) << result->text().toStdString();

    confirm([&] { click(sheet, u"gatewaySheetDisconnect"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(texts::gatewayDisconnected(l10n)))
        << notice().toStdString();
    // Disconnecting keeps the card on the page and changes only its status, so the wait is for the
    // new text and not for the card to go.
    ASSERT_TRUE(waitUntil([&] {
        auto *status = card(u"stripe"_s)
            ? card(u"stripe"_s)->findChild<QLabel *>(u"gatewayCardStatus"_s)
            : nullptr;
        return status && status->text() == texts::notConnected(l10n);
    }));
    EXPECT_EQ(storedGateway("stripe")["is_configured"], false);
}

// With the stand-in's card sandbox taking cards, QuickBooks Payments reads connected and its test
// says it takes cards, as the pages that take a card find it; it asks for no keys. The page and
// its sheet go to build/ui-renders/payment-gateways-card-sandbox-*.png.
TEST_F(PaymentGatewaysTest, QuickBooksPaymentsReadsConnectedAndTestsSoWhileCardsAreTaken)
{
    signInToBackend(true, { u"--payments-sandbox"_s });
    const AppLocalizations l10n { QLocale(QLocale::English) };
    open(u"/settings/payment-gateways"_s, QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(waitUntil([this] {
        auto *status = card(u"quickbooks"_s)
            ? card(u"quickbooks"_s)->findChild<QLabel *>(u"gatewayCardStatus"_s)
            : nullptr;
        return status && status->isVisible();
    }));
    EXPECT_EQ(card(u"quickbooks"_s)->findChild<QLabel *>(u"gatewayCardStatus"_s)->text(),
        texts::connected(l10n));
    render(u"payment-gateways-card-sandbox-1280"_s);
    GatewayConfigSheet *sheet = openSheet(u"quickbooks"_s);
    ASSERT_NE(sheet, nullptr);
    click(sheet, u"gatewaySheetTest"_s);
    auto *result = sheet->findChild<QLabel *>(u"gatewaySheetTestResult"_s);
    ASSERT_TRUE(waitUntil([result] { return result->isVisible(); }));
    EXPECT_TRUE(result->text().startsWith(u"✓ "_s)) << result->text().toStdString();
    // The words are matched in English, which holds because the page was opened in that language.
    EXPECT_TRUE(result->text().contains(u"takes cards"_s)) << result->text().toStdString();
    testsupport::settleLayouts();
    // The sheet's own top-level window is passed on, since it need not be the window that holds
    // the page.
    render(u"payment-gateways-card-sandbox-1280-sheet"_s, sheet->window());
    // As narrow as the window goes.
    window->resize(500, 800);
    testsupport::settleLayouts();
    EXPECT_EQ(testsupport::cutLabels(sheet->window()), QStringList());
    render(u"payment-gateways-card-sandbox-narrow-sheet"_s, sheet->window());
}

// The page and the richest sheet in each language, wide and narrow, light and dark: every text
// readable. The pictures go to build/ui-renders.
TEST_F(PaymentGatewaysTest, ThePageAndTheSheetRenderReadably)
{
    signInToBackend(true);
    const auto client = container.read(apiClientProvider);
    // Both gateways are stored before the page is first opened, so its first read already has
    // them.
    testsupport::awaitTask(client->post(u"/payment-gateways/stripe"_s,
        Json { { "credentials", { { "secret_key", kSecret } } }, { "is_default", true },
            { "environment", "sandbox" } }));
    // The surcharge is on with a rate, so the sheet opened below has its fee settings filled in as
    // well as its keys.
    testsupport::awaitTask(client->post(u"/payment-gateways/fluidpay"_s,
        Json { { "credentials", { { "api_key", "api_2AbCdEfGhIjKlMnOp" } } },
            { "settings", { { "surcharge_enabled", true }, { "surcharge_rate", 2.75 } } } }));
    // Three languages in two sizes make six rounds, each opening the page anew.
    for (const QLocale &locale :
        { QLocale(QLocale::English), kBrazil, QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 900) }) {
            open(u"/settings/payment-gateways"_s, locale, size);
            ASSERT_TRUE(waitUntil(
                [this] { return card(u"fluidpay"_s) && card(u"fluidpay"_s)->isVisible(); }));
            // The first two letters of the locale name and the width tell the pictures apart:
            // pt_BR at 1280 gives "payment-gateways-pt-1280".
            const QString picture = u"payment-gateways-%1-%2"_s.arg(
                locale.name().left(2), QString::number(size.width()));
            // Layouts have to settle before measuring, or labels could be judged by sizes they are
            // about to lose.
            testsupport::settleLayouts();
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << picture.toStdString();
            EXPECT_EQ(testsupport::cutLabels(window), QStringList()) << picture.toStdString();
            render(picture);
            GatewayConfigSheet *sheet = openSheet(u"fluidpay"_s);
            ASSERT_NE(sheet, nullptr);
            testsupport::settleLayouts();
            EXPECT_EQ(testsupport::cutLabels(sheet->window()), QStringList())
                << picture.toStdString();
            render(picture + u"-sheet"_s, sheet->window());
            // Its lower part: the keys and the webhook steps.
            for (auto *scroll : sheet->window()->findChildren<QScrollArea *>())
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            render(picture + u"-sheet-end"_s, sheet->window());
            // Each round must close its sheet, or the next openSheet could find this one and
            // measure it in the wrong language or size.
            click(sheet, u"gatewaySheetCancel"_s);
            ASSERT_TRUE(
                waitUntil([this] { return window->findChild<GatewayConfigSheet *>() == nullptr; }));
        }
    }
}

// A list that does not load is a failure with its retry, never an empty page; the retry reads
// it again.
TEST_F(PaymentGatewaysTest, AFailedListShowsItsErrorAndRetries)
{
    signInScripted();
    server.script("GET", u"/api/v1/payment-gateways"_s,
        testsupport::ScriptedReply::json(
            500, Json { { "success", false }, { "message", "Down" } }));
    open(u"/settings/payment-gateways"_s);
    QAbstractButton *retry = nullptr;
    // The retry button is searched for inside the gateways' own error widget, so a retry shown
    // elsewhere in the window does not count.
    ASSERT_TRUE(waitUntil([&] {
        auto *failure = window->findChild<QWidget *>(u"paymentGatewaysError"_s);
        retry = failure ? failure->findChild<QAbstractButton *>(u"errorStateRetry"_s) : nullptr;
        return retry && retry->isVisible();
    }));
    EXPECT_EQ(window->findChildren<GatewayCard *>().size(), 0);
    // Scripted only once the failure is on screen, when the 500 has been used up, and before the
    // click, so that the retry finds this reply.
    server.script("GET", u"/api/v1/payment-gateways"_s,
        testsupport::ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json::array({ { { "gateway", "stripe" }, { "is_configured", true },
                        { "is_active", true } } }) } }));
    QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
    EXPECT_TRUE(waitUntil([this] { return card(u"stripe"_s) != nullptr; }));
}

} // namespace paymentgatewaysscreentest
