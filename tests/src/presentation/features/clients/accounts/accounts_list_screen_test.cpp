#include "core/network/api_client.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/bulk_delete.h"
#include "presentation/features/clients/accounts/account_bulk_delete.h"
#include "presentation/features/clients/accounts/accounts_list_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "support/when_shown.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace accountslisttest {

using authtest::Json;

// `result` holds the counts of a finished run; `kind` and `text` are what the user should be told
// about it.
struct MessageCase {
    const char *name;
    BulkDeleteResult result;
    BulkDeleteMessageKind kind;
    QString text;
};

class AccountsBulkMessage : public testing::TestWithParam<MessageCase> { };

TEST_P(AccountsBulkMessage, TellsWhatTheRunDid)
{
    const MessageCase &c = GetParam();
    // The language is fixed to English, so the texts can be compared literally.
    const BulkDeleteMessage message = accountBulkDeleteMessage(c.result, AppLocalizations(u"en"_s));
    EXPECT_EQ(message.kind, c.kind);
    EXPECT_EQ(message.text, c.text);
}

// Without failures the plain success text is used, even for a run cancelled after 1 deletion. A
// mixed run shows its counts: 2 deleted and 1 failed give "2 ✓  •  1 ✕". When nothing was deleted
// and the result carries no error text, the general failure text stands in.
INSTANTIATE_TEST_SUITE_P(Accounts, AccountsBulkMessage,
    testing::Values(MessageCase { "allDeleted", { .ok = 3 }, BulkDeleteMessageKind::success,
                        u"Account deleted successfully"_s },
        MessageCase { "cancelledCleanly", { .cancelled = true, .ok = 1 },
            BulkDeleteMessageKind::success, u"Account deleted successfully"_s },
        MessageCase { "someFailed", { .fail = 1, .ok = 2 }, BulkDeleteMessageKind::warning,
            u"2 ✓  •  1 ✕"_s },
        MessageCase { "allFailedWithoutError", { .fail = 2 }, BulkDeleteMessageKind::error,
            u"Failed to delete accounts"_s }),
    [](const auto &info) { return std::string(info.param.name); });

/// The accounts list against the backend stand-in, signed in as the owner of a company.
class AccountsList : public authtest::AuthScreenTest {
protected:
    // A fatal assertion leaves just the function it is in. The wrapper passes a failed sign-in on
    // to SetUp, and GoogleTest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // Creates a record through the API and returns its id as text. Removing the quotes from the
    // dump gives the same form for a number and a string.
    QString post(const QString &path, const Json &body)
    {
        const Json data
            = testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
                  .data["data"];
        return QString::fromStdString(data["id"].dump()).remove(u'"');
    }

    QString account(const Json &body) { return post(u"/accounts"_s, body); }

    // Asks the backend instead of the screen, so a test can tell a real deletion from a row that
    // is merely hidden.
    Json storedAccounts()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/accounts?all=true"_s))
            .data["data"];
    }

    // Waits until at least one account is shown, so it suits only tests that have stored one. A
    // timeout is recorded but does not end the test, and the null check in the callers then
    // catches a screen that never appeared.
    AccountsListScreen *openList()
    {
        open(u"/accounts"_s);
        AccountsListScreen *screen = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            screen = window->findChild<AccountsListScreen *>();
            return screen && !screen->shownAccounts().isEmpty();
        }));
        return screen;
    }

    void showTable(AccountsListScreen *screen)
    {
        // The button toggles between the two views, so it is clicked only if the table is not
        // shown yet; otherwise it would switch to the cards.
        if (screen->mode() != ListViewMode::table)
            QTest::mouseClick(find<QAbstractButton>("accountsViewMode"), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shows("accountsTable"); }));
    }

    // Several widgets can share a name, so one visible match is enough. The result is false both
    // for a hidden widget and for one that does not exist.
    bool shows(const char *name) const
    {
        for (auto *widget : window->findChildren<QWidget *>(QString::fromLatin1(name)))
            if (widget->isVisible())
                return true;
        return false;
    }

    /// The names on the shown table rows or cards, in order.
    QStringList shownNames() const
    {
        // Names from visible table rows come first, then those from visible cards. Within each
        // group the order is that of the widget tree, not of positions on the screen.
        QStringList names;
        for (const char *name : { "accountRowName", "accountCardName" })
            for (auto *label : window->findChildren<QLabel *>(QString::fromLatin1(name)))
                if (label->isVisible())
                    names.append(label->text());
        return names;
    }

    /// Waits until the list shows these names, rows being built a turn after a change.
    testing::AssertionResult listShows(const QStringList &names) const
    {
        if (testsupport::waitUntil([&] { return shownNames() == names; }))
            return testing::AssertionSuccess();
        // The names are read again after the timeout, so the message tells what the list shows
        // instead.
        return testing::AssertionFailure() << shownNames().join(u", "_s).toStdString();
    }

    /// The visible widget of that name within the row or card that shows the account's name.
    template <typename T> T *inRowOf(const QString &accountName, const char *childName) const
    {
        for (const char *name : { "accountRowName", "accountCardName" }) {
            for (auto *label : window->findChildren<QLabel *>(QString::fromLatin1(name))) {
                // Hidden labels are passed over, since the view not in use may hold a label with
                // the same name.
                if (!label->isVisible() || label->text() != accountName)
                    continue;
                // The row or card is the first widget up that holds the menu button.
                for (QWidget *up = label->parentWidget(); up; up = up->parentWidget()) {
                    if (!up->findChild<QWidget *>(u"accountRowActions"_s)
                        && !up->findChild<QWidget *>(u"accountCardMenu"_s))
                        continue;
                    return up->findChild<T *>(QString::fromLatin1(childName));
                }
            }
        }
        // Null thus means that no shown row or card has this name. The search above also gives
        // null when the row lacks the wanted child, which callers use to check for badges.
        return nullptr;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Keys go to the widget that has the focus, as a user's would, and to the window if
        // nothing has it.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key, modifiers);
    }

    /// Opens the search with Ctrl+F and unfolds its chips, which a narrow window folds away.
    void openSearch()
    {
        press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shows("accountsSearchPanel"); }));
        auto *panel = find<SearchFilterPanel>("accountsSearchPanel");
        // The toggle button would fold the chips away if they were already shown, so it is clicked
        // only while they are folded.
        if (!panel->filtersShown())
            QTest::mouseClick(panel->toggleButton(), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shows("accountStatusChip_active"); }));
    }

    // Call this before the click that opens the menu, because it acts once a menu is shown. The
    // entry is found by its data and not by its text, so the language does not matter; Return then
    // triggers the active entry.
    static void chooseFromMenu(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    // Like the menu helper, this has to be set up before the dialog appears, and it answers by
    // pressing the confirm button.
    static void confirmNextDialog()
    {
        testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    }

    // Works on the table alone, as it looks for the row's menu button, which cards do not have
    // under this name. The menu choice and the confirmation are both prepared before the click
    // that starts the chain. It does not wait for the deletion itself, so callers wait for the
    // notice.
    void deleteThroughRowMenu(const QString &accountName)
    {
        auto *menu = inRowOf<QAbstractButton>(accountName, "accountRowActions");
        ASSERT_NE(menu, nullptr) << accountName.toStdString();
        chooseFromMenu(u"delete"_s);
        confirmNextDialog();
        QTest::mouseClick(menu, Qt::LeftButton);
    }
};

TEST_F(AccountsList, ACompanyWithoutAccountsOffersTheFirstOneAndNoFloatingButton)
{
    // The list is opened directly here because openList waits for an account, and this company has
    // none.
    open(u"/accounts"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("accountsListEmpty"); }));
    // The empty view has its own button for the first account, so the floating one stays hidden. A
    // search that finds nothing is a different matter: there the floating button remains, as a
    // later test checks.
    EXPECT_FALSE(find<QWidget>("accountsNewAccount")->isVisible());
    auto *action = find<QWidget>("accountsListEmpty")->findChild<QAbstractButton *>();
    ASSERT_NE(action, nullptr);
    QTest::mouseClick(action, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/accounts/create"_s; }))
        << location().toStdString();
}

TEST_F(AccountsList, TheTableShowsTheStoredAccountsWithTheirClientsAndOpensOne)
{
    const QString oak = account(Json { { "name", "Oak Homes" }, { "type", "builder" },
        { "status", "active" }, { "email", "office@oak.io" }, { "city", "Porto" } });
    account(Json { { "name", "Elm Studio" }, { "status", "inactive" } });
    // The client is tied to Oak Homes by the id just returned, which is what the count of 1 below
    // comes from.
    post(u"/clients"_s, Json { { "name", "Ash" }, { "account_id", oak.toStdString() } });
    AccountsListScreen *screen = openList();
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showTable(screen));
    ASSERT_TRUE(listShows({ u"Oak Homes"_s, u"Elm Studio"_s }));
    render(u"accounts-list-table"_s);

    // An inactive account reads as such in the table.
    EXPECT_NE(inRowOf<QWidget>(u"Oak Homes"_s, "accountActiveBadge"), nullptr);
    // The two badges have different names, so finding the right one in the row shows that the
    // status was read correctly.
    EXPECT_NE(inRowOf<QWidget>(u"Elm Studio"_s, "accountInactiveBadge"), nullptr);
    EXPECT_EQ(screen->shownAccounts().first().clientsCount, 1);

    // The choice is prepared first, since the click on the next statement opens the menu.
    chooseFromMenu(u"view"_s);
    QTest::mouseClick(
        inRowOf<QAbstractButton>(u"Oak Homes"_s, "accountRowActions"), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/accounts/detail/"_s + oak; }))
        << location().toStdString();
}

TEST_F(AccountsList, SearchAndChipsFilterOnThisSideAndClosingTheSearchKeepsTheChips)
{
    // The type is created before the account that refers to it by its slug, "kitchen-studio".
    post(u"/account-types"_s, Json { { "name", "Kitchen Studio" } });
    account(Json { { "name", "Oak Homes" }, { "type", "builder" }, { "status", "active" } });
    account(
        Json { { "name", "Elm Studio" }, { "type", "kitchen-studio" }, { "status", "inactive" } });
    AccountsListScreen *screen = openList();
    ASSERT_NE(screen, nullptr);
    // A company-made type shows its slug on the card.
    StatusBadge *badge = nullptr;
    // The badge is assigned inside the condition, so the pointer from the successful try is the
    // one used afterwards.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (badge = inRowOf<StatusBadge>(u"Elm Studio"_s, "accountTypeBadge")); }));
    EXPECT_EQ(badge->text(), u"kitchen-studio"_s);

    ASSERT_NO_FATAL_FAILURE(openSearch());
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("accountTypeChip_kitchen-studio"); }));
    // The chip shows the type's name, while the card above shows its slug.
    EXPECT_EQ(find<ui::Chip>("accountTypeChip_kitchen-studio")->text(), u"Kitchen Studio"_s);
    render(u"accounts-list-search"_s);
    QLineEdit *search = find<SearchFilterPanel>("accountsSearchPanel")->searchBox();
    QTest::keyClicks(search, u"ELM"_s);
    EXPECT_TRUE(listShows(QStringList({ u"Elm Studio"_s })));
    // The letter is added to the text already in the box, which makes it "ELMx", and no account
    // matches that.
    QTest::keyClicks(search, u"x"_s);
    EXPECT_TRUE(shows("accountsNoneFound"));
    EXPECT_TRUE(find<QWidget>("accountsNewAccount")->isVisible());

    QTest::mouseClick(find<QAbstractButton>("accountsSearchToggle"), Qt::LeftButton);
    // Closing the search empties its text, so both accounts return.
    EXPECT_EQ(screen->filter().search, QString());
    EXPECT_TRUE(listShows({ u"Oak Homes"_s, u"Elm Studio"_s }));
    QTest::mouseClick(find<QAbstractButton>("accountsSearchToggle"), Qt::LeftButton);
    // The chips are awaited without another click to unfold them: the panel stays unfolded from
    // its first opening.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("accountStatusChip_active"); }));
    QTest::mouseClick(find<QAbstractButton>("accountStatusChip_active"), Qt::LeftButton);
    EXPECT_TRUE(listShows(QStringList({ u"Oak Homes"_s })));
    QTest::mouseClick(find<QAbstractButton>("accountsSearchToggle"), Qt::LeftButton);
    // In contrast to the text, a chosen chip survives the closing, so the list stays filtered to
    // the active account.
    EXPECT_EQ(screen->filter().status, u"active"_s);
    EXPECT_TRUE(listShows(QStringList({ u"Oak Homes"_s })));
}

TEST_F(AccountsList, AnAccountWithClientsIsRefusedAndComesBackWhileAnotherGoes)
{
    const QString oak = account(Json { { "name", "Oak Homes" } });
    account(Json { { "name", "Elm Studio" }, { "status", "inactive" } });
    // This client is what makes the backend refuse to delete Oak Homes; Elm Studio has none and
    // can go.
    post(u"/clients"_s, Json { { "name", "Ash" }, { "account_id", oak.toStdString() } });
    AccountsListScreen *screen = openList();
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showTable(screen));

    ASSERT_NO_FATAL_FAILURE(deleteThroughRowMenu(u"Oak Homes"_s));
    // The refusal reaches the user in the one failure text, the backend's own words.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice()
            == u"This account still has 1 client(s). Move them to another account before deleting it."_s;
    })) << notice().toStdString();
    // The refused account must be in the list, in its old place, once the notice has appeared.
    EXPECT_TRUE(listShows({ u"Oak Homes"_s, u"Elm Studio"_s }));

    ASSERT_NO_FATAL_FAILURE(deleteThroughRowMenu(u"Elm Studio"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice() == u"Account deleted successfully"_s;
    })) << notice().toStdString();
    EXPECT_TRUE(listShows(QStringList({ u"Oak Homes"_s })));
    // The backend is asked as well, to show that one account was really deleted and the other
    // kept.
    EXPECT_EQ(storedAccounts().size(), 1u);
}

TEST_F(AccountsList, ABulkDeleteCountsWhatTheBackendRefusedAndEndsTheSelection)
{
    const QString oak = account(Json { { "name", "Oak Homes" } });
    account(Json { { "name", "Elm Studio" } });
    account(Json { { "name", "Ash & Co" } });
    // One of the three accounts has a client, so the run is expected to delete two and fail on
    // one.
    post(u"/clients"_s, Json { { "name", "Ash" }, { "account_id", oak.toStdString() } });
    AccountsListScreen *screen = openList();
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showTable(screen));

    QTest::mouseClick(find<SelectAllCheckbox>("accountsSelectAll")->box(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("accountsBulkBar"); }));
    // Selecting all must cover the three accounts, or the counts in the notice below would not add
    // up to 2 and 1.
    EXPECT_EQ(screen->selection().ids.size(), 3);
    render(u"accounts-list-selection"_s);

    // Both answers are prepared before the chip is clicked: first the menu entry, then the
    // confirmation that follows it.
    chooseFromMenu(u"delete"_s);
    confirmNextDialog();
    QWidget *chip = find<QWidget>("accountsBulkMenu")->findChild<ui::Chip *>();
    ASSERT_NE(chip, nullptr);
    QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"2 ✓  •  1 ✕"_s; }))
        << notice().toStdString();
    // The selection ends even though one deletion failed, and the account that was refused is the
    // one left in the list.
    EXPECT_FALSE(screen->selection().selectionMode);
    EXPECT_FALSE(shows("accountsBulkBar"));
    EXPECT_TRUE(listShows({ u"Oak Homes"_s }));
}

TEST_F(AccountsList, CardsSelectByLongPressAndKeepHiddenSelectionsCounted)
{
    account(Json { { "name", "Oak Homes" }, { "status", "active" } });
    account(Json { { "name", "Elm Studio" }, { "status", "inactive" } });
    AccountsListScreen *screen = openList();
    ASSERT_NE(screen, nullptr);
    // The rest of the test works on cards, so it stops here if the screen opened in the table
    // view.
    ASSERT_EQ(screen->mode(), ListViewMode::cards);
    ASSERT_TRUE(listShows({ u"Oak Homes"_s, u"Elm Studio"_s }));
    render(u"accounts-list-cards"_s);

    QWidget *elmCard = inRowOf<QWidget>(u"Elm Studio"_s, "accountCardMenu")->parentWidget();
    // The button is pressed and not released, and the wait that follows provides the time that
    // makes it a long press.
    QTest::mousePress(elmCard, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->selection().selectionMode; }));
    // The release is sent to the screen and not to the card, whose widget need not outlive the
    // change to selection mode.
    QTest::mouseRelease(find<QWidget>("accountsListScreen"), Qt::LeftButton);
    // Elm Studio is the second shown account, so the card that was pressed is also the first one
    // selected.
    EXPECT_EQ(screen->selection().ids, QStringList({ screen->shownAccounts().at(1).id }));
    EXPECT_FALSE(find<QWidget>("accountsNewAccount")->isVisible());

    // "Select all" with everything shown already selected empties the selection.
    QTest::mouseClick(find<QAbstractButton>("accountsSelectAllAction"), Qt::LeftButton);
    // One account was selected already, so the first click completes the selection to 2 and the
    // second, with all shown accounts selected, empties it.
    EXPECT_EQ(screen->selection().ids.size(), 2);
    QTest::mouseClick(find<QAbstractButton>("accountsSelectAllAction"), Qt::LeftButton);
    EXPECT_TRUE(screen->selection().ids.isEmpty());
    // Emptying the selection does not leave the selection mode; just the bar with the bulk actions
    // disappears.
    EXPECT_TRUE(screen->selection().selectionMode);
    EXPECT_FALSE(shows("accountsBulkBar"));

    // A selection hidden by a filter is still counted.
    QTest::mouseClick(find<QAbstractButton>("accountsSelectAllAction"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(openSearch());
    QTest::mouseClick(find<QAbstractButton>("accountStatusChip_active"), Qt::LeftButton);
    EXPECT_TRUE(listShows(QStringList({ u"Oak Homes"_s })));
    // Both accounts were selected before the chip hid Elm Studio, so the count must stay at 2
    // while one card is shown.
    EXPECT_EQ(screen->selection().ids.size(), 2);

    // Unticking the last shown card leaves the hidden one selected.
    QTest::mouseClick(inRowOf<ui::Checkbox>(u"Oak Homes"_s, "accountCardCheck"), Qt::LeftButton);
    EXPECT_EQ(screen->selection().ids.size(), 1);
    // Closing the selection ends the mode and also drops the account that the filter hides.
    QTest::mouseClick(find<QAbstractButton>("accountsCloseSelection"), Qt::LeftButton);
    EXPECT_FALSE(screen->selection().selectionMode);
    EXPECT_TRUE(screen->selection().ids.isEmpty());
}

TEST_F(AccountsList, TheTableAndTheCardsReadInEachLanguage)
{
    account(Json { { "name", "Oak Homes" }, { "type", "builder" }, { "status", "active" },
        { "email", "office@oak.io" }, { "phone", "5125550100" }, { "city", "Porto" } });
    account(Json { { "name", "Elm Studio" }, { "type", "kitchen-studio" } });
    // Each language gets its own window, and both views are rendered in it, which gives six
    // pictures in all.
    for (const char *language : { "en", "pt_BR", "es" }) {
        SCOPED_TRACE(language);
        // The window left from the sign-in or from the previous language is removed before a new
        // one is opened, so lookups by name meet the new widgets.
        delete window;
        open(u"/accounts"_s, QLocale(QString::fromLatin1(language)), QSize(1280, 720));
        AccountsListScreen *screen = nullptr;
        // Both accounts are awaited here, as a list with just one would make the pictures
        // incomplete.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            screen = window->findChild<AccountsListScreen *>();
            return screen && screen->shownAccounts().size() == 2;
        }));
        // Animations have to end before a picture is taken, or it would catch the widgets halfway.
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        // The view the screen starts in is not assumed. It is read here, and the other view
        // follows after the click.
        const QString mode = screen->mode() == ListViewMode::table ? u"table"_s : u"cards"_s;
        render(u"accounts-list-"_s + mode + u"-"_s + QString::fromLatin1(language));
        QTest::mouseClick(find<QAbstractButton>("accountsViewMode"), Qt::LeftButton);
        // The wait ends once the view is the opposite of the first: if `mode` was "cards", the
        // screen must now show the table, and the other way round.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (screen->mode() == ListViewMode::table) == (mode == u"cards"_s); }));
        ASSERT_TRUE(listShows({ u"Oak Homes"_s, u"Elm Studio"_s }));
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        // `mode` still names the first view, so the opposite name is used: after
        // "accounts-list-cards-en" comes "accounts-list-table-en".
        render(u"accounts-list-"_s + (mode == u"cards"_s ? u"table"_s : u"cards"_s) + u"-"_s
            + QString::fromLatin1(language));
    }
}

} // namespace accountslisttest
