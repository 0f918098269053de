/*
 * Runs the payment methods page against scripted replies and checks how its rows show, make and
 * drop links to QuickBooks. The set-up scripts each reply the page needs, opens it and waits until
 * the rows show both the connection and the links. A test then scripts further replies, which are
 * taken in order for the same path, and either clicks or invalidates a provider to cause the next
 * read. Results are checked in the widgets, in the notices and in the requests the server
 * recorded.
 */
#include "../settings_screen_fixture.h"

#include "presentation/common/quickbooks/state/payment_method_mappings_notifier.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/features/settings/payments/methods/link_to_quickbooks_dialog.h"
#include "presentation/features/settings/payments/methods/payment_method_row.h"
#include "presentation/features/settings/payments/methods/payment_methods_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace paymentmethodquickbookstest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::shownTopLevel;
using testsupport::waitUntil;

// Ana's shop, connected to QuickBooks: its "Check" is linked twice (the later link stands), its
// "Card" is not; QuickBooks holds a linked method, an inactive one and a free one.
class PaymentMethodQuickBooks : public settingstest::SettingsScreenTest {
protected:
    // The replies are scripted before the page is opened, since opening it starts the reads. Each
    // test begins with these first reads done, so a reply it adds for the links answers the next
    // read.
    void SetUp() override
    {
        signInScripted();
        answer("GET", u"/payment-gateways"_s, Json::array());
        answer("GET", u"/payment-methods"_s,
            Json::array({ { { "id", "1" }, { "name", "Check" }, { "sequence", 0 } },
                { { "id", "2" }, { "name", "Card" }, { "sequence", 1 } } }));
        // Counted from the fixture's clock and not from the system's, so the tokens stay 90 days
        // from expiry whenever the tests run.
        const std::string later
            = clock->now().toUTC().addDays(90).toString(Qt::ISODate).toStdString();
        answer("GET", u"/quickbooks/status"_s,
            Json { { "id", "qb1" }, { "companyId", "3" }, { "realmId", "r1" }, { "isActive", true },
                { "connected", true }, { "tokenExpiresAt", later },
                { "refreshTokenExpiresAt", later }, { "createdAt", "2026-01-05T09:00:00Z" },
                { "updatedAt", "2026-01-05T09:00:00Z" } });
        // Both links belong to method 1 and to q1. They differ in id and name, so the tests can
        // tell which one is used: m2 gives the label "Check" and the id in the unlink path, while
        // m1 would give "Check (old)".
        answer("GET", u"/quickbooks/mappings/payment-methods"_s,
            Json::array({ { { "id", "m1" }, { "company_id", "3" }, { "payment_method_id", "1" },
                              { "quickbooks_payment_method_id", "q1" },
                              { "quickbooks_name", "Check (old)" } },
                { { "id", "m2" }, { "company_id", "3" }, { "payment_method_id", "1" },
                    { "quickbooks_payment_method_id", "q1" }, { "quickbooks_name", "Check" },
                    { "payment_method", { { "id", "1" }, { "name", "Check" } } } } }));
        // Each entry carries only the flags it needs: q1 is mapped, q2 is inactive, and q3 has
        // neither flag, which must read as active and free. That leaves q3 as the one method to
        // offer.
        answer("GET", u"/quickbooks/payment-methods"_s,
            Json::array({ { { "id", "q1" }, { "name", "Check" }, { "is_mapped", true } },
                { { "id", "q2" }, { "name", "Barter" }, { "active", false } },
                { { "id", "q3" }, { "name", "Visa" } } }));
        answer("GET", u"/companies/3/settings/notifications"_s, Json::object());
        answer("GET", u"/companies/3/team"_s, Json::array());
        open(u"/settings/payment-methods"_s, QLocale(QLocale::English), QSize(1280, 800));
        // The rows follow the connection and the links as each arrives.
        ASSERT_TRUE(waitUntil([this] {
            // The two rows prove different things: the link on "Check" shows that the links have
            // arrived, and the button on "Card" that a method without a link can be given one.
            PaymentMethodRow *check = rowOf(u"Check"_s);
            PaymentMethodRow *card = rowOf(u"Card"_s);
            return check && card && check->findChild<QWidget *>(u"paymentMethodQuickBooksLink"_s)
                && card->findChild<QWidget *>(u"paymentMethodQuickBooks"_s);
        }));
    }

    // Adds the API prefix and wraps the data in the success envelope, always with status 200.
    // Failures are scripted on the server directly and so have to spell out the full path.
    void answer(const QByteArray &method, const QString &path, const Json &data)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::json(200, Json { { "success", true }, { "data", data } }));
    }

    // Gives null when no visible row has the name. The row is looked up again at each use, because
    // a reload may replace the widgets and leave an older pointer behind.
    PaymentMethodRow *rowOf(const QString &name)
    {
        // The list drawn before a reload lingers hidden a moment.
        for (PaymentMethodRow *row : window->findChildren<PaymentMethodRow *>()) {
            if (row->isVisible() && row->method().name == name)
                return row;
        }
        return nullptr;
    }

    // Unlinks "Check" through its QuickBooks menu, whose one entry is the unlink, and confirms.
    void unlinkCheck()
    {
        // Set before the click that opens the menu, so that it is already waiting when the menu
        // shows.
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions().first()->data(), u"unlink"_s);
            // The action is clicked where it is drawn and not triggered in code, so the menu's own
            // mouse handling is tested too.
            QTest::mouseClick(
                menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
        });
        // One click sets off the whole chain: the menu opens, the handler above picks the unlink,
        // and the question that follows is accepted.
        confirm(
            [this] {
                QTest::mouseClick(
                    rowOf(u"Check"_s)->findChild<QAbstractButton *>(u"paymentMethodQuickBooks"_s),
                    Qt::LeftButton);
            },
            true);
    }

    void importFromQuickBooks()
    {
        confirm(
            [this] {
                QTest::mouseClick(find<QAbstractButton>("paymentMethodsImport"), Qt::LeftButton);
            },
            true);
    }

    // Gives the first recorded request with this method and path, or null if there is none, which
    // the tests also use to show that something was not sent. The pointer leads into the server's
    // own record, so read it before further requests are made.
    const testsupport::RecordedRequest *sent(const QByteArray &method, const QString &path)
    {
        for (const auto &request : server.requests()) {
            if (request.method == method && request.path == u"/api/v1"_s + path)
                return &request;
        }
        return nullptr;
    }
};

// The first half reads the rows as the set-up left them; the second follows "Card" through menu,
// dialog and choice to the request that links it.
TEST_F(PaymentMethodQuickBooks, ALinkedMethodShowsItsLatestLinkAndAFreeOneIsLinkedToAnOfferedMethod)
{
    auto *chip = rowOf(u"Check"_s)->findChild<QWidget *>(u"paymentMethodQuickBooksLink"_s);
    ASSERT_NE(chip, nullptr);
    // The name comes from m2, the later of the two links; m1 would show "QB: Check (old)".
    EXPECT_EQ(chip->findChild<QLabel *>()->text(), u"QB: Check"_s);
    EXPECT_EQ(rowOf(u"Card"_s)->findChild<QWidget *>(u"paymentMethodQuickBooksLink"_s), nullptr);
    EXPECT_TRUE(find<QWidget>("paymentMethodsImport")->isVisible());

    answer("POST", u"/quickbooks/mappings/payment-methods"_s,
        Json { { "id", "m3" }, { "company_id", "3" }, { "payment_method_id", "2" },
            { "quickbooks_payment_method_id", "q3" }, { "quickbooks_name", "Visa" } });
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        // A method without a link has a single entry too, but it is the link and not the unlink.
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().first()->data(), u"link"_s);
        QTest::mouseClick(
            menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
    });
    QTest::mouseClick(rowOf(u"Card"_s)->findChild<QAbstractButton *>(u"paymentMethodQuickBooks"_s),
        Qt::LeftButton);
    LinkToQuickBooksDialog *dialog = nullptr;
    // The assignment inside the condition keeps the dialog that ended the wait, so it need not be
    // looked up again.
    ASSERT_TRUE(waitUntil(
        [&dialog] { return (dialog = shownTopLevel<LinkToQuickBooksDialog>()) != nullptr; }));
    AppDropdownField *choice = dialog->choiceField();
    // Only the active QuickBooks method that no method is linked to is offered.
    ASSERT_TRUE(waitUntil([choice] { return choice->items().size() == 1; }));
    // Of the three methods scripted, q1 is out because it is linked and q2 because it is inactive,
    // which leaves q3, "Visa".
    EXPECT_EQ(choice->items().first().text, u"Visa"_s);
    // Nothing has been chosen yet, even though there is only one method to choose: the dialog does
    // not select it by itself.
    EXPECT_FALSE(dialog->linkButton()->isEnabled());
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(waitUntil([choice] { return choice->overlay() != nullptr; }));
    QListWidget *rows = choice->overlay()->list();
    QTest::mouseClick(
        rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());
    ASSERT_TRUE(dialog->linkButton()->isEnabled());
    QTest::mouseClick(dialog->linkButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment method linked to QuickBooks"_s))
        << notice().toStdString();
    EXPECT_EQ(shownTopLevel<LinkToQuickBooksDialog>(), nullptr);
    const auto *link = sent("POST", u"/quickbooks/mappings/payment-methods"_s);
    ASSERT_NE(link, nullptr);
    // The whole body is compared, so an extra field fails the test as surely as a wrong id. Method
    // 2 is "Card" and q3 is "Visa".
    EXPECT_EQ(Json::parse(link->body),
        (Json { { "payment_method_id", "2" }, { "quickbooks_payment_method_id", "q3" } }));
}

TEST_F(PaymentMethodQuickBooks, UnlinkingDropsOnlyTheLinkAndAnImportCountsWhatItWasToldOf)
{
    answer("DELETE", u"/quickbooks/mappings/payment-methods/m2"_s, Json::object());
    unlinkCheck();
    ASSERT_TRUE(waitForNoticeContaining(u"Payment method unlinked from QuickBooks"_s))
        << notice().toStdString();
    // The path names m2, the link the row shows, and not the older m1 for the same method.
    EXPECT_NE(sent("DELETE", u"/quickbooks/mappings/payment-methods/m2"_s), nullptr);
    // Removing the link must leave the payment method itself alone, so no delete may go to its own
    // path.
    EXPECT_EQ(sent("DELETE", u"/payment-methods/1"_s), nullptr);

    // The reply names only what it imported: the others count 0.
    answer("POST", u"/quickbooks/import-payment-methods"_s, Json { { "imported", 2 } });
    importFromQuickBooks();
    ASSERT_TRUE(waitForNoticeContaining(u"Imported: 2, Updated: 0, Matched: 0"_s))
        << notice().toStdString();
}

// A refused unlink or import says which of them failed before the cause; the link stays.
TEST_F(PaymentMethodQuickBooks, ARefusedUnlinkOrImportNamesWhatFailed)
{
    // Scripted directly because answer() can only give a 200.
    server.script("DELETE", u"/api/v1/quickbooks/mappings/payment-methods/m2"_s,
        ScriptedReply::json(409, Json { { "message", "The link is in use by a sync." } }));
    unlinkCheck();
    ASSERT_TRUE(waitForNoticeContaining(u"Failed to unlink: The link is in use by a sync."_s))
        << notice().toStdString();
    // The row is looked up after the notice, so this is the state the refusal leaves behind.
    EXPECT_NE(rowOf(u"Check"_s)->findChild<QWidget *>(u"paymentMethodQuickBooksLink"_s), nullptr);

    server.script("POST", u"/api/v1/quickbooks/import-payment-methods"_s,
        ScriptedReply::json(502, Json { { "message", "QuickBooks did not answer." } }));
    importFromQuickBooks();
    // Only the part that names the import is checked; the wording of the cause after it is left
    // open.
    ASSERT_TRUE(waitForNoticeContaining(u"Failed to import: "_s)) << notice().toStdString();
}

// A failed read of the QuickBooks methods is shown in the link dialog with a retry; Link waits.
TEST_F(PaymentMethodQuickBooks, AFailedReadOfTheQuickBooksMethodsIsShownWithARetry)
{
    // Opens the dialog from the "Card" row. The result of the wait is not checked here; null comes
    // back if no dialog appeared, and the caller asserts on that.
    const auto openLinkDialog = [this]() -> LinkToQuickBooksDialog * {
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            QTest::mouseClick(
                menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
        });
        QTest::mouseClick(
            rowOf(u"Card"_s)->findChild<QAbstractButton *>(u"paymentMethodQuickBooks"_s),
            Qt::LeftButton);
        LinkToQuickBooksDialog *dialog = nullptr;
        waitUntil(
            [&dialog] { return (dialog = shownTopLevel<LinkToQuickBooksDialog>()) != nullptr; });
        return dialog;
    };
    // The first opening takes the list scripted for the others; the next read fails once.
    LinkToQuickBooksDialog *dialog = openLinkDialog();
    ASSERT_NE(dialog, nullptr);
    // The loaded list shows that the reply from the set-up has been used, so the failure scripted
    // next goes to the read after it.
    ASSERT_TRUE(waitUntil([dialog] { return dialog->choiceField()->items().size() == 1; }));
    // The order of these two replies matters: the next read gets the 500 and the retry gets the
    // list.
    server.script("GET", u"/api/v1/quickbooks/payment-methods"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    answer("GET", u"/quickbooks/payment-methods"_s,
        Json::array({ { { "id", "q3" }, { "name", "Visa" } } }));
    dialog->reject();
    // The old dialog has to be gone first, or the next search for a shown dialog could return it.
    ASSERT_TRUE(waitUntil([] { return !shownTopLevel<LinkToQuickBooksDialog>(); }));
    // Makes the provider read again. Without this the dialog could open with the list it already
    // has, and the scripted failure would not be reached.
    container.invalidate(quickBooksPaymentMethodsProvider);

    dialog = openLinkDialog();
    ASSERT_NE(dialog, nullptr);
    // The error widget is found as soon as the dialog is open, so its visibility, not its
    // presence, tells whether the read failed.
    auto *failure = dialog->findChild<QWidget *>(u"linkToQuickBooksError"_s);
    ASSERT_NE(failure, nullptr);
    ASSERT_TRUE(waitUntil([failure] { return failure->isVisible(); }));
    EXPECT_FALSE(dialog->linkButton()->isEnabled());
    auto *retry = failure->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    // The retry fills the same dialog, without it being closed and opened again.
    ASSERT_TRUE(waitUntil([dialog] { return dialog->choiceField()->items().size() == 1; }));
    EXPECT_FALSE(failure->isVisible());
}

// A failed read of the links shows its failure and a retry, and no row offers to link a method
// that may be linked already; the retry brings the links back.
TEST_F(PaymentMethodQuickBooks, FailedLinksShowTheirFailureAndNoRowOffersToLink)
{
    // Two replies in order: the read caused by the invalidation below fails, and the one caused by
    // the retry succeeds.
    server.script("GET", u"/api/v1/quickbooks/mappings/payment-methods"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    answer("GET", u"/quickbooks/mappings/payment-methods"_s,
        Json::array({ { { "id", "m2" }, { "company_id", "3" }, { "payment_method_id", "1" },
            { "quickbooks_payment_method_id", "q1" }, { "quickbooks_name", "Check" } } }));
    container.invalidate(paymentMethodMappingsProvider);
    QWidget *failure = nullptr;
    // Waits for the row as well as for the failure, because the check that follows uses the rows
    // at once and rowOf gives null while none is visible.
    ASSERT_TRUE(waitUntil([&] {
        failure = window->findChild<QWidget *>(u"paymentMethodLinksError"_s);
        return failure && failure->isVisible() && rowOf(u"Check"_s);
    }));
    // "Card" had this button at the end of the set-up, so its absence here comes from the failed
    // read and not from the method having no link.
    for (const QString &name : { u"Check"_s, u"Card"_s })
        EXPECT_EQ(rowOf(name)->findChild<QWidget *>(u"paymentMethodQuickBooks"_s), nullptr)
            << name.toStdString();

    auto *retry = failure->findChild<QAbstractButton *>();
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        PaymentMethodRow *check = rowOf(u"Check"_s);
        return check && check->findChild<QWidget *>(u"paymentMethodQuickBooksLink"_s);
    }));
    // More than one such widget may exist for a moment after a reload, so all are looked at. An
    // empty list passes too, as the failure may be removed and not just hidden.
    EXPECT_TRUE(waitUntil([this] {
        const auto failures = window->findChildren<QWidget *>(u"paymentMethodLinksError"_s);
        return std::ranges::none_of(failures, &QWidget::isVisible);
    }));
}

// A company that never connected QuickBooks has no links: the failed read of them shows nothing.
TEST_F(PaymentMethodQuickBooks, ACompanyThatNeverConnectedSeesNoFailureOfItsLinks)
{
    // The status request itself succeeds and says there is no connection, which is a different
    // case from a status that could not be read.
    answer("GET", u"/quickbooks/status"_s,
        Json { { "connected", false },
            { "message", "QuickBooks is not connected for this company." } });
    server.script("GET", u"/api/v1/quickbooks/mappings/payment-methods"_s,
        ScriptedReply::json(400, Json { { "message", "QuickBooks is not connected." } }));
    // Both are read again, since the set-up left the page with a live connection and its links.
    container.invalidate(quickBooksConnectionProvider);
    container.invalidate(paymentMethodMappingsProvider);
    // The page shows nothing new to wait for, so the providers are asked directly. The links must
    // really have failed and the connection must have a value that is empty; otherwise the check
    // below could pass before the failure had arrived.
    ASSERT_TRUE(waitUntil([this] {
        const auto connection = container.read(quickBooksConnectionProvider);
        const auto links = container.read(paymentMethodMappingsProvider);
        return connection.hasValue() && !connection.value() && links.hasError() && rowOf(u"Check"_s)
            && !rowOf(u"Check"_s)->findChild<QWidget *>(u"paymentMethodQuickBooks"_s);
    }));
    const auto failures = window->findChildren<QWidget *>(u"paymentMethodLinksError"_s);
    EXPECT_TRUE(std::ranges::none_of(failures, &QWidget::isVisible));
}

} // namespace paymentmethodquickbookstest
