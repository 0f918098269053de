/*
 * Drives the client form, the quick-create dialog and the account sheet with simulated clicks and
 * key presses, then reads the records back through the API client to check what was really stored.
 * A test on these fixtures starts signed in as a company owner, may seed records with direct
 * posts, opens a route and acts on widgets found by name. Results arrive asynchronously, so most
 * checks poll with waitUntil before they look at anything that depends on a reply. The account
 * sheet fixture extends the client fixture, so both share the same window, container and backend.
 * The last two groups call plain functions and need no window.
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/models/clients/entity_prefill_data.h"
#include "data/models/geocoding/address_details.h"
#include "data/models/messaging/concierge_prefill.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/clients/client_duplicate_check.h"
#include "presentation/common/clients/quick_client_create_dialog.h"
#include "presentation/common/maps/address_form_section.h"
#include "presentation/features/clients/client_form/account_selector_sheet.h"
#include "presentation/features/clients/client_form/client_form_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "support/render_folder.h"
#include "support/wider_than_window.h"
#include "support/windows_shown.h"
#include "ui/buttons/switch.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace clientformtest {

using authtest::Json;

using Answer = std::optional<std::optional<Client>>;

// Runs the dialog and writes its result through `answer` only when the dialog has finished. The
// outer optional therefore means "has it finished", and the inner one "did it give a client",
// which lets a test assert that the dialog is still open. The scope and the answer are held as
// pointers across the suspension, so both must outlive the dialog.
QCoro::Task<> showQuickCreate(
    QWidget *context, state::Container *scope, QString query, Answer *answer)
{
    QuickClientCreateArgs args { .query = std::move(query) };
    auto dialog = QuickClientCreateDialog::show(context, *scope, std::move(args));
    *answer = co_await std::move(dialog);
}

/// The client screens against the backend stand-in, signed in as the owner of a company.
class ClientScreens : public authtest::AuthScreenTest {
protected:
    // A fatal assertion inside a helper returns from that helper only. ASSERT_NO_FATAL_FAILURE
    // passes the stop on, and a fatal failure in SetUp keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // Sends the body directly, without any screen, and gives back the reply's "data" part. The
    // request runs as whoever is signed in at that moment, so records that need the owner's rights
    // must be posted before signInAsMember.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    // Asks the backend again on every call, so a check on the result is about what was stored and
    // not about what the form still shows.
    Json clients()
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/clients"_s))
            .data["data"];
    }

    // Gives an id as plain text whether it is a JSON number or a string: 7 dumps as 7, and "a1"
    // dumps with its quotes, which are then removed. The text is used in routes, in widget names
    // and in comparisons with model ids.
    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    // Adds to what the field already holds and doesn't replace it: with "Elm" in the name, typing
    // " Kitchens" leaves "Elm Kitchens". The click comes first to give the edit the focus and a
    // cursor. To replace a text, select it first, as the test of an edit to a taken e-mail does.
    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        ASSERT_NE(edit, nullptr) << field;
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }

    // Answers false for a widget that doesn't exist yet, so it can be polled while a page is still
    // being built. It searches below the main window only; use visibleButton for buttons in other
    // top-level windows.
    bool shows(const char *name) const
    {
        auto *widget = window->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }

    // Waits until a save button is both visible and enabled, because a click on a disabled button
    // does nothing. When several buttons carry the name, hidden and disabled ones are passed over
    // and the last usable one is clicked.
    void clickSave()
    {
        QAbstractButton *save = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (auto *button : window->findChildren<QAbstractButton *>(u"saveButton"_s))
                if (button->isVisible() && button->isEnabled())
                    save = button;
            return save != nullptr;
        }));
        QTest::mouseClick(save, Qt::LeftButton);
    }

    /// Adds Fay to the owner's company in `role` and signs her in in place of the owner.
    void signInAsMember(const char *role)
    {
        // The company id is read, and the member created, while the owner is still signed in.
        // After the login below, post and clients act with the member's rights.
        const QString company = container.read(authProvider).user->company->id;
        post(u"/companies/"_s + company + u"/team/create-with-user"_s,
            Json { { "name", "Fay" }, { "email", "fay@shop.com" }, { "password", "fay-secret-1" },
                { "role", role }, { "facility_ids", Json::array() } });
        ASSERT_TRUE(testsupport::awaitTask(
            container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    }

    /// Opens the client's edit form, tall enough to show its terms, once it shows them.
    void openEdit(const Json &client)
    {
        // The language is fixed to English because callers compare notices by their English text.
        // Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, since a failed wait here would
        // otherwise not stop them.
        open(u"/clients/edit/"_s + idText(client), QLocale(QLocale::English), QSize(520, 2600));
        ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientPoRequired"); }));
    }

    /// Turns on the purchase-order rule and a credit limit, typed as the user writes it.
    void requirePoAndLimitCredit(const QString &limit)
    {
        // A click flips a switch, so this works only for a client whose two rules are both off; on
        // one that has them already it would turn them off. The limit field is awaited after its
        // switch is on, before anything is typed into it.
        QTest::mouseClick(find<ui::Switch>("clientPoRequired"), Qt::LeftButton);
        QTest::mouseClick(find<ui::Switch>("clientCreditEnabled"), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientCreditLimit"); }));
        type("clientCreditLimit", limit);
    }

    /// The visible button of that name anywhere on screen, dialogs included.
    QAbstractButton *visibleButton(const QString &name) const
    {
        // Goes through all top-level widgets because dialogs and sheets can be windows of their
        // own, outside the main window's children. The first visible match is returned, so a name
        // should be on screen once at a time. Null means none is visible, which lets callers poll
        // it.
        for (QWidget *top : QApplication::topLevelWidgets())
            for (auto *button : top->findChildren<QAbstractButton *>(name))
                if (button->isVisible())
                    return button;
        return nullptr;
    }
};

TEST_F(ClientScreens, ANewClientIsCreatedAndItsPageOpensFromTheChoices)
{
    open(u"/clients/create"_s);
    type("clientName", u"Blue Oak Kitchens"_s);
    type("clientEmail", u"blue@oak.io"_s);
    clickSave();

    // The wait also stores the button it found, so the same one is clicked further down, after the
    // stored record has been checked.
    QAbstractButton *detail = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (detail = visibleButton(u"afterCreateDetail"_s)); }));
    const Json stored = clients();
    // This must be fatal: stored[0] below is valid only when there is a record.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["name"], "Blue Oak Kitchens");
    EXPECT_EQ(stored[0]["email"], "blue@oak.io");
    // The form's type was never touched, so this fixes "customer" as the type a new client gets by
    // default.
    EXPECT_EQ(stored[0]["type"], "customer");
    QTest::mouseClick(detail, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/clients/detail/"_s + idText(stored[0]);
    })) << location().toStdString();
}

// A dealer saved with "create an account too" stands in a new account of its own name and
// details.
TEST_F(ClientScreens, ADealerSavedWithItsOwnAccountStandsInIt)
{
    open(u"/clients/create"_s);
    QTest::mouseClick(find<ui::ListTile>("clientTypeDealer"), Qt::LeftButton);
    // The switch for a separate account is awaited after the dealer type is picked, because the
    // choice of type is what brings it up.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientCreateAccount"); }));
    type("clientName", u"Granite Works"_s);
    type("clientEmail", u"desk@granite.pt"_s);
    QTest::mouseClick(find<ui::Switch>("clientCreateAccount"), Qt::LeftButton);
    clickSave();

    ASSERT_TRUE(
        testsupport::waitUntil([&] { return visibleButton(u"afterCreateDetail"_s) != nullptr; }));
    const Json stored = clients();
    ASSERT_EQ(stored.size(), 1u);
    const Json accounts
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/accounts"_s))
              .data["data"];
    ASSERT_EQ(accounts.size(), 1u) << accounts.dump();
    EXPECT_EQ(accounts[0]["name"], "Granite Works");
    EXPECT_EQ(accounts[0]["email"], "desk@granite.pt");
    // Compares the two JSON values directly, which shows that the client points to the very
    // account created with it and not just to one of the same name.
    EXPECT_EQ(stored[0]["account_id"], accounts[0]["id"]);
}

// What the navigation brings to the new-client page fills its form: a team member's details
// (the team page's "create client"), or what the support assistant proposes.
TEST_F(ClientScreens, ANewClientFormStartsFromWhatTheNavigationBrings)
{
    // The two cases carry different types in the same QVariant, so the form has to recognise both.
    // The first has no notes and expects them empty. The second also checks the clean-up: " Blue
    // Oak Kitchens " loses its outer spaces, and the number 5550142 becomes the text "5550142".
    EntityPrefillData member;
    member.name = u"Rita Almeida"_s;
    member.email = u"rita@almeida.com.br"_s;
    member.phone = u"+55 11 98765-4321"_s;
    const ConciergePrefill proposed = ConciergePrefill::fromMetadata(u"client"_s,
        Json { { "name", " Blue Oak Kitchens " }, { "email", "blue@oak.io" }, { "phone", 5550142 },
            { "notes", "Wants a quote for two islands" } });
    const struct {
        QVariant extra;
        QString name, email, phone, notes;
    } cases[] {
        { QVariant::fromValue(member), u"Rita Almeida"_s, u"rita@almeida.com.br"_s,
            u"+55 11 98765-4321"_s, QString() },
        { QVariant::fromValue(proposed), u"Blue Oak Kitchens"_s, u"blue@oak.io"_s, u"5550142"_s,
            u"Wants a quote for two islands"_s },
    };
    for (const auto &c : cases) {
        // Each case goes back to the list first, then travels to the form with its data as the
        // navigation's extra value.
        open(u"/clients"_s);
        appRouter->go(u"/clients/create"_s, c.extra);
        ClientFormScreen *form = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (form = window->findChild<ClientFormScreen *>()) != nullptr; }));
        EXPECT_EQ(find<ui::TextField>("clientName")->text(), c.name);
        EXPECT_EQ(find<ui::TextField>("clientEmail")->text(), c.email);
        // Phone and notes are read from the values the form would save. The phone is optional
        // there, so a missing one is compared as an empty text.
        const ClientFormValues values = form->formValues();
        EXPECT_EQ(values.phone.value_or(QString()), c.phone);
        EXPECT_EQ(values.notes, c.notes);
    }
}

TEST_F(ClientScreens, AnEmptyNameIsRefusedBeforeAnythingIsSent)
{
    open(u"/clients/create"_s);
    type("clientEmail", u"no-at-sign"_s);
    clickSave();
    // One press must mark both fields, so validation may not stop at the first error. The errors
    // are read without waiting, which means they have to be set during the click itself.
    EXPECT_EQ(find<ui::TextField>("clientName")->errorText(), u"Please enter your name"_s);
    EXPECT_EQ(find<ui::TextField>("clientEmail")->errorText(), u"Please enter a valid email"_s);
    EXPECT_TRUE(clients().empty());
}

TEST_F(ClientScreens, ASimilarNameBringsTheDuplicatePanelAfterThePause)
{
    post(u"/clients"_s, Json { { "name", "Blue Oak Kitchens" }, { "city", "Porto" } });
    post(u"/clients"_s, Json { { "name", "Oakwood" } });
    open(u"/clients/create"_s);
    type("clientName", u"blue oak"_s);
    // Right after the typing the panel must still be absent, because the test's clock hasn't moved
    // yet.
    EXPECT_FALSE(shows("duplicateWarning"));
    // Moves the test's own clock past the pause, with no real waiting. If the form's pause grows
    // beyond this step, the panel won't come and the wait below fails.
    clock->moveAhead(2100);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("duplicateWarning"); }));
    // "blue oak" is part of "Blue Oak Kitchens" but not of "Oakwood", so one of the two seeded
    // clients counts.
    EXPECT_EQ(find<QLabel>("duplicateCount")->text(), u"1 possible duplicates"_s);

    // The next keystroke takes the panel away until the next pause.
    type("clientName", u" k"_s);
    EXPECT_FALSE(shows("duplicateWarning"));
}

TEST_F(ClientScreens, ATakenEmailOffersToOpenItsClient)
{
    const Json ash = post(u"/clients"_s, Json { { "name", "Ash" }, { "email", "ash@oak.io" } });
    open(u"/clients/create"_s);
    type("clientName", u"Ash Twin"_s);
    type("clientEmail", u"ash@oak.io"_s);
    clickSave();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice() == u"A client with this e-mail exists"_s;
    })) << notice().toStdString();
    // Still one client, the seeded one: the refused save stored nothing.
    EXPECT_EQ(clients().size(), 1u);

    // The notice's action is found by its text, among the buttons of the snack bar now showing;
    // the wait above makes sure that there is one. From here to the end of the test this local
    // hides the fixture's open(), so no page can be opened by that name below.
    QAbstractButton *open = nullptr;
    for (auto *button : ui::SnackBar::current(window)->findChildren<QAbstractButton *>())
        if (button->text() == u"Open"_s)
            open = button;
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/clients/detail/"_s + idText(ash);
    })) << location().toStdString();
}

TEST_F(ClientScreens, AnEditToATakenEmailIsRefusedAndKeepsWhatWasTyped)
{
    post(u"/clients"_s, Json { { "name", "Ash" }, { "email", "ash@oak.io" } });
    const Json elm = post(u"/clients"_s, Json { { "name", "Elm" }, { "email", "elm@oak.io" } });
    open(u"/clients/edit/"_s + idText(elm));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientEmail"); }));
    QLineEdit *email = find<ui::TextField>("clientEmail")->lineEdit();
    // Selecting all makes the typed address replace the old one; the type helper would have added
    // to it.
    email->selectAll();
    QTest::keyClicks(email, u"ash@oak.io"_s);
    clickSave();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice() == u"A client with this e-mail exists"_s;
    })) << notice().toStdString();
    // The form must leave its saving state after a refusal, or the user could not correct the
    // address and save again.
    EXPECT_FALSE(window->findChild<ClientFormScreen *>()->isSaving());
    EXPECT_EQ(email->text(), u"ash@oak.io"_s);
    EXPECT_EQ(location(), u"/clients/edit/"_s + idText(elm));
    // Elm was created second, so index 1 relies on the list keeping the order of creation.
    EXPECT_EQ(clients()[1]["email"], "elm@oak.io");
}

// The purchase-order rule and the credit limit are saved through their own actions, with the
// form's other changes.
TEST_F(ClientScreens, AnOwnerSavesTheCreditLimitAndPoRuleWithTheForm)
{
    const Json elm = post(u"/clients"_s, Json { { "name", "Elm" } });
    ASSERT_NO_FATAL_FAILURE(openEdit(elm));
    type("clientName", u" Kitchens"_s);
    ASSERT_NO_FATAL_FAILURE(requirePoAndLimitCredit(u"2500"_s));
    clickSave();

    // An edit that succeeds returns to the client list, unlike a creation, which offers choices
    // first. On a timeout the message prints the notice too, since a refused save explains itself
    // there.
    ASSERT_TRUE(testsupport::waitUntil([&] { return location() == u"/clients"_s; }))
        << location().toStdString() << " " << notice().toStdString();
    const Json stored = clients()[0];
    EXPECT_EQ(stored["name"], "Elm Kitchens");
    EXPECT_EQ(stored["po_required"], true);
    EXPECT_EQ(stored["credit_limit_enabled"], true);
    // Read as a double so that the check holds whether the backend writes 2500 or 2500.0.
    EXPECT_EQ(stored["credit_limit"].get<double>(), 2500.0) << stored.dump();
}

TEST_F(ClientScreens, AMemberWithoutTheRightIsRefusedAndKeepsTheTerms)
{
    // Elm has to exist before the sign-in changes, because the post needs the owner's session.
    const Json elm = post(u"/clients"_s, Json { { "name", "Elm" } });
    // This role can open the edit form and change the terms on screen; the refusal comes only when
    // they are saved.
    ASSERT_NO_FATAL_FAILURE(signInAsMember("finance"));
    ASSERT_NO_FATAL_FAILURE(openEdit(elm));
    ASSERT_NO_FATAL_FAILURE(requirePoAndLimitCredit(u"2500"_s));
    clickSave();

    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice().startsWith(u"Missing permission: \"Edit clients\""_s);
    })) << notice().toStdString();
    EXPECT_FALSE(window->findChild<ClientFormScreen *>()->isSaving());
    EXPECT_EQ(location(), u"/clients/edit/"_s + idText(elm));
    EXPECT_TRUE(find<ui::Switch>("clientPoRequired")->isChecked());
    EXPECT_TRUE(find<ui::Switch>("clientCreditEnabled")->isChecked());
    EXPECT_EQ(find<ui::TextField>("clientCreditLimit")->text(), u"2500"_s);
    const Json stored = clients()[0];
    // A missing key counts as "not set" here and in the next check, so both hold whether the
    // backend leaves an untouched term out or writes its empty value.
    EXPECT_EQ(stored.value("po_required", Json(false)), false) << stored.dump();
    EXPECT_TRUE(stored.value("credit_limit", Json()).is_null()) << stored.dump();
}

TEST_F(ClientScreens, QuickCreatePreselectsTheTypedAccountAndAnswersTheClient)
{
    const Json oak = post(u"/accounts"_s, Json { { "name", "Oak" } });
    post(u"/accounts"_s, Json { { "name", "Oak Builders" } });
    open(u"/clients"_s);
    Answer answer;
    auto showing = showQuickCreate(window, &container, u" oak "_s, &answer);
    QuickClientCreateDialog *dialog = nullptr;
    // Waits for the preselected account and not only for the dialog, because the account arrives
    // after a request. The query " oak " must settle on "Oak" although "Oak Builders" also
    // contains it.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        dialog = window->window()->findChild<QuickClientCreateDialog *>();
        return dialog && dialog->accountId() == idText(oak);
    }));
    QTest::mouseClick(visibleButton(u"quickClientCreate"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->has_value());
    // The client's name is the query without its outer spaces but with its letters as typed, so
    // "oak" and not "Oak".
    EXPECT_EQ((*answer)->name, u"oak"_s);
    EXPECT_EQ((*answer)->accountId, idText(oak));
    EXPECT_EQ(clients().size(), 1u);
}

TEST_F(ClientScreens, QuickCreateStopsOnceForAnExactNameAndCreatesOnTheSecondPress)
{
    const QString ash = idText(post(u"/clients"_s, Json { { "name", "Ash, Inc" } }));
    open(u"/clients"_s);
    Answer answer;
    auto showing = showQuickCreate(window, &container, u"ash inc"_s, &answer);
    QuickClientCreateDialog *dialog = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (dialog = window->window()->findChild<QuickClientCreateDialog *>()); }));
    QTest::mouseClick(visibleButton(u"quickClientCreate"_s), Qt::LeftButton);
    // "ash inc" counts as the same name as "Ash, Inc", so neither case nor the comma matters. The
    // first press offers the existing client for selection, sends nothing and leaves the dialog
    // open.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return visibleButton(u"duplicateSelect_"_s + idText(clients()[0])); }));
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(clients().size(), 1u);

    // With the warning already shown, the same button now means "create it anyway", and the list
    // grows from one client to two.
    QTest::mouseClick(visibleButton(u"quickClientCreate"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ(clients().size(), 2u);
}

} // namespace clientformtest

namespace clientaccountsheettest {

using authtest::Json;

/// The client form's account field and its sheet against the backend stand-in.
class ClientAccountSheet : public clientformtest::ClientScreens {
protected:
    // Looks the sheet up anew on each call and skips hidden ones, so null means "not open". Tests
    // rely on that both ways, to wait for the sheet to appear and to wait for it to close.
    // Dereference the result only after such a wait.
    AccountSelectorSheet *sheet() const
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<AccountSelectorSheet *>(top);
                found && found->isVisible())
                return found;
        return nullptr;
    }

    // Waits twice, since neither step is immediate: for the form's account field to be on screen,
    // then for the sheet that the click opens.
    void openSheet()
    {
        QWidget *picker = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            picker = window->findChild<QWidget *>(u"clientAccountPicker"_s);
            return picker && picker->isVisible();
        }));
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(40, 20));
        ASSERT_TRUE(testsupport::waitUntil([&] { return sheet() != nullptr; }));
    }

    // Gives an empty text while the label doesn't exist, so it can be polled from the start.
    // "Select Account" is what it reads when no account is chosen.
    QString shownAccount() const
    {
        auto *label = window->findChild<QLabel *>(u"clientAccountShown"_s);
        return label ? label->text() : QString();
    }
};

TEST_F(ClientAccountSheet, AnAccountChosenInTheSheetIsSentWithTheClient)
{
    const QString oak = idText(post(u"/accounts"_s, Json { { "name", "Blue Oak Kitchens" } }));
    post(u"/accounts"_s, Json { { "name", "Oak Hill Kitchens" } });
    open(u"/clients/create"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownAccount() == u"Select Account"_s; }));
    // Has to be made before the sheet opens, because it is there to catch windows that show up
    // during the opening.
    const testsupport::WindowsShown windows;
    ASSERT_NO_FATAL_FAILURE(openSheet());
    // The sheet's list shows in the sheet, never before as a window of its own.
    EXPECT_EQ(windows.names(), QStringList());

    // The clear button, at the search box's end, empties it and brings every account back.
    auto *search = sheet()->findChild<ui::TextField *>(u"accountSelectorSearch"_s);
    // The clear button is hit by position, 24 in from the right edge at half height: in a box 400
    // wide and 48 tall that is the point 376, 24. A change to the button's margin or size can make
    // this click miss.
    const QPoint clearButton(search->width() - 24, search->height() / 2);
    // Polls for an exact number of rows, because the list may follow the typing with a delay.
    const auto rowsShown = [this](qsizetype count) {
        return testsupport::waitUntil(
            [&] { return sheet()->findChildren<ClickableRow *>().size() == count; });
    };
    QTest::keyClicks(search->lineEdit(), u"pine"_s);
    EXPECT_TRUE(rowsShown(0));
    QTest::mouseClick(search, Qt::LeftButton, {}, clearButton);
    EXPECT_EQ(search->text(), QString());
    EXPECT_TRUE(rowsShown(2));

    // The search is one piece: "oak kit" is in one name only.
    QTest::keyClicks(search->lineEdit(), u"oak kit"_s);
    // The row must have a width before it is clicked, since a new row exists before it is laid
    // out. Waiting for a single row also shows that the filter has run: "Oak Hill Kitchens" has
    // both words, but "Hill" stands between them.
    QWidget *row = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        row = sheet()->findChild<QWidget *>(u"accountSelectorRow_"_s + oak);
        return row && row->isVisible() && row->width() > 0
            && sheet()->findChildren<ClickableRow *>().size() == 1;
    }));
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownAccount() == u"Blue Oak Kitchens"_s; }))
        << shownAccount().toStdString();

    type("clientName", u"Ana Lima"_s);
    clickSave();
    ASSERT_TRUE(testsupport::waitUntil([&] { return clients().size() == 1; }));
    // The account id is wrapped in an object under "id" so that idText can turn it into the same
    // plain text as `oak`, whichever JSON type it has.
    EXPECT_EQ(idText(Json { { "id", clients()[0]["account_id"] } }), oak);
}

// Opens the sheet directly, not through the form's field, with no account chosen beforehand. The
// choice itself is dropped, as its caller looks only at the sheet.
QCoro::Task<> chooseAccount(QWidget *context, state::Container *scope)
{
    auto choosing = AccountSelectorSheet::choose(context, *scope, std::nullopt);
    co_await std::move(choosing);
}

TEST_F(ClientAccountSheet, AnAccountListThatCannotBeReadShowsItsFailureAndNoEmptyList)
{
    post(u"/accounts"_s, Json { { "name", "Blue Oak Kitchens" } });
    // The backend goes away only after the sign-in and the post, which both need it. From here on
    // the account request can only fail.
    backend.reset(); // the accounts are never read
    open(u"/clients/create"_s);
    chooseAccount(window, &container);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return sheet() && sheet()->findChild<QWidget *>(u"accountSelectorListError"_s); }));
    // The "no accounts" message must be absent: a failed read is not an empty list, and the user
    // shouldn't be told that there are no accounts.
    EXPECT_EQ(sheet()->findChild<QWidget *>(u"accountSelectorNone"_s), nullptr);
    EXPECT_TRUE(sheet()->findChildren<ClickableRow *>().isEmpty());
    EXPECT_FALSE(sheet()->findChild<ui::TextField *>(u"accountSelectorSearch"_s)->isVisible());
    // Closes the sheet, which ends the pending choice before the test is over.
    sheet()->reject();
}

// One row per window: the new account's sheet stays inside it in every language, lays out no
// wider than it, and scrolls its form so that "Create" can be reached.
struct SheetWindowCase {
    // The name serves twice, as part of the test's name and of the saved picture's file name, so
    // it must be unique and fit for a file.
    const char *name;
    QSize size;
    QLocale locale;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class NewAccountSheetFits : public ClientAccountSheet,
                            public testing::WithParamInterface<SheetWindowCase> { };

TEST_P(NewAccountSheetFits, InsideTheWindowWithCreateWithinReach)
{
    const SheetWindowCase &window_ = GetParam();
    open(u"/clients/create"_s, window_.locale, window_.size);
    ASSERT_NO_FATAL_FAILURE(openSheet());
    QTest::mouseClick(visibleButton(u"accountSelectorNew"_s), Qt::LeftButton);
    QAbstractButton *create = visibleButton(u"accountSelectorCreate"_s);
    ASSERT_NE(create, nullptr);
    // Lets pending layout work finish, so that the sizes measured below are the final ones.
    testsupport::runQueuedWork();

    QWidget *surface = sheet()->surface();
    // The sheet is a top-level widget apart from the main window, so both rectangles are turned
    // into global coordinates before they are compared.
    const QRect inWindow(surface->mapToGlobal(QPoint()), surface->size());
    EXPECT_TRUE(QRect(window->mapToGlobal(QPoint()), window->size()).contains(inWindow))
        << inWindow.height() << " tall in a window " << window->height() << " tall";
    EXPECT_TRUE(testsupport::widerThanWindow(sheet()).isEmpty())
        << testsupport::widerThanWindow(sheet()).join(u", "_s).toStdString();
    // Climbs from the button to the scrolled widget, to the viewport, to the scroll area. This
    // holds only while the button is a direct child of the scrolled widget; one more container
    // between them makes the cast give null and the assertion below stop the test.
    auto *scroll
        = qobject_cast<QScrollArea *>(create->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    // Scrolling comes before the measuring: the button may start out of view, and only its place
    // after the scroll tells whether it can be reached.
    scroll->ensureWidgetVisible(create);
    const QRect button(create->mapTo(surface, QPoint()), create->size());
    EXPECT_TRUE(surface->rect().contains(button)) << "Create lies beyond the sheet";
    // Only the translated cases can show a label left in English, so the English ones skip this.
    if (window_.locale.language() != QLocale::English) {
        EXPECT_NE(
            sheet()->findChild<ui::TextField *>(u"accountSelectorWebsite"_s)->label(), u"Website"_s)
            << "the field's label stays in English";
    }
    sheet()->grab().save(testsupport::renderFolder()
        + u"/new-account-sheet-%1.png"_s.arg(QString::fromLatin1(window_.name)));
    sheet()->reject();
}

// Three window sizes, each in three languages, make nine cases.
INSTANTIATE_TEST_SUITE_P(Windows, NewAccountSheetFits,
    testing::Values(SheetWindowCase { "1280x720-en", { 1280, 720 }, QLocale(u"en_US"_s) },
        SheetWindowCase { "1280x720-pt_BR", { 1280, 720 }, QLocale(u"pt_BR"_s) },
        SheetWindowCase { "1280x720-es", { 1280, 720 }, QLocale(u"es_ES"_s) },
        SheetWindowCase { "800x600-en", { 800, 600 }, QLocale(u"en_US"_s) },
        SheetWindowCase { "800x600-pt_BR", { 800, 600 }, QLocale(u"pt_BR"_s) },
        SheetWindowCase { "800x600-es", { 800, 600 }, QLocale(u"es_ES"_s) },
        SheetWindowCase { "500x700-en", { 500, 700 }, QLocale(u"en_US"_s) },
        SheetWindowCase { "500x700-pt_BR", { 500, 700 }, QLocale(u"pt_BR"_s) },
        SheetWindowCase { "500x700-es", { 500, 700 }, QLocale(u"es_ES"_s) }),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so
        // "800x600-pt_BR" becomes "800x600_pt_BR". The picture keeps the hyphen.
        return QString::fromLatin1(info.param.name).replace(u'-', u'_').toStdString();
    });

TEST_F(ClientAccountSheet, AnAccountCreatedInTheSheetBecomesTheClientsAccount)
{
    open(u"/clients/create"_s);
    ASSERT_NO_FATAL_FAILURE(openSheet());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return sheet()->findChild<QWidget *>(u"accountSelectorNone"_s) != nullptr; }));
    QTest::mouseClick(visibleButton(u"accountSelectorNew"_s), Qt::LeftButton);
    QTest::mouseClick(visibleButton(u"accountSelectorCreate"_s), Qt::LeftButton);
    // A blank name is refused before anything is sent.
    EXPECT_EQ(sheet()->findChild<ui::TextField *>(u"accountSelectorName"_s)->errorText(),
        u"Please enter your name"_s);
    // The spaces around the name are there to be trimmed: the form must later show "Elm Builders".
    QTest::keyClicks(sheet()->findChild<ui::TextField *>(u"accountSelectorName"_s)->lineEdit(),
        u"  Elm Builders "_s);
    QTest::keyClicks(
        sheet()->findChild<ui::TextField *>(u"accountSelectorEmail"_s)->lineEdit(), u"elm.io"_s);
    // The second press has a valid name, so what stops it is the e-mail: "elm.io" has no at sign.
    QTest::mouseClick(visibleButton(u"accountSelectorCreate"_s), Qt::LeftButton);
    EXPECT_EQ(sheet()->findChild<ui::TextField *>(u"accountSelectorEmail"_s)->errorText(),
        u"Please enter a valid email"_s);
    // Adds to the text already there, giving "elm.io@x", which is accepted and found again in the
    // stored account.
    QTest::keyClicks(
        sheet()->findChild<ui::TextField *>(u"accountSelectorEmail"_s)->lineEdit(), u"@x"_s);
    // Of two picked suggestions the last one's place is sent: its formatted address, and no
    // coordinates when it has only one of them.
    auto *address = sheet()->findChild<AddressFormSection *>();
    // The first place has both coordinates and the second only a latitude. A null latitude in the
    // stored account thus shows two things: 40.1 wasn't left over from the first pick, and 41.0
    // wasn't sent without its longitude.
    AddressDetails first;
    first.street = u"1 Elm St"_s;
    first.latitude = 40.1;
    first.longitude = -75.2;
    first.formattedAddress = u"1 Elm St, Springfield"_s;
    address->onAddressSelected(first);
    AddressDetails second;
    second.street = u"9 Oak Ave"_s;
    second.latitude = 41.0;
    second.formattedAddress = u"9 Oak Ave, Shelbyville"_s;
    address->onAddressSelected(second);
    QTest::mouseClick(visibleButton(u"accountSelectorCreate"_s), Qt::LeftButton);
    // The sheet closes first and the form's label follows, so the two are awaited in that order.
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet() == nullptr; }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownAccount() == u"Elm Builders"_s; }))
        << shownAccount().toStdString();
    const Json accounts
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/accounts?all=true"_s))
              .data["data"];
    // One account in all also proves that the two refused presses sent nothing.
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]["email"], "elm.io@x");
    EXPECT_EQ(accounts[0]["address"], "9 Oak Ave");
    EXPECT_EQ(accounts[0]["formatted_address"], "9 Oak Ave, Shelbyville");
    EXPECT_TRUE(accounts[0].value("latitude", Json()).is_null()) << accounts[0].dump();
    // Active from the start: it was made without a status, and listed "Inactive".
    EXPECT_EQ(accounts[0].value("status", Json()), "active");

    QTest::mouseClick(visibleButton(u"clientAccountClear"_s), Qt::LeftButton);
    EXPECT_EQ(shownAccount(), u"Select Account"_s);
}

TEST(AccountSearch, KeepsNamesHoldingTheSearchAsOnePiece)
{
    QList<Account> accounts;
    for (const char *name : { "Blue Oak Kitchens", "Oak Hill Kitchens" }) {
        Account account;
        account.name = QString::fromLatin1(name);
        accounts.append(account);
    }
    const auto names = [](const QList<Account> &kept) {
        QStringList out;
        for (const Account &account : kept)
            out.append(account.name);
        return out;
    };
    // Case and the leading space don't count, so " OAK KIT" finds "Blue Oak Kitchens". A search of
    // spaces alone keeps the whole list, and "kitchens oak" finds nothing, because the words must
    // follow each other as they do in the name.
    EXPECT_EQ(
        names(accountsContaining(accounts, u" OAK KIT"_s)), QStringList { u"Blue Oak Kitchens"_s });
    EXPECT_EQ(names(accountsContaining(accounts, u"   "_s)).size(), 2);
    EXPECT_TRUE(accountsContaining(accounts, u"kitchens oak"_s).isEmpty());
}

// An empty optional stands for "no price list", both in what goes in and in what is expected.
struct PriceListCase {
    const char *name;
    std::optional<QString> accountList;
    std::optional<QString> current;
    std::optional<QString> after;
};

class AccountPriceList : public testing::TestWithParam<PriceListCase> { };

// The account's own list replaces the current one when it is a whole number: "12" takes the place
// of "3". One that isn't, such as "tier-a", clears the choice and doesn't fall back to "3". Only
// an account without a list leaves the current "3" alone.
TEST_P(AccountPriceList, FollowsTheChosenAccount)
{
    Account account;
    account.defaultPriceListId = GetParam().accountList;
    EXPECT_EQ(priceListAfterChoosing(account, GetParam().current), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Accounts, AccountPriceList,
    testing::Values(PriceListCase { "whole_number", u"12"_s, u"3"_s, u"12"_s },
        PriceListCase { "not_a_number_clears", u"tier-a"_s, u"3"_s, std::nullopt },
        PriceListCase { "none_keeps", std::nullopt, u"3"_s, u"3"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientaccountsheettest
