/*
 * Drives the payment methods settings page with mouse and keyboard events, then checks both what
 * the widgets show and what the backend has stored. Most tests sign in with signInToBackend and
 * read the result back over the API; two use signInScripted and queue their replies by path, so
 * that a read fails first and succeeds on retry. Signing in and preparing data come before the
 * page is opened. Replies arrive asynchronously, so the tests wait for a row, notice or dialog
 * state before they read what depends on it.
 */
#include "../settings_screen_fixture.h"

#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/features/settings/home/settings_row_list.h"
#include "presentation/features/settings/payments/methods/payment_method_form_dialog.h"
#include "presentation/features/settings/payments/methods/payment_method_row.h"
#include "presentation/features/settings/payments/methods/payment_methods_screen.h"
#include "presentation/features/settings/payments/methods/payment_notifications_dialog.h"

#include "support/dropped_payment_methods.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/switch.h"
#include "ui/list_tile.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace paymentmethodsscreentest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::shownTopLevel;
using testsupport::waitUntil;

// The helpers that use ASSERT macros return void, as GoogleTest requires. A fatal failure in one
// of them leaves only that helper, and the test body goes on with its next line.
class PaymentMethodsScreenTest : public settingstest::SettingsScreenTest {
protected:
    void openMethods(QSize size = QSize(1280, 900), QLocale locale = QLocale(QLocale::English))
    {
        open(u"/settings/payment-methods"_s, locale, size);
        ASSERT_NE(find<PaymentMethodsScreen>("paymentMethodsScreen"), nullptr);
    }

    // Takes a path below /api/v1 and returns only the "data" part of the reply, so checks can
    // index straight into the stored list or object.
    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // Keeps the order in which the backend lists the methods, so comparing the result checks the
    // stored sequence as well as the names, independently of the widgets.
    std::vector<std::string> storedNames()
    {
        std::vector<std::string> names;
        for (const Json &method : get(u"/payment-methods"_s))
            names.push_back(method["name"].get<std::string>());
        return names;
    }

    // The rows shown, top first.
    QList<PaymentMethodRow *> rows()
    {
        QList<PaymentMethodRow *> shown = window->findChildren<PaymentMethodRow *>();
        // findChildren follows the object tree, which need not match the layout, so the rows are
        // sorted by their height in the window. Mapping to the window makes positions comparable
        // whatever parent each row has.
        std::sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) {
            return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
        });
        return shown;
    }

    // Reads the method each row holds, not the text it paints, so a match proves data and order
    // but not the drawing.
    std::vector<std::string> shownNames()
    {
        std::vector<std::string> names;
        for (PaymentMethodRow *row : rows())
            names.push_back(row->method().name.toStdString());
        return names;
    }

    // Waits until the whole list matches, order and length included, so one extra row is enough to
    // fail. Gives false when the wait runs out.
    bool showsNames(const std::vector<std::string> &names)
    {
        return waitUntil([&] { return shownNames() == names; });
    }

    // Searches again on each call, so a caller needs no row pointer across a list change. Gives
    // null when no row has the name, and the topmost row when several share it.
    PaymentMethodRow *row(const char *name)
    {
        for (PaymentMethodRow *each : rows()) {
            if (each->method().name == QString::fromUtf8(name))
                return each;
        }
        return nullptr;
    }

    // Only the enabled and visible states are waited for; the button itself must already exist
    // under root. Names such as paymentMethodEdit repeat on each row, so pass the row as root to
    // reach the right one.
    static void clickIn(QWidget *root, const QString &name)
    {
        auto *button = root->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // A disabled button ignores the mouse, so clicking too early would do nothing and the
        // failure would surface only in a later check.
        ASSERT_TRUE(waitUntil([button] { return button->isEnabled() && button->isVisible(); }))
            << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Gives null when no such window shows up in time, which is why callers assert on the result
    // before using it.
    template <typename T> static T *waitForShown()
    {
        T *shown = nullptr;
        // The assignment inside the condition keeps the pointer found by the last poll, so no
        // second lookup is needed.
        waitUntil([&shown] { return (shown = shownTopLevel<T>()) != nullptr; });
        return shown;
    }

    // Drags the row of `name` by its handle and drops it on the row at `onto` (0 the top), on
    // its upper half, or below the last row for `onto` equal to the number of rows.
    void drag(const char *name, int onto)
    {
        PaymentMethodRow *moved = row(name);
        ASSERT_NE(moved, nullptr) << name;
        QWidget *handle = moved->dragHandle();
        // The target is worked out before the mouse is pressed, while the rows are still at rest.
        const QList<PaymentMethodRow *> shown = rows();
        // With five rows, onto 0 aims a quarter of the way down the top row, which is 15 pixels
        // for a row 60 high, and onto 5 aims 6 pixels below the bottom edge of the last row.
        const QPoint target = onto < shown.size()
            ? shown.at(onto)->mapTo(window, QPoint(10, shown.at(onto)->height() / 4))
            : shown.last()->mapTo(window, QPoint(10, shown.last()->height() + 6));
        const QPoint start = handle->rect().center();
        // Every mouse event of the drag goes to the handle, so the drop point has to be in the
        // handle's own coordinates even though it lies outside it.
        const QPoint end = handle->mapFrom(window, target);
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // The halfway move gives the drag an intermediate position before it reaches the drop
        // point.
        QTest::mouseMove(handle, (start + end) / 2);
        QTest::mouseMove(handle, end);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
    }

    // Chooses the entry `value` of the popup menu that clicking `opener` opens.
    void chooseInMenu(const QString &opener, const QString &value)
    {
        // Registered before the click, so that the handler is in place when the menu appears. The
        // value is captured by copy because the handler can run after the caller's argument is
        // gone.
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                // Entries are matched by their data, not their text, so the choice does not depend
                // on the language. Without a match nothing is clicked.
                if (action->data().toString() == value)
                    QTest::mouseClick(
                        menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        });
        clickIn(window, opener);
    }
};

// One continuous scenario: each step starts from the list the previous one left, so the names and
// indexes checked further down depend on all the steps before them.
TEST_F(PaymentMethodsScreenTest, TheShopKeepsItsMethodsWithTheMouse)
{
    signInToBackend(true);
    // Once the shop has taken away the methods it was made with, the empty list offers them.
    testsupport::dropPaymentMethods(*container.read(apiClientProvider));
    openMethods();
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"paymentMethodsEmpty"_s); }));
    // An empty list offers the default set at once, and no floating button.
    EXPECT_FALSE(find<QWidget>("paymentMethodsAdd")->isVisible());
    // Searching inside the empty state, not the whole window, makes sure the button clicked is the
    // one it offers.
    clickIn(find<QWidget>("paymentMethodsEmpty"), u"emptyStateAction"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment methods reset to defaults"_s));
    ASSERT_TRUE(showsNames({ "Cash", "Check", "Credit Card", "ACH" }));

    // A new method, typed with blanks around, goes last with the icon picked.
    clickIn(window, u"paymentMethodsAdd"_s);
    auto *form = waitForShown<PaymentMethodFormDialog>();
    ASSERT_NE(form, nullptr);
    clickIn(form, u"paymentMethodSave"_s); // blank: nothing happens
    EXPECT_TRUE(form->isVisible());
    QTest::keyClicks(form->nameField()->lineEdit(), u"  Pix "_s);
    clickIn(form, u"paymentMethodIcon_qr_code"_s);
    clickIn(form, u"paymentMethodSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment method created"_s)) << notice().toStdString();
    ASSERT_TRUE(waitUntil([] { return !shownTopLevel<PaymentMethodFormDialog>(); }));
    ASSERT_TRUE(showsNames({ "Cash", "Check", "Credit Card", "ACH", "Pix" }));
    // Index 4 is the fifth place, after the four defaults. The typed blanks must be gone from the
    // stored name, and no gateway is tied unless one is chosen.
    Json stored = get(u"/payment-methods"_s);
    EXPECT_EQ(stored[4]["name"], "Pix");
    EXPECT_EQ(stored[4]["icon"], "qr_code");
    EXPECT_TRUE(stored[4]["payment_gateway_id"].is_null());

    // Three drags, each stored before the list shows it.
    drag("Pix", 0);
    ASSERT_TRUE(showsNames({ "Pix", "Cash", "Check", "Credit Card", "ACH" }));
    // There are five rows, so 5 means below the last one: the second row moves to the end and the
    // others close up.
    drag("Cash", 5);
    ASSERT_TRUE(showsNames({ "Pix", "Check", "Credit Card", "ACH", "Cash" }));
    // The row leaves index 3 and is dropped on the upper half of row 1, so it lands before that
    // row, directly under the top one.
    drag("ACH", 1);
    ASSERT_TRUE(showsNames({ "Pix", "ACH", "Check", "Credit Card", "Cash" }));
    EXPECT_EQ(
        storedNames(), (std::vector<std::string> { "Pix", "ACH", "Check", "Credit Card", "Cash" }));

    // A refused save keeps the form and what was typed; the next one goes through.
    clickIn(row("Check"), u"paymentMethodEdit"_s);
    form = waitForShown<PaymentMethodFormDialog>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->nameField()->text(), u"Check"_s);
    EXPECT_EQ(form->chosenIcon(), u"fact_check"_s);
    // Long enough for the backend to refuse the name, while the form itself lets it through to be
    // sent.
    const QString tooLong(300, u'x');
    form->nameField()->lineEdit()->selectAll();
    QTest::keyClicks(form->nameField()->lineEdit(), tooLong);
    clickIn(form, u"paymentMethodIcon_receipt_long"_s);
    clickIn(form, u"paymentMethodSave"_s);
    // The button must be usable again after the refusal, or the second attempt below could not be
    // made.
    ASSERT_TRUE(waitUntil([form] {
        return form->findChild<QAbstractButton *>(u"paymentMethodSave"_s)->isEnabled();
    }));
    EXPECT_TRUE(form->isVisible());
    // The notice names the write that failed before its cause.
    EXPECT_TRUE(waitForNoticeContaining(u"Error updating payment method: "_s))
        << notice().toStdString();
    EXPECT_EQ(form->nameField()->text(), tooLong);
    EXPECT_EQ(form->chosenIcon(), u"receipt_long"_s);
    // Read after the notice has arrived, so the refused write is over. Index 2 is where the drags
    // left this method.
    EXPECT_EQ(get(u"/payment-methods"_s)[2]["name"], "Check");
    form->nameField()->lineEdit()->selectAll();
    QTest::keyClicks(form->nameField()->lineEdit(), u"Cheque"_s);
    // Return in the name field saves just as the button does.
    QTest::keyClick(form->nameField()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment method updated"_s)) << notice().toStdString();
    ASSERT_TRUE(showsNames({ "Pix", "ACH", "Cheque", "Credit Card", "Cash" }));
    // The icon was picked during the refused attempt and not touched since, so finding it stored
    // shows that the form's state survived into the second save.
    stored = get(u"/payment-methods"_s);
    EXPECT_EQ(stored[2]["icon"], "receipt_long");
    EXPECT_EQ(stored[2]["is_active"], true);

    // The switch changes only whether the method is offered.
    clickIn(row("ACH"), u"paymentMethodActive"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment method deactivated"_s));
    // The row is looked up on each poll and checked for null, because the list may be between two
    // states while it refreshes.
    ASSERT_TRUE(waitUntil([this] { return row("ACH") && !row("ACH")->method().isActive; }));
    stored = get(u"/payment-methods"_s);
    EXPECT_EQ(stored[1]["is_active"], false);
    // The icon is compared too, to show that switching the method off left its other data alone.
    EXPECT_EQ(stored[1]["icon"], "account_balance");

    // The click is passed as a function so that confirm can answer the question it raises; true
    // accepts it.
    confirm([this] { clickIn(row("Credit Card"), u"paymentMethodDelete"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment method deleted"_s));
    ASSERT_TRUE(showsNames({ "Pix", "ACH", "Cheque", "Cash" }));
    EXPECT_EQ(storedNames(), (std::vector<std::string> { "Pix", "ACH", "Cheque", "Cash" }));

    // Reset asks first.
    confirm([this] { chooseInMenu(u"paymentMethodsMenu"_s, u"reset"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment methods reset to defaults"_s));
    // The list before was Pix, ACH, Cheque, Cash. The reset therefore has to drop the added
    // method, bring back the renamed and the deleted one, and restore the default order.
    ASSERT_TRUE(showsNames({ "Cash", "Check", "Credit Card", "ACH" }));
    EXPECT_EQ(storedNames(), (std::vector<std::string> { "Cash", "Check", "Credit Card", "ACH" }));
}

// The form offers the gateways the shop configured, by their names; the tie is stored by the
// gateway's key and shown on the row, and "None" unties it.
TEST_F(PaymentMethodsScreenTest, AMethodIsTiedToAConfiguredGatewayChosenByItsName)
{
    signInToBackend(true);
    const auto api = container.read(apiClientProvider);
    // The default set puts Credit Card at index 2, the position read back below.
    testsupport::awaitTask(api->post(u"/payment-methods/reset-defaults"_s));
    // Saving credentials is what makes the gateway count as configured; the form would otherwise
    // have only "None" to offer.
    testsupport::awaitTask(api->put(u"/payment-gateways/stripe"_s,
        Json { { "credentials", { { "secret_key", "sk_test_4242" } } } }));
    openMethods();
    ASSERT_TRUE(showsNames({ "Cash", "Check", "Credit Card", "ACH" }));

    // Edits the same method from opening the form to its closing, so each call also checks the
    // offered entries again. A failed ASSERT leaves only this lambda, not the test.
    const auto chooseGateway = [this](const QString &text) {
        clickIn(row("Credit Card"), u"paymentMethodEdit"_s);
        auto *form = waitForShown<PaymentMethodFormDialog>();
        ASSERT_NE(form, nullptr);
        AppDropdownField *choice = form->gatewayField();
        ASSERT_TRUE(waitUntil([choice] { return choice->isVisible(); }));
        QStringList offered;
        for (const DropdownItem &item : choice->items())
            offered.append(item.text);
        // Only the configured gateway, by its name rather than its key.
        EXPECT_EQ(offered, (QStringList { u"None"_s, u"Stripe"_s }));
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(40, 20));
        // The list of entries belongs to the overlay, which exists only once the field has been
        // opened.
        ASSERT_TRUE(waitUntil([choice] { return choice->overlay() != nullptr; }));
        QListWidget *entries = choice->overlay()->list();
        // The overlay lists its entries in the order of items(), so the position in offered is
        // also the row to click. A text not offered gives -1, which the next check stops before it
        // reaches item().
        const int index = int(offered.indexOf(text));
        ASSERT_GE(index, 0);
        // An item view takes its mouse events on the viewport, and visualItemRect is in viewport
        // coordinates.
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
            entries->visualItemRect(entries->item(index)).center());
        clickIn(form, u"paymentMethodSave"_s);
        // The form closes once the backend has the change.
        ASSERT_TRUE(waitUntil([] { return !shownTopLevel<PaymentMethodFormDialog>(); }));
    };

    chooseGateway(u"Stripe"_s);
    EXPECT_EQ(get(u"/payment-methods"_s)[2]["payment_gateway_id"], "stripe");
    // The row, its chip and the chip's label may each be absent while the list refreshes, so each
    // step is guarded and the poll simply tries again.
    ASSERT_TRUE(waitUntil([this] {
        auto *chip = row("Credit Card")
            ? row("Credit Card")->findChild<QWidget *>(u"paymentMethodGateway"_s)
            : nullptr;
        auto *label = chip ? chip->findChild<QLabel *>() : nullptr;
        return label && label->text() == u"Stripe"_s;
    }));

    chooseGateway(u"None"_s);
    EXPECT_TRUE(get(u"/payment-methods"_s)[2]["payment_gateway_id"].is_null());
    // The row itself must be present, otherwise a list still loading would pass for a method
    // without a gateway.
    ASSERT_TRUE(waitUntil([this] {
        return row("Credit Card")
            && !row("Credit Card")->findChild<QWidget *>(u"paymentMethodGateway"_s);
    }));
}

// A failed read of the gateways shows in the form with a retry, rather than a form that looks
// as if the shop had no gateway to tie the method to.
TEST_F(PaymentMethodsScreenTest, AFailedReadOfTheGatewaysShowsInTheFormWithARetry)
{
    signInScripted();
    // Two replies are queued for the same path and used in order: the first read gets the 500, the
    // retry gets the list that follows.
    server.script("GET", u"/api/v1/payment-gateways"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/payment-gateways"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json::array({ { { "id", "stripe" }, { "gateway", "stripe" },
                        { "display_name", "Stripe" }, { "is_configured", true },
                        { "is_active", true } } }) } }));
    server.script("GET", u"/api/v1/payment-methods"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json::array(
                        { { { "id", "1" }, { "name", "Credit Card" }, { "sequence", 0 } } }) } }));
    openMethods();
    ASSERT_TRUE(showsNames({ "Credit Card" }));
    clickIn(row("Credit Card"), u"paymentMethodEdit"_s);
    auto *form = waitForShown<PaymentMethodFormDialog>();
    ASSERT_NE(form, nullptr);
    // The error widget is part of the form from the start and is only shown or hidden, so it can
    // be looked up before the read has failed.
    auto *failure = form->findChild<QWidget *>(u"paymentMethodGatewayError"_s);
    ASSERT_NE(failure, nullptr);
    ASSERT_TRUE(waitUntil([failure] { return failure->isVisible(); }));
    EXPECT_FALSE(form->gatewayField()->isVisible());

    // Searched within the error widget, so the retry pressed is the one for the gateways.
    clickIn(failure, u"errorStateRetry"_s);
    AppDropdownField *choice = form->gatewayField();
    ASSERT_TRUE(waitUntil([choice] { return choice->isVisible(); }));
    EXPECT_FALSE(failure->isVisible());
    // "None" comes first, so the single gateway makes two entries and sits at index 1.
    ASSERT_EQ(choice->items().size(), 2);
    EXPECT_EQ(choice->items().at(1).text, u"Stripe"_s);
}

// Reaches the page as a user would, by searching the settings home and clicking the row found,
// instead of opening its address directly.
TEST_F(PaymentMethodsScreenTest, TheSettingsHomeOpensThePage)
{
    signInToBackend(true);
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 900));
    auto *field = window->findChild<ui::TextField *>(u"settingsSearchField"_s);
    // The field may not exist yet right after opening, so each poll looks for it again and stores
    // what it finds through the reference.
    ASSERT_TRUE(waitUntil([&field, this] {
        return (field = window->findChild<ui::TextField *>(u"settingsSearchField"_s)) != nullptr;
    }));
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), u"payment methods"_s);
    SettingsRowList *list = nullptr;
    int index = -1;
    ASSERT_TRUE(waitUntil([&] {
        // A hidden list can also contain the title, so only a visible one counts. Returning at
        // once keeps list and index from the same candidate, as the next round would overwrite
        // index.
        for (auto *each : window->findChildren<SettingsRowList *>()) {
            index = each->shownIndexOf(u"Payment Methods"_s);
            if (each->isVisible() && index >= 0) {
                list = each;
                return true;
            }
        }
        return false;
    }));
    // The row is reached through its rectangle in the list, so the click goes to the list widget
    // itself.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(index).center());
    ASSERT_TRUE(waitUntil([this] { return location() == u"/settings/payment-methods"_s; }))
        << location().toStdString();
    // The location can change before the screen is visible, so the screen is waited for
    // separately.
    EXPECT_TRUE(waitUntil([this] {
        auto *screen = window->findChild<PaymentMethodsScreen *>();
        return screen && screen->isVisible();
    }));
}

TEST_F(PaymentMethodsScreenTest, TheRecipientsAreTypedOrTakenFromTheTeamAndSaved)
{
    signInToBackend(true);
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/payment-methods"_s, Json { { "name", "Check" } }));
    openMethods();
    ui::ListTile *tile = nullptr;
    ASSERT_TRUE(waitUntil([&tile, this] {
        return (tile = window->findChild<ui::ListTile *>(u"paymentNotificationsTile"_s)) != nullptr;
    }));
    // The subtitle settles on this text once the setting has been read, so the dialog is opened
    // from a known state.
    ASSERT_TRUE(waitUntil([tile] { return tile->subtitle() == u"Disabled"_s; }));
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    auto *dialog = waitForShown<PaymentNotificationsDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([dialog] {
        return dialog->findChild<QAbstractButton *>(u"paymentNotificationsSave"_s)->isEnabled();
    }));

    // Switched on without anyone, it is refused.
    clickIn(dialog, u"paymentNotificationsEnabled"_s);
    clickIn(dialog, u"paymentNotificationsSave"_s);
    // The refusal appears in the dialog's own snack bar, not the window's, so it is looked up
    // there.
    ASSERT_TRUE(waitUntil([dialog] {
        const ui::SnackBar *bar = ui::SnackBar::current(dialog);
        return bar && bar->message().startsWith(u"Add at least one email"_s);
    }));
    EXPECT_TRUE(dialog->isVisible());

    QLineEdit *address = dialog->addressField()->lineEdit();
    // This address has no dot after the at sign, so Return must refuse it and leave the text in
    // the field to be corrected.
    QTest::keyClicks(address, u"office@oak"_s);
    QTest::keyClick(address, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([dialog] {
        const ui::SnackBar *bar = ui::SnackBar::current(dialog);
        return bar && bar->message() == u"Please enter a valid email"_s;
    }));
    EXPECT_EQ(dialog->addressField()->text(), u"office@oak"_s);
    EXPECT_TRUE(dialog->recipients().isEmpty());
    address->selectAll();
    // Blanks and capitals are accepted here: the address is added trimmed and in lower case, and
    // the field is emptied for the next one.
    QTest::keyClicks(address, u"  Office@OakCabinets.com "_s);
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(dialog->recipients(), QStringList { u"office@oakcabinets.com"_s });
    EXPECT_TRUE(dialog->addressField()->text().isEmpty());

    // Ana, the owner, is offered from the team; once added she is not offered again.
    ASSERT_TRUE(waitUntil([dialog] {
        return dialog->findChild<QAbstractButton *>(u"paymentRecipientFromTeam"_s) != nullptr;
    }));
    clickIn(dialog, u"paymentRecipientFromTeam"_s);
    EXPECT_EQ(
        dialog->recipients(), (QStringList { u"office@oakcabinets.com"_s, u"ana@shop.com"_s }));
    EXPECT_EQ(dialog->findChild<QAbstractButton *>(u"paymentRecipientFromTeam"_s), nullptr);

    // An address still in the field is saved with the others.
    QTest::keyClicks(address, u"billing@oakcabinets.com"_s);
    clickIn(dialog, u"paymentNotificationsSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment notification settings saved"_s))
        << notice().toStdString();
    // The notification settings belong to the company, so its id is part of the path read back.
    const QString company = container.read(authProvider).user->company->id;
    const Json stored = get(u"/companies/"_s + company + u"/settings/notifications"_s);
    // The whole object is compared, so an extra key or a different order would fail. The order is
    // the one of adding: typed, from the team, then the address left in the field.
    EXPECT_EQ(stored["payment_received"],
        (Json { { "enabled", true },
            { "recipients",
                Json::array(
                    { "office@oakcabinets.com", "ana@shop.com", "billing@oakcabinets.com" }) } }))
        << stored.dump();
    ASSERT_TRUE(waitUntil([tile] { return tile->subtitle() == u"3 recipients"_s; }));
}

// The stand-in takes no address past 255 characters: its refusal keeps the dialog with the edits.
TEST_F(PaymentMethodsScreenTest, ARefusedRecipientsSaveKeepsTheDialogAndItsEdits)
{
    signInToBackend(true);
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/payment-methods"_s, Json { { "name", "Check" } }));
    openMethods();
    ui::ListTile *tile = nullptr;
    // Finding the tile and reading its subtitle share one wait, since both depend on the page
    // having loaded.
    ASSERT_TRUE(waitUntil([&tile, this] {
        tile = window->findChild<ui::ListTile *>(u"paymentNotificationsTile"_s);
        return tile && tile->subtitle() == u"Disabled"_s;
    }));
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    auto *dialog = waitForShown<PaymentNotificationsDialog>();
    ASSERT_NE(dialog, nullptr);
    clickIn(dialog, u"paymentNotificationsEnabled"_s);
    // 260 letters and the 16 characters of the domain part make 276, over the limit. The form of
    // the address is valid, so the dialog sends it and the refusal comes from the backend.
    const QString tooLong = QString(260, u'a') + u"@oakcabinets.com"_s;
    QTest::keyClicks(dialog->addressField()->lineEdit(), tooLong);
    clickIn(dialog, u"paymentNotificationsSave"_s);
    // Waits for both signs that the save is over, since the message is dereferenced right after.
    ASSERT_TRUE(waitUntil([dialog] {
        return dialog->findChild<QAbstractButton *>(u"paymentNotificationsSave"_s)->isEnabled()
            && ui::SnackBar::current(dialog);
    }));
    // The refusal in words, not the transport's.
    EXPECT_FALSE(ui::SnackBar::current(dialog)->message().contains(u"HttpFailure"_s))
        << ui::SnackBar::current(dialog)->message().toStdString();
    EXPECT_TRUE(dialog->isVisible());
    // The address moved from the field to the list when the save began, and the refusal must not
    // take it out again.
    EXPECT_EQ(dialog->recipients(), QStringList { tooLong });
    EXPECT_EQ(tile->subtitle(), u"Disabled"_s);
    const QString company = container.read(authProvider).user->company->id;
    // A setting that was never stored has no payment_received entry; the defaults then read it as
    // not enabled, so both forms of "unchanged" pass.
    EXPECT_FALSE(get(u"/companies/"_s + company + u"/settings/notifications"_s)
                     .value("payment_received", Json::object())
                     .value("enabled", false));
}

// A failed read of the setting is shown on the card and in the dialog, each with its retry,
// never as a switched-off setting nobody receives.
TEST_F(PaymentMethodsScreenTest, AFailedReadOfTheRecipientsShowsItsErrorWithARetry)
{
    signInScripted();
    // Wraps the data in the success envelope and queues one 200 reply for the path.
    const auto answer = [this](const QString &path, const Json &data) {
        server.script("GET", u"/api/v1"_s + path,
            ScriptedReply::json(200, Json { { "success", true }, { "data", data } }));
    };
    answer(u"/payment-gateways"_s, Json::array());
    answer(u"/payment-methods"_s,
        Json::array({ { { "id", "1" }, { "name", "Check" }, { "sequence", 0 } } }));
    // The 3 in these paths has to be the id of the company the scripted sign-in belongs to, or the
    // replies would not be found.
    answer(u"/companies/3/team"_s, Json::array());
    // Only the first read fails. The second reply waits for the retry and carries one recipient,
    // which tells a fresh read from an empty default.
    server.script("GET", u"/api/v1/companies/3/settings/notifications"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/companies/3/settings/notifications"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    { { "payment_received",
                        { { "enabled", true },
                            { "recipients", Json::array({ "office@oakcabinets.com" }) } } } } } }));
    openMethods();
    QWidget *cardError = nullptr;
    // The retry button is part of the condition, so an error shown without a way to try again does
    // not pass.
    ASSERT_TRUE(waitUntil([&cardError, this] {
        cardError = window->findChild<QWidget *>(u"paymentNotificationsError"_s);
        return cardError && cardError->isVisible()
            && cardError->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    }));
    auto *tile = window->findChild<ui::ListTile *>(u"paymentNotificationsTile"_s);
    EXPECT_NE(tile->subtitle(), u"Disabled"_s);

    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    auto *dialog = waitForShown<PaymentNotificationsDialog>();
    ASSERT_NE(dialog, nullptr);
    auto *dialogError = dialog->findChild<QWidget *>(u"paymentNotificationsDialogError"_s);
    ASSERT_NE(dialogError, nullptr);
    ASSERT_TRUE(waitUntil([dialogError] { return dialogError->isVisible(); }));
    // Saving stays disabled while the stored setting is unknown, so an empty form cannot overwrite
    // it.
    EXPECT_FALSE(dialog->findChild<QAbstractButton *>(u"paymentNotificationsSave"_s)->isEnabled());

    clickIn(dialogError, u"errorStateRetry"_s);
    ASSERT_TRUE(waitUntil([dialog] { return dialog->recipients().size() == 1; }));
    EXPECT_FALSE(dialogError->isVisible());
    EXPECT_TRUE(dialog->findChild<QAbstractButton *>(u"paymentNotificationsSave"_s)->isEnabled());
    // Only the dialog's retry was pressed, yet the card must follow and drop its own error, so one
    // successful read has to serve both.
    EXPECT_TRUE(waitUntil([tile] { return tile->subtitle() == u"1 recipient"_s; }));
    EXPECT_FALSE(window->findChild<QWidget *>(u"paymentNotificationsError"_s)->isVisible());
}

// Three languages at two widths give six passes, each rendering the page, the method form and the
// notifications dialog, so 18 images in all.
TEST_F(PaymentMethodsScreenTest, RendersInEveryLanguageAndWidth)
{
    signInToBackend(true);
    const auto api = container.read(apiClientProvider);
    testsupport::awaitTask(api->post(u"/payment-methods/reset-defaults"_s));
    testsupport::awaitTask(api->put(u"/payment-gateways/stripe"_s,
        Json { { "credentials", { { "secret_key", "sk_test_4242" } } } }));
    const Json methods = get(u"/payment-methods"_s);
    // The ids are taken by position in the default set: index 2 is Credit Card and index 3 is ACH.
    const QString card = QString::fromStdString(methods[2]["id"].get<std::string>());
    const QString ach = QString::fromStdString(methods[3]["id"].get<std::string>());
    // One method tied to a gateway and one switched off put both row variants into the images.
    testsupport::awaitTask(
        api->patch(u"/payment-methods/"_s + card, Json { { "payment_gateway_id", "stripe" } }));
    testsupport::awaitTask(
        api->patch(u"/payment-methods/"_s + ach, Json { { "is_active", false } }));
    const QString company = container.read(authProvider).user->company->id;
    testsupport::awaitTask(api->put(u"/companies/"_s + company + u"/settings/notifications"_s,
        Json { { "payment_received",
            { { "enabled", true },
                { "recipients", Json::array({ "office@oakcabinets.com", "ana@shop.com" }) } } } }));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            // The window of the previous pass goes first, because openMethods sets up another one
            // with its own size and language.
            delete window;
            openMethods(size, locale);
            // Method names are stored data, not translated text, so they are the same in each
            // language.
            ASSERT_TRUE(showsNames({ "Cash", "Check", "Credit Card", "ACH" }));
            // Running animations would make the image depend on timing, so they are brought to
            // their end before each render.
            testsupport::finishAnimations(*window);
            // Only the language part of the locale is kept: pt_BR at width 700 gives
            // payment-methods-pt-700.
            const QString name = u"payment-methods-"_s + locale.name().left(2) + u'-'
                + QString::number(size.width());
            render(name);

            clickIn(row("Credit Card"), u"paymentMethodEdit"_s);
            auto *form = waitForShown<PaymentMethodFormDialog>();
            ASSERT_NE(form, nullptr);
            // The gateway field shows only after the gateways have been read, so waiting for it
            // keeps a loading form out of the image.
            ASSERT_TRUE(waitUntil([form] {
                return form->findChild<QWidget *>(u"paymentMethodGatewayField"_s)->isVisible();
            }));
            testsupport::finishAnimations(*form);
            render(name + u"-form"_s, form);
            // Closing by reject saves nothing, so the next pass starts from the same data.
            form->reject();
            ASSERT_TRUE(waitUntil([] { return !shownTopLevel<PaymentMethodFormDialog>(); }));

            clickIn(window, u"paymentNotificationsTile"_s);
            auto *recipients = waitForShown<PaymentNotificationsDialog>();
            ASSERT_NE(recipients, nullptr);
            // Two recipients were stored above, so this count means the dialog has loaded the
            // setting and is ready to render.
            ASSERT_TRUE(waitUntil([recipients] { return recipients->recipients().size() == 2; }));
            testsupport::finishAnimations(*recipients);
            render(name + u"-notifications"_s, recipients);
            recipients->reject();
            ASSERT_TRUE(waitUntil([] { return !shownTopLevel<PaymentNotificationsDialog>(); }));
        }
    }
}

} // namespace paymentmethodsscreentest
