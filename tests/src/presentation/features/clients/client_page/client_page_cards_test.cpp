/*
 * Drives the client page as a user would, with clicks and typed text, and checks the outcome both
 * on the screen and in what the backend then returns. Most tests store their records through call,
 * open the page, act on a card or its dialog, and wait until the page or the backend has caught
 * up. The fixture's window, container and router are shared by the helpers, so a test that opens a
 * second page deletes the old window first. Menu choices and dialog handlers are set up before the
 * click that brings the menu or dialog up.
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/platform_providers.h"
#include "presentation/common/audit/audit_log_tile.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/clients/client_page/client_address_form_dialog.h"
#include "presentation/features/clients/client_page/client_addresses_provider.h"
#include "presentation/features/clients/client_page/client_contact_form_dialog.h"
#include "presentation/features/projects/project_form/project_form_screen.h"

#include "client_page_fixture.h"

#include "http/response.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "support/when_shown.h"
#include "ui/buttons/switch.h"
#include "ui/popup_menu.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace clientpagecardstest {

using authtest::Json;
using clientpagetest::chooseInNextMenu;
using clientpagetest::ClientPageCards;

TEST_F(ClientPageCards, AContactAddedInTheDialogCanBeMadePrimaryFromItsMenu)
{
    const QString id = createClient(Json { { "name", "Blue Oak" }, { "email", "blue@oak.io" } });
    const QString first = idText(call("POST", u"/clients/"_s + id + u"/contacts"_s,
        Json { { "first_name", "Carla" }, { "is_primary", true } }));
    openClient(id);

    click(u"clientAddContact"_s);
    // The spaces around the name are deliberate: the contact is looked for as Bruno below, so the
    // name has to be trimmed before it is stored.
    type(u"contactFirstName"_s, u"  Bruno "_s);
    type(u"contactEmail"_s, u"bruno@oak.io"_s);
    click(u"recordDialogSave"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return call("GET", u"/clients/"_s + id + u"/contacts"_s)["contacts"].size() == 2; }));
    const Json contacts = call("GET", u"/clients/"_s + id + u"/contacts"_s)["contacts"];
    // The order of the two contacts is not assumed; the new one is picked by its first name.
    const Json added = contacts[0]["first_name"] == "Bruno" ? contacts[0] : contacts[1];
    EXPECT_EQ(added["email"], "bruno@oak.io");
    // Neither option was touched in the dialog, so these are its defaults. A title left blank is
    // left out of the contact altogether, not stored as an empty text.
    EXPECT_EQ(added["receive_quotes"], true);
    EXPECT_EQ(added["receive_invoices"], true);
    EXPECT_FALSE(added.contains("title"));
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return !shownChild<QWidget>(u"clientContactFormDialog"_s); }));

    const QString second = idText(added);
    ASSERT_NE(inRow(u"clientContact_"_s + first, u"clientContactPrimary"_s), nullptr);
    // The choice is set up before the click, because the click is what opens the menu that it
    // answers.
    chooseInNextMenu(u"set_primary"_s);
    QTest::mouseClick(qobject_cast<QAbstractButton *>(
                          inRow(u"clientContact_"_s + second, u"clientContactMenu"_s)),
        Qt::LeftButton);
    EXPECT_NE(inRow(u"clientContact_"_s + second, u"clientContactPrimary"_s), nullptr);
    // The primary mark must move, not spread: once the second contact carries it, the first one's
    // row may no longer hold it.
    EXPECT_EQ(shownChild<QWidget>(u"clientContact_"_s + first)
                  ->findChild<QWidget *>(u"clientContactPrimary"_s),
        nullptr);
}

// The page laid out anew while a contact's delete is asked (here for a wider window) takes the
// card and its question with it: nothing is deleted then, and the new card asks again.
TEST_F(ClientPageCards, AContactsDeleteAskedWhileThePageIsRebuiltIsDroppedAndAskedAgain)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    const QString contact = idText(call("POST", u"/clients/"_s + id + u"/contacts"_s,
        Json { { "first_name", "Carla" }, { "is_primary", true } }));
    openClient(id);
    const auto contactsLeft
        = [&] { return call("GET", u"/clients/"_s + id + u"/contacts"_s)["contacts"].size(); };
    // The row is looked up on each call. The second call comes after the page was laid out anew,
    // when the button used by the first is gone with its card.
    const auto openDelete = [&] {
        chooseInNextMenu(u"delete"_s);
        QTest::mouseClick(qobject_cast<QAbstractButton *>(
                              inRow(u"clientContact_"_s + contact, u"clientContactMenu"_s)),
            Qt::LeftButton);
    };

    // A QPointer turns null when its widget is destroyed, which is how the test sees that the old
    // card is gone without touching freed memory.
    const QPointer<QWidget> card(shownChild<QWidget>(u"clientContactsCard"_s));
    bool dropped = false;
    // Registered before openDelete, since the question appears as a result of that click. The
    // handler widens the window while the question is open and then waits for both the card and
    // the question to be destroyed; the raw dialog pointer must not be used after that wait.
    testsupport::whenShown<ConfirmationDialogView>([&](ConfirmationDialogView *dialog) {
        const QPointer<ConfirmationDialogView> question(dialog);
        window->resize(1800, 1400);
        dropped = testsupport::waitUntil([&] { return !card && !question; });
    });
    openDelete();
    ASSERT_TRUE(testsupport::waitUntil([&] { return dropped; }));
    // The contact is still there: losing the question counts as no answer, not as a yes.
    EXPECT_EQ(contactsLeft(), 1u);

    // This time the question is confirmed, which shows that the rebuilt card still asks and
    // deletes after the first question was dropped.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    openDelete();
    ASSERT_TRUE(testsupport::waitUntil([&] { return contactsLeft() == 0; }));
}

TEST_F(ClientPageCards, TheContactDialogRefusesABlankNameAndAnAddressWithoutADot)
{
    openClient(createClient(Json { { "name", "Blue Oak" } }));
    click(u"clientAddContact"_s);
    // Three spaces must count as no name, and bo@oak has an @ but no dot after it. One click on
    // save has to mark both fields and leave the dialog open.
    type(u"contactFirstName"_s, u"   "_s);
    type(u"contactEmail"_s, u"bo@oak"_s);
    click(u"recordDialogSave"_s);
    EXPECT_EQ(shownChild<ui::TextField>(u"contactFirstName"_s)->errorText(), u"Required field"_s);
    EXPECT_EQ(
        shownChild<ui::TextField>(u"contactEmail"_s)->errorText(), u"Please enter a valid email"_s);
    EXPECT_NE(shownChild<QWidget>(u"clientContactFormDialog"_s), nullptr);
}

TEST_F(ClientPageCards, TheClientsOwnLinesOpenTheirLinks)
{
    openClient(createClient(Json { { "name", "Blue Oak" }, { "email", "blue@oak.io" },
        { "cell", "+1 (512) 555-0100" }, { "phone2", "555-0101" } }));
    EXPECT_TRUE(shown("clientEmailLine"));
    EXPECT_TRUE(shown("clientPhone2Line"));
    EXPECT_FALSE(shown("clientNoContactInfo"));
    QTest::mouseClick(shownChild<QWidget>(u"clientCellLine"_s), Qt::LeftButton);
    // The link opens some time after the click, so the test waits for the first entry and then
    // insists that there is just one.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !opened.isEmpty(); }));
    ASSERT_EQ(opened.size(), 1);
    // Only the end of the link is compared: +1 (512) 555-0100 must be reduced to its digits,
    // 15125550100, with the country code kept and the plus sign, brackets, spaces and dash gone.
    EXPECT_TRUE(opened.at(0).toString().endsWith(u"/15125550100"_s))
        << opened.at(0).toString().toStdString();
}

TEST_F(ClientPageCards, ASecondPhoneAloneIsNoWayToReachTheClient)
{
    openClient(createClient(Json { { "name", "Blue Oak" }, { "phone2", "555-0101" } }));
    // The same second phone has a line of its own when an email and a cell stand beside it. Alone
    // it counts as no contact information, so the hint shows in its place, with the edit button
    // still offered.
    EXPECT_TRUE(shown("clientNoContactInfo"));
    EXPECT_TRUE(shown("clientContactInfoEdit"));
    EXPECT_FALSE(shown("clientPhone2Line"));
}

TEST_F(ClientPageCards, AnAddressAddedInTheDialogTakesTheBillingMarkFromItsMenu)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    const QString old = idText(call("POST", u"/addresses"_s,
        Json { { "client_id", id.toStdString() }, { "address_line_1", "9 Pine Rd" },
            { "city", "Austin" }, { "is_billing", true } }));
    openClient(id);
    click(u"clientAddAddress"_s);
    // Saving the untouched form first shows that the city is required. The refusal leaves the
    // dialog open, so the address is then typed into the same one.
    click(u"recordDialogSave"_s);
    EXPECT_EQ(shownChild<ui::TextField>(u"addressCity"_s)->errorText(), u"Required field"_s);
    // The street field is a composite widget, so the keys go to the line edit inside it.
    QLineEdit *street = shownChild<QWidget>(u"addressLine1"_s)->findChild<QLineEdit *>();
    QTest::keyClicks(street, u"1 Elm St"_s);
    type(u"addressCity"_s, u"Austin"_s);
    click(u"recordDialogSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return call("GET", u"/clients/"_s + id + u"/addresses"_s)["addresses"].size() == 2;
    }));
    Json created;
    const Json stored = call("GET", u"/clients/"_s + id + u"/addresses"_s)["addresses"];
    // The new address is found by its street, as the order of the list is not assumed. If none
    // matched, created would stay null and the checks on its type and billing mark would fail.
    for (const Json &address : stored)
        if (address["address_line_1"] == "1 Elm St")
            created = address;
    EXPECT_EQ(created["type"], "shipping");
    EXPECT_EQ(created["is_billing"], false);

    const QString added = idText(created);
    // The page reads the addresses again once the new one is saved; a menu opened before that
    // read lands is on a card that the page then draws anew, and its choice is rightly dropped.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // Three things have to hold together: the read is over, it brought both addresses, and the
        // new row is on the page with its menu button. The provider alone is not enough, because
        // its value can be there before the card is drawn from it.
        const auto addresses = container.read(clientAddressesProvider(id));
        const QWidget *row = shownChild<QWidget>(u"clientAddress_"_s + added);
        return !addresses.isLoading() && addresses.hasValue() && addresses.value().size() == 2
            && row && row->findChild<QWidget *>(u"clientAddressMenu"_s);
    }));
    // Work already queued runs first, so that a redraw still waiting does not replace the card
    // under the menu about to open.
    testsupport::runQueuedWork();
    chooseInNextMenu(u"set_billing"_s);
    QTest::mouseClick(
        qobject_cast<QAbstractButton *>(inRow(u"clientAddress_"_s + added, u"clientAddressMenu"_s)),
        Qt::LeftButton);
    // Both rows are looked up again on every pass, since the page may replace them while the test
    // waits. The badge has to be on the new row and off the old one in the same pass.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const QWidget *addedRow = shownChild<QWidget>(u"clientAddress_"_s + added);
        const QWidget *oldRow = shownChild<QWidget>(u"clientAddress_"_s + old);
        return addedRow && addedRow->findChild<QWidget *>(u"clientAddressBillingBadge"_s) && oldRow
            && !oldRow->findChild<QWidget *>(u"clientAddressBillingBadge"_s);
    }));
    const Json marked = call("GET", u"/clients/"_s + id + u"/addresses"_s)["addresses"];
    // Compares the mark of every stored address with whether it is the new one, so a second
    // billing address fails the test just as a missing one does.
    for (const Json &address : marked)
        EXPECT_EQ(address["is_billing"], idText(address) == added) << address.dump();
}

// The page is drawn anew while an address's menu is open (a wider window here; in use, a read of
// the page's own that lands meanwhile): the choice made on the card that went is dropped, not
// run on the card that is gone.
TEST_F(ClientPageCards, AnAddressMenuOpenWhileThePageIsDrawnAnewDropsItsChoice)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    const QString address = idText(call("POST", u"/addresses"_s,
        Json { { "client_id", id.toStdString() }, { "address_line_1", "1 Elm St" },
            { "city", "Austin" } }));
    openClient(id);
    // Both pointers are taken before the menu opens and turn null when the page destroys the old
    // widgets. The button and the whole section are watched, to be sure that the card was
    // replaced.
    const QPointer<QWidget> row(inRow(u"clientAddress_"_s + address, u"clientAddressMenu"_s));
    ASSERT_FALSE(row.isNull());
    const QPointer<QWidget> section(shownChild<QWidget>(u"clientAddressesSection"_s));
    bool drawnAnew = false;
    // Runs once the menu is on the screen. The window is widened first, and only when the old card
    // is gone is the entry highlighted and chosen with Return. Choosing earlier would test an
    // ordinary choice, not one whose card has gone.
    testsupport::whenShown<ui::PopupMenu>([&](ui::PopupMenu *menu) {
        window->resize(1800, 1400);
        drawnAnew = testsupport::waitUntil([&] { return !row && !section; });
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"set_billing"_s)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(qobject_cast<QAbstractButton *>(row.data()), Qt::LeftButton);
    // Read straight after the click with no wait, so the handler has to have finished by the time
    // the click returns. Without this check the test could pass although the card was never
    // replaced.
    ASSERT_TRUE(drawnAnew);
    // A choice that was wrongly passed on could still be queued; it gets its chance to run before
    // the stored address is read.
    testsupport::runQueuedWork();
    const Json stored = call("GET", u"/clients/"_s + id + u"/addresses"_s)["addresses"];
    ASSERT_EQ(stored.size(), 1u);
    // The default covers an address that comes back without the field; only a stored true fails
    // here.
    EXPECT_FALSE(stored[0].value("is_billing", false));
    EXPECT_NE(inRow(u"clientAddress_"_s + address, u"clientAddressMenu"_s), nullptr);
}

TEST_F(ClientPageCards, ARefusedAddressSaysWhyAndKeepsTheDialogWithItsInput)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    openClient(id);
    // The backend refuses an address for a client the company does not have.
    const QPointer<ClientAddressFormDialog> dialog
        = ClientAddressFormDialog::open(window, container, u"987654"_s, std::nullopt);
    // Filled in by the lambda below, which both assigns the line edit and returns it as the
    // condition. It stays null until the dialog has drawn the field, and the assertion stops the
    // test before a null is typed into.
    QLineEdit *street = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QWidget *field = shownChild<QWidget>(u"addressLine1"_s);
        return (street = field ? field->findChild<QLineEdit *>() : nullptr);
    }));
    QTest::keyClicks(street, u"1 Elm St"_s);
    type(u"addressCity"_s, u"Austin"_s);
    click(u"recordDialogSave"_s);
    // The dialog, a window of its own, shows the refusal.
    const auto shownOnDialog = [&] {
        // The message is looked for on the dialog and not on the main window. The QPointer is
        // checked first, so a dialog that closed by mistake gives an empty text and a failed wait,
        // not a crash.
        ui::SnackBar *bar = dialog ? ui::SnackBar::current(dialog) : nullptr;
        return bar ? bar->message() : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return shownOnDialog().contains(u"Choose a client of the company."_s);
    })) << shownOnDialog().toStdString();
    ASSERT_NE(shownChild<ui::TextField>(u"addressCity"_s), nullptr);
    // Both typed values must survive the refusal, so that the user can correct the entry or try
    // again without typing it anew.
    EXPECT_EQ(street->text(), u"1 Elm St"_s);
    EXPECT_EQ(shownChild<ui::TextField>(u"addressCity"_s)->text(), u"Austin"_s);
    EXPECT_TRUE(call("GET", u"/clients/"_s + id + u"/addresses"_s)["addresses"].empty());
}

TEST_F(ClientPageCards, TheSitesOfTheClientsProjectsShowWithoutAnEmptyState)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    call("POST", u"/projects"_s,
        Json { { "title", "Kitchen" }, { "client_id", id.toStdString() },
            { "address", "4 Birch Ln" } });
    openClient(id);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("clientJobSites"); }));
    // The client has no address of its own, only a project with one. The job sites are enough to
    // keep the empty state away.
    EXPECT_FALSE(shown("clientAddressesEmpty"));
}

TEST_F(ClientPageCards, AnUnfoldedProjectListsItsQuotesAndTheEmptyKindsWithoutACount)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    const QString project = idText(call("POST", u"/projects"_s,
        Json { { "title", "Kitchen" }, { "client_id", id.toStdString() } }));
    call("POST", u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "title", "Oak doors" } });
    openClient(id);
    QWidget *expander = inRow(u"clientProject_"_s + project, u"clientProjectExpander"_s);
    ASSERT_NE(expander, nullptr);
    QTest::mouseClick(expander, Qt::LeftButton);
    // Gives an empty text while the label is not there yet, so the waits can call it before the
    // project has finished unfolding.
    const auto heading = [this](const QString &name) {
        auto *label = shownChild<QLabel>(name + u"Heading"_s);
        return label ? label->text() : QString();
    };
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return heading(u"projectQuotes"_s) == u"Quotes (1)"_s;
    })) << heading(u"projectQuotes"_s).toStdString();
    // Looks for an exact label text anywhere inside the section. A section not drawn yet counts as
    // no, which lets the wait below try again.
    const auto saysEmpty = [this](const QString &section, const QString &text) {
        QWidget *holder = shownChild<QWidget>(section);
        if (!holder)
            return false;
        for (QLabel *label : holder->findChildren<QLabel *>())
            if (label->text() == text)
                return true;
        return false;
    };
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return saysEmpty(u"projectContracts"_s, u"No contracts yet"_s)
            && saysEmpty(u"projectOrders"_s, u"No orders yet"_s)
            && saysEmpty(u"projectInvoices"_s, u"No invoices yet"_s);
    }));
    // The count appears only when there is something to count: one quote reads Quotes (1), while
    // an empty kind shows the bare word and not (0).
    EXPECT_EQ(heading(u"projectContracts"_s), u"Contracts"_s);
    EXPECT_EQ(heading(u"projectOrders"_s), u"Orders"_s);
    EXPECT_EQ(heading(u"projectInvoices"_s), u"Invoices"_s);

    // The expander is looked up again, because the page may have redrawn the row since it was
    // unfolded. Folding must take the children off the page.
    QTest::mouseClick(
        inRow(u"clientProject_"_s + project, u"clientProjectExpander"_s), Qt::LeftButton);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return !shownChild<QWidget>(u"clientProjectChildren"_s); }));
}

TEST_F(ClientPageCards, PortalAccessSwitchesAtTheBackendAndTheLinkIsCopied)
{
    const QString id = createClient(Json { { "name", "Blue Oak" }, { "email", "blue@oak.io" } });
    // Access is switched off before the page opens, so that the test starts from a known state and
    // the click on the switch turns it on.
    call("POST", u"/clients/"_s + id + u"/portal-access"_s, Json { { "enabled", false } });
    openClient(id);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("clientPortalHint"); }));
    EXPECT_FALSE(shownChild<QAbstractButton>(u"clientPortalCopy"_s)->isEnabled());

    QTest::mouseClick(shownChild<ui::Switch>(u"clientPortalSwitch"_s), Qt::LeftButton);
    // The copy button is looked up on each pass and becomes usable only after the switch has taken
    // effect, so its state is what tells the test that it may ask the backend.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *copy = shownChild<QAbstractButton>(u"clientPortalCopy"_s);
        return copy && copy->isEnabled();
    }));
    EXPECT_EQ(call("GET", u"/clients/"_s + id)["portal_enabled"], true);
    // Emptied first, so that a link left on the clipboard from before cannot satisfy the wait
    // below.
    QApplication::clipboard()->clear();
    click(u"clientPortalCopy"_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [] { return QApplication::clipboard()->text().contains(u"/portal/magic/"_s); }));
}

TEST_F(ClientPageCards, WithoutAnEmailThePortalButtonsStayOff)
{
    openClient(createClient(Json { { "name", "Blue Oak" } }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("clientPortalCard"); }));
    // Access itself is on for a new client; it is the missing email that disables the three
    // buttons. The switch and the buttons therefore have to be checked apart.
    EXPECT_TRUE(shownChild<ui::Switch>(u"clientPortalSwitch"_s)->isChecked());
    for (const QString &name :
        { u"clientPortalOpen"_s, u"clientPortalCopy"_s, u"clientPortalSend"_s })
        EXPECT_FALSE(shownChild<QAbstractButton>(name)->isEnabled()) << name.toStdString();
}

TEST_F(ClientPageCards, ACreditLimitIsSetInItsDialogAndRemovedAgain)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    openClient(id);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("clientNoCreditLimit"); }));
    chooseInNextMenu(u"set"_s);
    click(u"clientCreditMenu"_s);
    // An amount of 0 is refused: the dialog stays open and the backend still has no limit switched
    // on.
    type(u"creditLimitAmount"_s, u"0"_s);
    click(u"creditLimitSave"_s);
    auto *dialog = shownChild<QWidget>(u"clientCreditLimitDialog"_s);
    ASSERT_NE(dialog, nullptr) << "a limit of nothing saves nothing";
    // Save's own loader is smaller than the one of the other record dialogs.
    auto *loader = dialog->findChild<LottieLoader *>(u"lottieLoader"_s);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->size(), QSize(18, 18));
    EXPECT_FALSE(call("GET", u"/clients/"_s + id).value("credit_limit_enabled", false));

    auto *amount = shownChild<ui::TextField>(u"creditLimitAmount"_s);
    // The refused 0 is still in the field and has to go, or the new digits would be added to it.
    amount->lineEdit()->clear();
    type(u"creditLimitAmount"_s, u"2500"_s);
    // While typing, the amount stays as entered, 2500. The grouped form 2,500.00 is expected only
    // when the dialog is opened again on the stored limit.
    EXPECT_EQ(amount->text(), u"2500"_s);
    QTest::keyClicks(
        shownChild<QWidget>(u"creditLimitNotes"_s)->findChild<QPlainTextEdit *>(), u"Net 30"_s);
    click(u"creditLimitSave"_s);
    // The limit with nothing pending: all of it available, none of it used.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("clientCreditUsageBar"); }));
    // Reads a tile by its place in the row: 0 is the limit and 2 is what is available. A tile not
    // drawn gives an empty text, which fails the comparison instead of crashing.
    const auto figure = [&](int index) {
        auto *tile = shownChild<QWidget>(u"clientCreditFigure%1"_s.arg(index));
        auto *value = tile ? tile->findChild<QLabel *>(u"commissionValue"_s) : nullptr;
        return value ? value->text() : QString();
    };
    EXPECT_EQ(figure(0), u"$2,500.00"_s);
    EXPECT_EQ(figure(2), u"$2,500.00"_s);
    EXPECT_EQ(shownChild<QLabel>(u"clientCreditUsage"_s)->text(), u"0%"_s);
    Json stored = call("GET", u"/clients/"_s + id);
    EXPECT_EQ(stored["credit_limit"], 2500);
    EXPECT_EQ(stored["credit_limit_enabled"], true);
    EXPECT_EQ(stored["credit_limit_notes"], "Net 30");
    EXPECT_NE(shownChild<QWidget>(u"clientCreditNotes"_s), nullptr);

    // Opened again, the dialog starts from the stored limit.
    chooseInNextMenu(u"set"_s);
    click(u"clientCreditMenu"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *again = shownChild<ui::TextField>(u"creditLimitAmount"_s);
        return again && again->text() == u"2,500.00"_s;
    }));
    click(u"creditLimitCancel"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !shownChild<QWidget>(u"clientCreditLimitDialog"_s); }));

    // Removing asks for confirmation, so the answer to the question and the menu choice are both
    // set up before the click that starts the chain.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    chooseInNextMenu(u"remove"_s);
    click(u"clientCreditMenu"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("clientNoCreditLimit"); }));
    EXPECT_EQ(call("GET", u"/clients/"_s + id)["credit_limit_enabled"], false);
}

TEST_F(ClientPageCards, ThePurchaseOrderSwitchStoresTheRuleAndSaysSo)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    openClient(id);
    // A new client starts without the rule, so the first click switches it on and the second off.
    // Each round waits for the notice, the stored value and the switch before the next click,
    // which would otherwise act on a switch not yet up to date.
    for (const bool on : { true, false }) {
        click(u"clientPoRequiredSwitch"_s);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return notice() == (on ? u"PO requirement enabled"_s : u"PO requirement disabled"_s);
        })) << notice().toStdString();
        EXPECT_EQ(call("GET", u"/clients/"_s + id)["po_required"], on);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *toggle = shownChild<ui::Switch>(u"clientPoRequiredSwitch"_s);
            return toggle && toggle->isChecked() == on;
        }));
    }
}

TEST_F(ClientPageCards, AClientLockedFromItsMenuGetsNoNewProject)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    // The project form needs a type to choose, so one is stored for it; its id becomes part of the
    // chip's name further down.
    const QString kitchen
        = idText(call("POST", u"/project-types"_s, Json { { "name", "Galley" } }));
    openClient(id);
    chooseInNextMenu(u"lock"_s);
    click(u"clientDetailMenu"_s);
    ui::TextArea *reason = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (reason = shownChild<ui::TextArea>(u"clientReason"_s)) != nullptr; }));
    QTest::keyClicks(reason->findChild<QPlainTextEdit *>(), u"Unpaid invoices"_s);
    click(u"clientReasonConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("clientLockedBanner"); }));
    EXPECT_EQ(shownChild<QLabel>(u"clientLockedDetail"_s)->text(), u"Unpaid invoices"_s);
    const Json stored = call("GET", u"/clients/"_s + id);
    EXPECT_EQ(stored["is_locked"], true);
    EXPECT_EQ(stored["locked_reason"], "Unpaid invoices");

    // The page offers no new project any more; a project form reached another way is refused.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("clientProjectsSection"); }));
    EXPECT_FALSE(shown("clientNewProject"));
    // The form is opened as a fresh start. The router is reset and the old window deleted and
    // cleared before open sets up the new page, so that no search finds a widget of the client
    // page.
    appRouter.reset();
    delete window;
    window = nullptr;
    open(u"/projects/create?clientId="_s + id);
    // The client comes from the clientId in the route and is loaded after the form is drawn.
    // Saving before it is there would not test the refusal of a locked client.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *form = window->findChild<ProjectFormScreen *>();
        return form && form->formState().client;
    }));
    type(u"projectFormTitleInput"_s, u"Blocked job"_s);
    click(u"projectTypeChip_"_s + kitchen);
    click(u"saveButton"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice().contains(u"This client is locked"_s);
    })) << notice().toStdString();
    // The notice alone does not prove the refusal; the backend must hold no project either.
    EXPECT_TRUE(call("GET", u"/projects"_s).empty());
}

TEST_F(ClientPageCards, ThePageReadsInBothThemesAndEachLanguage)
{
    // Stores something for each card to show: contact lines, a primary contact, a billing address,
    // a project with a site, and a credit limit with notes.
    const QString id = createClient(
        Json { { "name", "Blue Oak" }, { "email", "blue@oak.io" }, { "phone", "5125550100" } });
    call("POST", u"/clients/"_s + id + u"/contacts"_s,
        Json { { "first_name", "Carla" }, { "title", "Buyer" }, { "is_primary", true } });
    call("POST", u"/addresses"_s,
        Json { { "client_id", id.toStdString() }, { "address_line_1", "9 Pine Rd" },
            { "city", "Austin" }, { "is_billing", true } });
    call("POST", u"/projects"_s,
        Json { { "title", "Kitchen" }, { "client_id", id.toStdString() },
            { "address", "4 Birch Ln" } });
    call("POST", u"/clients/"_s + id + u"/credit-limit"_s,
        Json { { "credit_limit", 5000 }, { "notes", "Net 30" } });
    for (const char *language : { "en", "pt_BR", "es" }) {
        // Each language gets a window of its own. The old one is deleted before open replaces the
        // pointer, or it would leak.
        delete window;
        open(u"/clients/detail/"_s + id, QLocale(QString::fromLatin1(language)));
        window->resize(1000, 1600);
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientJobSites"); }));
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        // The log loads on its own, and either outcome will do: the empty text or at least one
        // entry. Waiting for it keeps a half-loaded log out of the rendered picture.
        EXPECT_TRUE(testsupport::waitUntil([this] {
            return shown("clientLogEmpty")
                || window->findChild<AuditLogTile *>(QString(), Qt::FindChildrenRecursively);
        }));
        render(u"client-page-"_s + QString::fromLatin1(language));
    }
}

// The delete question over a client that is locked and inactive: both banners and the dialog,
// then the deletion that archives the client's project.
TEST_F(ClientPageCards, TheStatusBannersAndTheDeleteDialogReadAndTheDeletionArchivesProjects)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    call(
        "POST", u"/projects"_s, Json { { "title", "Kitchen" }, { "client_id", id.toStdString() } });
    // A client can be locked and inactive at once, each with its own reason, and the page then has
    // to show both banners together.
    call("POST", u"/clients/"_s + id + u"/lock"_s, Json { { "reason", "Unpaid invoices" } });
    call("POST", u"/clients/"_s + id + u"/deactivate"_s, Json { { "reason", "Moved away" } });
    for (const char *language : { "en", "pt_BR", "es" }) {
        delete window;
        open(u"/clients/detail/"_s + id, QLocale(QString::fromLatin1(language)));
        window->resize(1000, 1000);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return shown("clientLockedBanner") && shown("clientInactiveBanner");
        })) << language;
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(u"client-page-banners-"_s + QString::fromLatin1(language));
        chooseInNextMenu(u"delete"_s);
        click(u"clientDetailMenu"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientDeleteDetach"); }));
        // A fatal assertion inside a helper ends only the helper. This wrapper ends the test as
        // well, so it does not go on after a picture that failed.
        ASSERT_NO_FATAL_FAILURE(renderDialog(shownChild<QWidget>(u"clientDeleteDialog"_s),
            u"client-delete-dialog-"_s + QString::fromLatin1(language)));
        // Cancelled in each pass, so the same client is still there for the next language and for
        // the real deletion after the loop.
        click(u"clientDeleteCancel"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return !shown("clientDeleteDialog"); }));
    }
    EXPECT_EQ(call("GET", u"/clients/"_s + id)["name"], "Blue Oak") << "cancelled each time";

    // Archived with the client, its project goes to the trash too.
    chooseInNextMenu(u"delete"_s);
    click(u"clientDetailMenu"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientDeleteArchive"); }));
    click(u"clientDeleteArchive"_s);
    click(u"clientDeleteConfirm"_s);
    // The window left by the loop is the Spanish one, its last language, and the notice is
    // compared in Spanish for that reason. A change to the order of the languages has to change
    // this text too.
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"¡Cliente eliminado!"_s; }))
        << notice().toStdString();
    // Both lists must come back empty: the project leaves its list along with the client, where a
    // client deleted alone would leave it behind.
    EXPECT_TRUE(call("GET", u"/projects"_s).empty());
    EXPECT_TRUE(call("GET", u"/clients"_s).empty());
}

} // namespace clientpagecardstest
