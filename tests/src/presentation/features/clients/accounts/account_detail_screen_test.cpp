#include "core/network/api_client.h"
#include "core/services/timezone_service.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/client_avatar_button.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/media/entity_avatar_picker_sheet.h"
#include "presentation/common/settings/detail_layout_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/detail_page_grid.h"
#include "presentation/common/widgets/rows/info_rows_grid.h"
#include "presentation/features/clients/accounts/account_detail_screen.h"
#include "presentation/features/clients/accounts/account_detail_texts.h"
#include "presentation/features/clients/accounts/account_project_owner_dialog.h"
#include "presentation/features/clients/accounts/account_projects_section.h"
#include "presentation/features/clients/client_page/client_contact_form_dialog.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "core/providers/platform_providers.h"
#include "http/response.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "support/when_shown.h"
#include "ui/list_tile.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QUrlQuery>

#include <optional>

using namespace Qt::StringLiterals;

namespace accountdetailtest {

using authtest::Json;

// A percentage and the text it should read as; name labels the case in the test's name.
struct DiscountCase {
    const char *name;
    double percentage;
    QString text;
};

class AccountDiscountText : public testing::TestWithParam<DiscountCase> { };

TEST_P(AccountDiscountText, WholeWithoutDecimalsElseOne)
{
    EXPECT_EQ(accountDiscountText(GetParam().percentage), GetParam().text);
}

// A whole number drops its decimals and others keep one, so 12.34 reads 12.3%.
INSTANTIATE_TEST_SUITE_P(Accounts, AccountDiscountText,
    testing::Values(DiscountCase { "whole", 5, u"5%"_s }, DiscountCase { "half", 7.5, u"7.5%"_s },
        DiscountCase { "twoDecimals", 12.34, u"12.3%"_s },
        DiscountCase { "hundred", 100, u"100%"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// A stored date as the backend sends it, the reader's language and zone, and the day that should
// be shown.
struct AccountDateCase {
    const char *name;
    const char *stored;
    const char *language;
    const char *zone;
    QString shown;
};

class AccountDate : public testing::TestWithParam<AccountDateCase> { };

// The 3rd of January is 01/03 to an American reader and 03/01 to a Brazilian one; a moment is
// the day it was in the user's zone, summer time counted.
TEST_P(AccountDate, TheUsersDayInTheLanguagesOrder)
{
    const AccountDateCase &c = GetParam();
    // The zones have to be loaded before accountDateText() can look one up by its name.
    testsupport::awaitTask(TimezoneService::initialize());
    const DateTime stored = *DateTime::parse(QString::fromLatin1(c.stored));
    EXPECT_EQ(accountDateText(stored, AppLocalizations(QString::fromLatin1(c.language)),
                  QString::fromLatin1(c.zone)),
        c.shown);
}

// In the Chicago case 03:30 UTC on 1 July is 22:30 on 30 June, five hours behind in summer, so the
// day shown is the one before. A stored day without a time stays 3 January for a reader in Tokyo.
INSTANTIATE_TEST_SUITE_P(Accounts, AccountDate,
    testing::Values(
        AccountDateCase { "english", "2027-01-03T15:00:00Z", "en", "UTC", u"01/03/2027"_s },
        AccountDateCase { "portuguese", "2027-01-03T15:00:00Z", "pt", "UTC", u"03/01/2027"_s },
        AccountDateCase { "eveningInChicagoSummer", "2027-07-01T03:30:00Z", "en", "America/Chicago",
            u"06/30/2027"_s },
        AccountDateCase { "dayWithoutZone", "2027-01-03", "en", "Asia/Tokyo", u"01/03/2027"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// A website as typed and the address it should open; opened is empty when nothing may be opened.
struct WebsiteCase {
    const char *name;
    QString website;
    std::optional<QString> opened;
};

class AccountWebsite : public testing::TestWithParam<WebsiteCase> { };

TEST_P(AccountWebsite, OpensOnlyTheWeb)
{
    const std::optional<QUrl> url = accountWebsiteUrl(GetParam().website);
    // The address is turned into an optional text, so that a refused website and a wrong address
    // both fail the same comparison and print readably.
    EXPECT_EQ(url ? std::optional(url->toString()) : std::nullopt, GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Accounts, AccountWebsite,
    testing::Values(WebsiteCase { "bareName", u" oak.io "_s, u"https://oak.io"_s },
        WebsiteCase { "http", u"http://oak.io/about"_s, u"http://oak.io/about"_s },
        WebsiteCase { "httpsCapitals", u"HTTPS://oak.io"_s, u"https://oak.io"_s },
        WebsiteCase { "script", u"javascript:alert(1)"_s, std::nullopt },
        WebsiteCase { "localFile", u"file:///etc/passwd"_s, std::nullopt },
        WebsiteCase { "mail", u"mailto:office@oak.io"_s, std::nullopt },
        WebsiteCase { "otherScheme", u"ftp://oak.io"_s, std::nullopt },
        WebsiteCase { "empty", u"  "_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

/// The account's page against the backend stand-in, signed in as the owner of a company.
class AccountPage : public authtest::AuthScreenTest {
protected:
    // The launcher has to be registered and the registry put in the container before sign-in, so
    // that what is built from then on meets the recording launcher. The registry gets the launcher
    // by address, so both are members and live as long as the test.
    void SetUp() override
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // Creates a record and returns its id as plain text. The id is dumped as JSON and stripped of
    // its quotes, so a number 7 and a string "7" both come out as 7.
    QString post(const QString &path, const Json &body)
    {
        const Json data
            = testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
                  .data["data"];
        return QString::fromStdString(data["id"].dump()).remove(u'"');
    }

    // Reads the stored record past the page, which tells what was saved from what is merely shown.
    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // Collects the texts of visible labels with this object name; hidden ones are left out, so a
    // comparison with a list also checks that there are no extra ones in sight.
    QStringList visibleTexts(const char *name) const
    {
        QStringList texts;
        for (auto *label : window->findChildren<QLabel *>(QString::fromLatin1(name)))
            if (label->isVisible())
                texts.append(label->text());
        return texts;
    }

    /// The notes as the notes card shows them, before their markup is drawn.
    QString shownNotes() const
    {
        for (auto *notes : window->findChildren<NoteText *>(u"accountDetailNotes"_s))
            if (notes->isVisible())
                return notes->note();
        // An empty text stands for no visible notes yet, which lets callers poll this inside a
        // wait.
        return {};
    }

    plugins::Registry registry;
    QList<QUrl> opened;
    // Records each address instead of opening a browser, and reports success so that the page
    // takes the launch as done.
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };

    // Arranges for the next popup menu to have the action with this data value chosen by keyboard.
    // Call it before the click that opens the menu; the value is captured by copy because the
    // handler runs after this function has returned.
    static void chooseFromMenu(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }
};

TEST_F(AccountPage, ShowsTheAccountWithItsClientsAndAddsAContact)
{
    const QString oak = post(u"/accounts"_s,
        Json { { "name", "Oak Homes" }, { "email", "office@oak.io" }, { "city", "Porto" },
            { "discount_percentage", 7.5 }, { "payment_terms", "NET 30" } });
    const QString ash
        = post(u"/clients"_s, Json { { "name", "Ash" }, { "account_id", oak.toStdString() } });
    // The client is deactivated on purpose of the check below: it must still be listed among the
    // account's clients.
    post(u"/clients/"_s + ash + u"/deactivate"_s, Json { { "reason", "Moved away" } });
    open(u"/accounts/detail/"_s + oak);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return visibleTexts("accountDetailName") == QStringList { u"Oak Homes"_s }; }));
    // The account, its clients and its contacts arrive separately, so each is waited for on its
    // own.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return visibleTexts("accountClientName") == QStringList { u"Ash"_s }; }));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !visibleTexts("accountNoContacts").isEmpty(); }));
    EXPECT_NE(find<QWidget>("accountFiles"), nullptr);
    render(u"account-page"_s);

    // Set at the end of the handler, so the test can tell that the dialog was really filled in and
    // not just that the button was clicked.
    bool typed = false;
    testsupport::whenShown<ClientContactFormDialog>([&typed](ClientContactFormDialog *dialog) {
        QLineEdit *first = dialog->findChild<ui::TextField *>(u"contactFirstName"_s)->lineEdit();
        QTest::keyClicks(first, u"Bea"_s);
        QTest::keyClicks(
            dialog->findChild<ui::TextField *>(u"contactJobTitle"_s)->lineEdit(), u"Buyer"_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"recordDialogSave"_s), Qt::LeftButton);
        typed = true;
    });
    QTest::mouseClick(find<QAbstractButton>("accountAddContact"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return typed; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return visibleTexts("accountContactName") == QStringList { u"Bea"_s }; }));
    EXPECT_EQ(visibleTexts("accountContactTitle"), QStringList { u"Buyer"_s });
    // The stored contact is compared as well: quotes are received although the test never set
    // that, and an email left blank is not sent back as an empty text.
    const Json contacts = get(u"/accounts/"_s + oak + u"/contacts"_s)["contacts"];
    ASSERT_EQ(contacts.size(), 1u) << contacts.dump();
    EXPECT_EQ(contacts[0]["first_name"], "Bea");
    EXPECT_EQ(contacts[0]["receive_quotes"], true);
    EXPECT_FALSE(contacts[0].contains("email"));
}

TEST_F(AccountPage, TheTaxRateReadsByNameAndTheNotesAloneAreEdited)
{
    const QString company = container.read(authProvider).user->company->id;
    // The account refers to this rate by id alone, so the page has to look up its name to show it.
    const QString state = post(u"/companies/"_s + company + u"/tax-rates"_s,
        Json { { "name", "State" }, { "tax_percentage", 7 }, { "is_active", true } });
    const QString oak = post(u"/accounts"_s,
        Json { { "name", "Oak Homes" }, { "notes", "Old note" }, { "credit_limit_enabled", true },
            { "credit_limit", 500 }, { "default_tax_rate_id", state.toStdString() } });
    open(u"/accounts/detail/"_s + oak);
    // Looks for a visible label with exactly this text, whatever its object name.
    const auto shows = [&](const QString &text) {
        for (auto *label : window->findChildren<QLabel *>())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows(u"State (7.0%)"_s); }));
    // An account without clients says so, not that no account was found.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return shows(u"No clients linked to this account yet"_s); }));

    // Registered before the click on the edit button, since the dialog appears as a result of it.
    testsupport::whenShown<QDialog>([](QDialog *dialog) {
        ASSERT_NE(dialog->findChild<QPlainTextEdit *>(), nullptr);
        // The spaces around the note test trimming: the stored note is expected without them but
        // with its asterisks intact.
        dialog->findChild<QPlainTextEdit *>()->setPlainText(u"  Gate code **1234** "_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"accountNotesSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QAbstractButton>("accountDetailEditNotes"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Notes updated"_s; }))
        << notice().toStdString();
    // Saving the notes must leave the other fields alone, so the credit limit and the tax rate are
    // read back too.
    const Json stored = get(u"/accounts/"_s + oak);
    EXPECT_EQ(stored["notes"], "Gate code **1234**");
    EXPECT_EQ(stored["credit_limit"], 500);
    EXPECT_EQ(stored["credit_limit_enabled"], true);
    // Stripped of quotes in the same way as post() does, or a string id would not compare equal.
    EXPECT_EQ(QString::fromStdString(stored["default_tax_rate_id"].dump()).remove(u'"'), state);
    // The notes fetched again, their markup drawn rather than shown.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        // note() is the stored text with its markup and text() is what is drawn, so the asterisks
        // must be in the first and gone from the second.
        auto *notes = window->findChild<NoteText *>(u"accountDetailNotes"_s);
        return notes && notes->isVisible() && notes->note() == u"Gate code **1234**"_s
            && !notes->text().contains(u"**"_s);
    }));
}

// A page width with the layout expected at it; infoColumns is the number of columns inside the
// additional information card.
struct PageWidthCase {
    int width;
    // Whether the user has chosen the rows layout, which turns the wide page into one centred
    // column.
    bool rows;
    /// 0: the narrow list.
    int columns;
    int infoColumns;
};

// Walks one open page through widths on both sides of each step: a list below 900, two columns
// from 900, three from 1220 and four from 1616. With rows chosen, wide pages have one column,
// while a page of 899 is still the narrow list.
TEST_F(AccountPage, TheCardsTakeTheLayoutThatTheWidthAndTheRowsChoiceAskFor)
{
    const QString oak = post(u"/accounts"_s,
        Json { { "name", "Oak Homes" }, { "email", "office@oak.io" }, { "city", "Porto" },
            { "notes", "Gate code" }, { "payment_terms", "NET 30" } });
    open(u"/accounts/detail/"_s + oak, QLocale(QLocale::English), QSize(1400, 1600));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownNotes() == u"Gate code"_s; }));
    auto *page = find<QWidget>("accountDetailScreen");
    auto *grid = find<DetailCardsMasonry>("accountCardsGrid");
    // Climbs from a widget inside a card to the card itself, which is the ancestor placed directly
    // in the grid. Positions can then be compared between cards rather than between their
    // contents.
    const auto cardOf = [this](const char *name) {
        QWidget *card = window->findChild<QWidget *>(QString::fromLatin1(name));
        while (card && card->parentWidget()
            && !qobject_cast<DetailCardsMasonry *>(card->parentWidget()))
            card = card->parentWidget();
        return card;
    };
    // The page's own width counts, the shell beside it aside.
    const auto widen = [&](int width) {
        // The shell may fold its sidebar at another width, sliding it to its new width: let it
        // stand there, measure again and retry.
        for (int tries = 0; tries < 3 && page->width() != width; ++tries) {
            // Adds what the window takes beside the page to the wanted width. If the window is
            // 1400 and the page 1160, a page of 900 needs a window of 900 + 1400 - 1160 = 1140.
            window->resize(width + window->width() - page->width(), 1600);
            testsupport::settleWindow(*window);
        }
        return page->width() == width;
    };
    // The cases with rows come last because that choice is stored in the user's settings and is
    // not taken back between passes.
    const QList<PageWidthCase> cases {
        { 899, false, 0, 2 },
        { 900, false, 2, 1 },
        { 1219, false, 2, 1 },
        { 1220, false, 3, 1 },
        { 1228, false, 3, 1 },
        { 1615, false, 3, 1 },
        { 1616, false, 4, 1 },
        { 2400, false, 4, 1 },
        { 620, false, 0, 1 },
        { 1616, true, 1, 2 },
        { 2400, true, 1, 2 },
        { 899, true, 0, 2 },
    };
    for (const PageWidthCase &shown : cases) {
        SCOPED_TRACE(testing::Message() << shown.width << (shown.rows ? " rows" : " columns"));
        // Stored once, at the first case that asks for rows; later passes find the choice already
        // made.
        if (shown.rows && !container.read(detailRowsLayoutProvider(DetailScreen::account))) {
            // The settings have to be loaded before the update is asked for.
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return container.read(userSettingsProvider).hasValue(); }));
            ASSERT_NO_THROW(testsupport::awaitTask(
                container.notifier(userSettingsProvider)->updateDetailLayout(u"rows"_s)));
        }
        ASSERT_TRUE(widen(shown.width)) << page->width();
        // Looked up in each pass rather than kept from the one before, as a change of layout may
        // replace the card.
        auto *info = find<InfoRowsGrid>("accountAdditionalInfo");
        const bool settled = testsupport::waitUntil([&] {
            testsupport::settleLayouts();
            // The table writes the narrow list as 0 to tell it from the rows layout, but the grid
            // reports one column for both, hence the max with 1.
            return grid->columns() == std::max(shown.columns, 1)
                && info->columns() == shown.infoColumns;
        });
        EXPECT_TRUE(settled) << grid->columns() << " columns, info " << info->columns();
        // The narrow list stands closer to the edge than the wide layouts do.
        const int margin = shown.columns == 0 ? 16 : 24;
        QWidget *notes = cardOf("accountDetailNotes");
        QWidget *additional = cardOf("accountAdditionalInfo");
        // Both cards are measured in the grid's coordinates, so their heights on the page compare
        // even though their contents are nested differently.
        const int notesAt = notes->mapTo(grid, QPoint()).y();
        const int additionalAt = additional->mapTo(grid, QPoint()).y();
        if (shown.columns == 0) {
            // One list: the notes come before the further terms.
            EXPECT_LT(notesAt, additionalAt);
        } else if (shown.rows) {
            // One column in the grid's order, at most 1,040 wide, in the middle.
            EXPECT_LT(additionalAt, notesAt);
            EXPECT_LE(grid->width(), 1040);
            const int left = grid->x();
            const int right = grid->parentWidget()->width() - grid->x() - grid->width();
            // One pixel of difference is allowed for an odd remainder: 261 spare pixels split into
            // 130 and 131.
            EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
            // A centred column has no fixed left margin, so the check after this branch does not
            // apply to it.
            continue;
        }
        EXPECT_EQ(grid->x(), margin);
    }
}

TEST_F(AccountPage, ThePictureRemovedFromThePageIsStoredAndTheRestKept)
{
    const QString picture = server.url(u"/pictures/oak.png"_s).toString();
    const QString oak = post(u"/accounts"_s,
        Json { { "name", "Oak Homes" }, { "avatar_url", picture.toStdString() },
            { "notes", "Gate code" }, { "discount_percentage", 7.5 }, { "fax", "5125550100" } });
    open(u"/accounts/detail/"_s + oak);
    // Finds the visible avatar button again at each call, because the page can replace it when the
    // account is fetched anew. It gives null in between, which callers check first.
    const auto avatar = [this]() -> ClientAvatarButton * {
        for (auto *button : window->findChildren<ClientAvatarButton *>(u"accountDetailAvatar"_s))
            if (button->isVisible())
                return button;
        return nullptr;
    };
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return avatar() && avatar()->avatarUrl() == picture; }));
    QTest::mouseClick(avatar(), Qt::LeftButton);
    EntityAvatarPickerSheet *sheet = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The sheet may belong to a top-level widget other than the page's window, so all of them
        // are searched. Once a sheet is found, the wait goes on until its remove button is in
        // sight.
        for (QWidget *top : QApplication::topLevelWidgets())
            if ((sheet = top->findChild<EntityAvatarPickerSheet *>()))
                return sheet->removeButton() && sheet->removeButton()->isVisible();
        return false;
    }));
    QTest::mouseClick(sheet->removeButton(), Qt::LeftButton);
    // Fetched again, the header shows the initials.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return avatar() && avatar()->avatarUrl().isEmpty(); }));
    const Json stored = get(u"/accounts/"_s + oak);
    // A removed picture may be stored as null or be missing from the answer; both count as
    // removed.
    EXPECT_TRUE(!stored.contains("avatar_url") || stored["avatar_url"].is_null()) << stored.dump();
    // These fields were not touched on the page and must survive the update that clears the
    // picture.
    EXPECT_EQ(stored["notes"], "Gate code");
    EXPECT_EQ(stored["discount_percentage"], 7.5);
    EXPECT_EQ(stored["fax"], "5125550100");
    // Removing the picture succeeds silently, so a notice here would point to a failure.
    EXPECT_EQ(notice(), QString());
}

// Draws the filled page six times, in three languages at two sizes, for the pictures. What it
// asserts is that the client shows and that the animations come to an end.
TEST_F(AccountPage, ThePageReadsInEachLanguageWideAndNarrow)
{
    const QString oak = post(u"/accounts"_s,
        Json { { "name", "Oak Homes" }, { "type", "builder" }, { "status", "active" },
            { "email", "office@oak.io" }, { "phone", "5125550100" }, { "website", "oak.io" },
            { "tax_id", "12-345" }, { "address", "9 Pine Rd" }, { "city", "Porto" },
            { "state", "PT" }, { "notes", "Gate code **1234**" }, { "discount_percentage", 5 },
            { "payment_terms", "NET 30" }, { "tax_exempt", true } });
    post(u"/clients"_s, Json { { "name", "Ash" }, { "account_id", oak.toStdString() } });
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const QSize size : { QSize(1400, 1200), QSize(520, 1800) }) {
            SCOPED_TRACE(testing::Message() << language << " " << size.width());
            // The page of the pass before is removed, so that the lookups below cannot be
            // satisfied by its widgets.
            delete window;
            open(u"/accounts/detail/"_s + oak, QLocale(QString::fromLatin1(language)), size);
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return visibleTexts("accountClientName") == QStringList { u"Ash"_s }; }));
            // A picture taken halfway through an animation would differ from run to run.
            ASSERT_TRUE(testsupport::finishAnimations(*window));
            render(u"account-page-"_s + QString::fromLatin1(language)
                + (size.width() > 900 ? u"-wide"_s : u"-narrow"_s));
        }
    }
}

TEST(AccountProjectOwner, TheAccountItselfUnlessAClientIsPicked)
{
    Client ash;
    ash.id = u"7"_s;
    // Turns the outcome into one short text, so that no choice, a client and the account itself
    // are told apart by a plain comparison.
    const auto owner = [](const std::optional<AccountProjectOwner> &chosen) {
        return !chosen         ? u"none"_s
            : chosen->clientId ? u"client "_s + *chosen->clientId
                               : u"account "_s + chosen->accountId.value_or(QString());
    };
    // Without clients there is nothing to choose, so the account is the owner even when no pick
    // was made.
    EXPECT_EQ(owner(accountProjectOwnerOf(u"3"_s, {}, std::nullopt)), u"account 3"_s);
    // With a client to choose from, no pick means that the user cancelled, and no owner comes out.
    EXPECT_EQ(owner(accountProjectOwnerOf(u"3"_s, { ash }, std::nullopt)), u"none"_s);
    // The account's own entry is marked by the account: prefix, while a bare id such as 7 below is
    // a client's.
    EXPECT_EQ(owner(accountProjectOwnerOf(u"3"_s, { ash }, u"account:3"_s)), u"account 3"_s);
    EXPECT_EQ(owner(accountProjectOwnerOf(u"3"_s, { ash }, u"7"_s)), u"client 7"_s);
}

TEST_F(AccountPage, ListsItsProjectsAndStartsOneForAPickedClient)
{
    const QString oak = post(u"/accounts"_s, Json { { "name", "Oak Homes" } });
    const QString ash = post(u"/clients"_s,
        Json { { "name", "Ash" }, { "email", "ash@oak.io" }, { "account_id", oak.toStdString() } });
    const QString kitchen = post(u"/projects"_s,
        Json { { "title", "Kitchen" }, { "client_id", ash.toStdString() },
            { "account_id", oak.toStdString() }, { "code", "P-7" }, { "stage_label", "Design" } });
    open(u"/accounts/detail/"_s + oak);
    QWidget *row = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The row carries the project's id in its object name, so the wait is for this very
        // project.
        row = window->findChild<QWidget *>(u"accountProject_"_s + kitchen);
        return row && row->isVisible();
    }));
    EXPECT_NE(row->findChild<ProjectCodeBadge *>(), nullptr);
    const auto rowText = [row](const QString &name) {
        auto *label = row->findChild<QLabel *>(name);
        return label ? label->text() : QString();
    };
    EXPECT_EQ(rowText(u"accountProjectTitle"_s), u"Kitchen"_s);
    EXPECT_EQ(rowText(u"accountProjectClient"_s), u"Ash"_s);
    EXPECT_EQ(rowText(u"accountProjectStage"_s), u"Design"_s);
    // Goes up through all ancestors rather than stopping at the first scroll area, so the row is
    // brought into view even when scroll areas are nested.
    for (QWidget *up = row->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up))
            scroll->ensureWidgetVisible(row);
    }
    render(u"account-page-projects"_s);

    // Cancelled, nothing starts; then the client is picked.
    bool cancelled = false;
    testsupport::whenShown<AccountProjectOwnerDialog>(
        [&cancelled](AccountProjectOwnerDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"accountProjectOwnerCancel"_s),
                Qt::LeftButton);
            cancelled = true;
        });
    QTest::mouseClick(find<QAbstractButton>("accountAddProject"), Qt::LeftButton);
    // The first dialog must be gone before the next handler is registered, or that handler might
    // meet the dialog being closed.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return cancelled && !window->findChild<AccountProjectOwnerDialog *>(); }));
    // Taken after the cancel and checked further down, to show that cancelling did not lead to the
    // create page.
    const QString before = location();
    QStringList subtitles;
    QList<bool> pictured;
    // The ids are copied into the handler, while the two lists are filled by reference and are
    // read after the wait below has seen the new location.
    testsupport::whenShown<AccountProjectOwnerDialog>(
        [ash, oak, &subtitles, &pictured](AccountProjectOwnerDialog *dialog) {
            // The account's tile is read first and the client's second; the expected lists below
            // follow this order.
            for (const QString &row :
                { u"accountProjectOwner_account:"_s + oak, u"accountProjectOwner_"_s + ash }) {
                auto *tile = dialog->findChild<ui::ListTile *>(row);
                subtitles.append(tile->subtitle());
                pictured.append(tile->findChild<UserAvatar *>() != nullptr);
            }
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"accountProjectOwner_"_s + ash),
                Qt::LeftButton);
        });
    QTest::mouseClick(find<QAbstractButton>("accountAddProject"), Qt::LeftButton);
    // The page changes after the dialog closes, so the location is waited for, and printed if it
    // does not come.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return location().startsWith(u"/projects/create"_s);
    })) << location().toStdString();
    // The picked client must reach the create page through the query of its address.
    EXPECT_TRUE(location().contains(u"clientId="_s + ash)) << location().toStdString();
    EXPECT_FALSE(before.startsWith(u"/projects/create"_s));
    EXPECT_EQ(subtitles, (QStringList { u"The account itself — no contact"_s, u"ash@oak.io"_s }));
    // The account by its icon, the client by its picture or initials.
    EXPECT_EQ(pictured, (QList<bool> { false, true }));
}

TEST_F(AccountPage, APlacedAccountShowsItsMapAndOpensDirectionsAndAnUnplacedOneNeither)
{
    const QString placed = post(u"/accounts"_s,
        Json { { "name", "Oak Homes" }, { "city", "Porto" }, { "latitude", 41.15 },
            { "longitude", -8.61 } });
    // The first visible widget with this name, or null; hidden ones do not count, which the checks
    // for the unplaced account rely on.
    const auto shown = [this](const QString &name) -> QWidget * {
        for (auto *widget : window->findChildren<QWidget *>(name))
            if (widget->isVisible())
                return widget;
        return nullptr;
    };
    open(u"/accounts/detail/"_s + placed);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown(u"accountDirections"_s) != nullptr; }));
    EXPECT_NE(qobject_cast<UniversalMap *>(shown(u"accountMap"_s)), nullptr);
    // Laid out on a later turn; the page's buttons also wait for its session to start. The page
    // draws its cards anew on each update, so the button is looked up again at each step.
    const auto ready = [&] {
        // A button without height has not been laid out and a click on it could miss, so it counts
        // as ready once it is visible, enabled and has a height.
        QWidget *button = shown(u"accountDirections"_s);
        return button && button->isEnabled() && button->height() > 0 ? button : nullptr;
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready() != nullptr; }));
    for (QWidget *up = ready()->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up))
            scroll->ensureWidgetVisible(ready());
    }
    // Scrolling can lead to another update, so the button is waited for again before it is
    // clicked.
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready() != nullptr; }));
    QTest::mouseClick(ready(), Qt::LeftButton);
    // Exactly one address may be opened by one click.
    ASSERT_TRUE(testsupport::waitUntil([&] { return opened.size() == 1; }));
    const QUrlQuery query(opened[0]);
    EXPECT_EQ(opened[0].host(), u"www.google.com"_s);
    EXPECT_EQ(query.queryItemValue(u"api"_s), u"1"_s);
    // Fully decoded, because the comma between latitude and longitude may be percent-encoded in
    // the address.
    EXPECT_EQ(query.queryItemValue(u"destination"_s, QUrl::FullyDecoded), u"41.15,-8.61"_s);
    render(u"account-page-place"_s);

    const QString unplaced
        = post(u"/accounts"_s, Json { { "name", "Elm Homes" }, { "city", "Braga" } });
    open(u"/accounts/detail/"_s + unplaced);
    // The new account's name has to show first; before that, a missing map could simply mean that
    // the page is still loading.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return visibleTexts("accountDetailName") == QStringList { u"Elm Homes"_s }; }));
    EXPECT_EQ(shown(u"accountDirections"_s), nullptr);
    EXPECT_EQ(shown(u"accountMap"_s), nullptr);
}

TEST_F(AccountPage, AnUpdateDrawsAnewOnlyTheCardsWhoseValuesChanged)
{
    const QString oak = post(u"/accounts"_s,
        Json { { "name", "Oak Homes" }, { "city", "Porto" }, { "latitude", 41.15 },
            { "longitude", -8.61 }, { "notes", "Old note" } });
    open(u"/accounts/detail/"_s + oak);
    const auto shown = [this](const char *name) -> QWidget * {
        for (auto *widget : window->findChildren<QWidget *>(QString::fromLatin1(name)))
            if (widget->isVisible())
                return widget;
        return nullptr;
    };
    // All parts have to be in place before they are remembered, otherwise a card that arrives late
    // would look like one drawn anew.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return shown("accountMap") && shown("accountDirections") && shownNotes() == u"Old note"_s;
    }));
    // QPointer turns null when its widget is deleted, so a card that was replaced is noticed
    // without touching freed memory.
    struct Kept {
        const char *name;
        QPointer<QWidget> widget;
    };
    QList<Kept> kept;
    // None of these shows the notes, which are the one value changed below, so each should outlive
    // the update.
    for (const char *name : { "accountMap", "accountDirections", "accountDetailName",
             "accountProjects", "accountLinkedClients", "accountFiles" })
        kept.append({ name, shown(name) });

    // Changed through the API and not on the page, which therefore knows nothing of it until its
    // provider is invalidated.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->patch(u"/accounts/"_s + oak, Json { { "notes", "New note" } }));
    container.invalidate(accountDetailProvider(oak));
    // The new note proves that the update has reached the page; checking the cards earlier would
    // prove nothing.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownNotes() == u"New note"_s; }));
    for (const Kept &widget : kept) {
        SCOPED_TRACE(widget.name);
        EXPECT_FALSE(widget.widget.isNull());
        // The remembered widget must still be the one in sight, not just be alive but hidden
        // behind a replacement.
        EXPECT_EQ(shown(widget.name), widget.widget.data());
    }
}

TEST_F(AccountPage, DeletingAnAccountWithClientsIsRefusedAndThePageStays)
{
    const QString oak = post(u"/accounts"_s, Json { { "name", "Oak Homes" } });
    // This client is what makes the backend refuse the deletion.
    post(u"/clients"_s, Json { { "name", "Ash" }, { "account_id", oak.toStdString() } });
    open(u"/accounts/detail/"_s + oak);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !visibleTexts("accountDetailName").isEmpty(); }));

    // Both handlers are registered before the menu is opened: the first picks the delete entry,
    // the second confirms the dialog which that entry brings up.
    chooseFromMenu(u"delete"_s);
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QAbstractButton>("accountDetailMenu"), Qt::LeftButton);
    // The refusal reaches the user in the one failure text, the backend's own words.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice()
            == u"This account still has 1 client(s). Move them to another account before deleting it."_s;
    })) << notice().toStdString();
    // Neither the page nor the record may be gone: the location is unchanged and the account can
    // still be read.
    EXPECT_EQ(location(), u"/accounts/detail/"_s + oak);
    EXPECT_EQ(get(u"/accounts/"_s + oak)["name"], "Oak Homes");
}

} // namespace accountdetailtest
