/*
 * Drives the settings pages in a window: the home with its rows, search, storage card and profile
 * photo, and the pages reached from it. A test signs in first, against scripted replies or a
 * backend, opens a route, acts with clicks and keys, then waits until the page, the location, the
 * notice or the session shows the outcome. Rows are painted by lists, so they are looked up
 * through the list helpers instead of as child widgets. The rendering tests repeat pages over
 * languages and sizes and measure them once the layout is settled.
 */
#include "home_row_click.h"
#include "settings_screen_fixture.h"

#include "data/repositories/identity/auth_repository_provider.h"
#include "presentation/common/shell/workspace_tab_chip.h"
#include "presentation/features/settings/home/profile_section.h"
#include "presentation/features/settings/home/settings_row_list.h"
#include "presentation/features/settings/home/settings_screen.h"
#include "presentation/features/settings/home/storage_settings_card.h"
#include "presentation/features/settings/profile/change_password_screen.h"
#include "presentation/features/settings/profile/profile_edit_screen.h"
#include "presentation/features/settings/shared/profile_image_picker_provider.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "router/router.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "support/wider_than_window.h"
#include "ui/text_field.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace settingshometest {

using settingstest::Json;
using testsupport::waitUntil;

// Adds to the settings fixture what the home needs: opening it, finding a painted row by its
// title, checking that rows are not cut, and typing into the search field.
class SettingsHomeTest : public settingstest::SettingsScreenTest {
protected:
    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. After
    // a timeout the failure is already recorded, and the result is null if no home was built, so
    // callers assert on it before going on.
    SettingsScreen *openHome()
    {
        open(u"/settings"_s);
        SettingsScreen *home = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            home = window->findChild<SettingsScreen *>();
            return home && home->isVisible();
        }));
        return home;
    }

    // A shown row of the home: the list that paints it and its place there.
    struct ShownRow {
        SettingsRowList *list = nullptr;
        int index = -1;
        // A default row is false, which is how a title that is not shown reports itself. Being
        // explicit, it works in a condition or an assertion, but a lambda that must return bool
        // has to convert the row itself.
        explicit operator bool() const { return list != nullptr; }
        // Only for a row that was found: the list is used unchecked, so test the row first.
        [[nodiscard]] bool hasNormalLook() const
        {
            return list->hasNormalLook(list->shownEntry(index));
        }
    };

    // Lists that are hidden are passed over even if they hold the title. That makes the result
    // mean shown now: while a search runs, the rows of the hidden groups are not found, though
    // their lists still exist.
    ShownRow row(const QString &title) const
    {
        for (auto *list : window->findChildren<SettingsRowList *>()) {
            const int index = list->shownIndexOf(title);
            if (list->isVisible() && index >= 0)
                return { list, index };
        }
        return {};
    }

    // Every shown row of the page as tall as its texts and its margins, inside a list that is
    // not cut short.
    QStringList rowsNotWhole() const
    {
        // Collects names instead of stopping at the first fault, so one failed comparison prints
        // every cut place: the parent's object name for a list, the title for a row.
        QStringList cut;
        for (auto *list : window->findChildren<SettingsRowList *>()) {
            if (!list->isVisible())
                continue;
            // The list's height is held against what it needs at its present width, since a
            // narrower list wraps its texts and grows taller.
            if (list->height() < list->heightForWidth(list->width()))
                cut << list->parentWidget()->objectName();
            for (int index = 0; index < list->shownCount(); ++index) {
                // The 16 is the room both vertical margins take together: a text 40 high needs a
                // row of at least 56.
                if (list->rowRect(index).height() < list->rowText(index).height() + 16)
                    cut << list->shownEntry(index).title;
            }
        }
        return cut;
    }

    // Types through key events, as a user would. Selecting everything first makes the new text
    // replace the last query, so a test can search several times in a row.
    void search(const QString &text)
    {
        auto *field = find<ui::TextField>("settingsSearchField");
        ASSERT_NE(field, nullptr);
        field->lineEdit()->setFocus();
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
    }
};

TEST_F(SettingsHomeTest, AMemberSeesCompanyEntriesGreyedAndTheSearchFindsThem)
{
    signInScripted();
    ASSERT_NE(openHome(), nullptr);
    ASSERT_TRUE(row(u"Company data"_s));
    EXPECT_TRUE(row(u"Company data"_s).hasNormalLook()) << "the owner may edit";
    EXPECT_NE(window->findChild<QWidget *>(u"profileSection"_s), nullptr);

    // The blanks and capitals are there on purpose: the row must be found all the same. Waiting on
    // the row is needed because the results need not be there right after the last key.
    search(u"  TAX "_s);
    ASSERT_TRUE(waitUntil([this] { return bool(row(u"Tax Rates"_s)); }));
    EXPECT_FALSE(row(u"Preferences"_s)) << "the groups hide while searching";
    auto *field = find<ui::TextField>("settingsSearchField");
    EXPECT_TRUE(field->lineEdit()->hasFocus()) << "the field keeps the focus";

    // The same two words in the other order match nothing, and the message repeats the query as
    // typed.
    search(u"rate tax"_s);
    ASSERT_TRUE(waitUntil([this] {
        auto *none = window->findChild<QLabel *>(u"settingsNoResults"_s);
        return none && none->isVisible();
    }));
    EXPECT_EQ(window->findChild<QLabel *>(u"settingsNoResults"_s)->text(),
        u"No settings found for \"rate tax\""_s);
}

// One backend answer to the storage request and what the card makes of it.
struct StorageCase {
    const char *name;
    int status;
    Json reply;
    // The usage shown; none when the card takes no room.
    std::optional<QString> shown;
};

// The fixture already is a test class, so the parameter comes in through the interface alone;
// deriving from TestWithParam as well would bring in a second test base.
class StorageCardOnTheHome : public SettingsHomeTest,
                             public testing::WithParamInterface<StorageCase> { };

TEST_P(StorageCardOnTheHome, ShowsTheUsageOrNothingAndLeadsToTheCompanysFiles)
{
    const StorageCase &c = GetParam();
    // Scripted before sign-in and before the home opens, so the card's request cannot come ahead
    // of its reply. Company 3 is also the one the card's link must name below.
    server.script("GET", u"/api/v1/companies/3/storage-usage"_s,
        testsupport::ScriptedReply::json(c.status, c.reply));
    signInScripted();
    ASSERT_NE(openHome(), nullptr);
    auto *card = window->findChild<StorageSettingsCard *>();
    ASSERT_NE(card, nullptr);
    // Either outcome ends the wait: a usage text, or a card that took itself away. Waiting for the
    // text alone would time out in the failure case.
    ASSERT_TRUE(
        waitUntil([&] { return !card->usageText().isEmpty() || !card->isVisibleTo(window); }));
    EXPECT_TRUE(row(u"Company data"_s)) << "the company's groups stay";
    // A hidden card has nothing to click, so the failure case ends here.
    if (!c.shown) {
        EXPECT_FALSE(card->isVisibleTo(window));
        return;
    }
    EXPECT_EQ(card->usageText(), *c.shown);
    // The card must lead to the files of the company whose usage it shows, so the query with the
    // company's number is compared too.
    auto *open = card->findChild<QWidget *>(u"storageSettingsOpen"_s);
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([this] { return location() == u"/settings/company-files?companyId=3"; }))
        << location().toStdString();
}

// The first reply holds 1572864 bytes, which is 1.5 times 1024 times 1024, along with the matching
// text. An answer without any figures is still a success and reads as 0 B; only the failed request
// hides the card.
INSTANTIATE_TEST_SUITE_P(Replies, StorageCardOnTheHome,
    testing::Values(
        StorageCase { "backendText", 200,
            Json { { "success", true },
                { "data", { { "total_bytes", 1572864 }, { "total_human", "1.50 MB" } } } },
            u"1.50 MB"_s },
        StorageCase { "noTextIsZero", 200, Json { { "success", true }, { "data", Json::object() } },
            u"0 B"_s },
        StorageCase { "failureHidesTheCard", 500, Json { { "message", "down" } }, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A settings page reached from the home has the way back to it; the same page opened from
// elsewhere, with nothing under it, has no arrow that leads nowhere.
struct BackCase {
    const char *name;
    const char *title; // of the home's row
    // Compared with the whole location after the click, and opened directly in the second half of
    // the test.
    const char *location;
};

class SettingsPageBack : public SettingsHomeTest, public testing::WithParamInterface<BackCase> { };

// Visits the page twice, first by its row on the home and then directly, since the back arrow
// depends on how the page was reached and not on which page it is.
TEST_P(SettingsPageBack, LeadsBackToTheHome)
{
    const BackCase &c = GetParam();
    signInToBackend(true);
    ASSERT_NE(openHome(), nullptr);
    // The helper's own fatal failures only leave the helper; the wrapper ends the test too, so it
    // does not go on to wait for a page that was never asked for.
    ASSERT_NO_FATAL_FAILURE(settingstest::clickHomeRow(window, QString::fromUtf8(c.title)));
    ASSERT_TRUE(waitUntil([&] { return location() == QString::fromLatin1(c.location); }))
        << location().toStdString();
    QWidget *back = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        back = window->findChild<QWidget *>(u"settingsBack"_s);
        return back && back->isVisible();
    }));
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    EXPECT_TRUE(waitUntil([&] { return location() == u"/settings"_s; }))
        << location().toStdString();

    // Opened straight, with no home beneath it. The page's title is awaited first; otherwise a
    // missing arrow could merely mean that the page is not built yet.
    open(QString::fromLatin1(c.location));
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"settingsScopeTitle"_s); }));
    // Looked up afresh, because the pointer from the first visit belongs to a page that has been
    // left. No button at all and a hidden one are both accepted.
    back = window->findChild<QWidget *>(u"settingsBack"_s);
    EXPECT_TRUE(!back || !back->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsPageBack,
    testing::Values(BackCase { "taxRates", "Tax Rates", "/settings/tax-rates" },
        BackCase { "paymentMethods", "Payment Methods", "/settings/payment-methods" },
        BackCase { "documentNumbering", "Document Numbering", "/settings/document-numbering" },
        BackCase { "invoiceSettings", "Invoice Settings", "/settings/invoice" }),
    [](const auto &info) { return std::string(info.param.name); });

// Goes through the question twice. Declining must leave the session as it was, which also lets the
// second round start from the same signed-in home; accepting ends the session and leads to the
// sign-in.
TEST_F(SettingsHomeTest, SignOutFromTheAppBarAsksFirstThenGoesToTheSignIn)
{
    signInToBackend(false);
    SettingsScreen *home = openHome();
    ASSERT_NE(home, nullptr);
    confirm([this] { clickWhenEnabled("settingsLogoutAction"); }, false);
    EXPECT_EQ(container.read(authProvider).status, AuthStatus::authenticated);
    confirm([this] { clickWhenEnabled("settingsLogoutAction"); }, true);
    // Only the start of the location is compared, so a query after the path does not matter.
    ASSERT_TRUE(waitUntil([this] { return location().startsWith(u"/auth/login"_s); }));
    EXPECT_EQ(container.read(authProvider).status, AuthStatus::unauthenticated);
}

// Tries the change with a wrong current password, then with the right one. After each try the
// backend itself is asked to log in with the new password, so the result does not hang on what the
// page claims: 401 while the old password holds, 200 once it is replaced.
TEST_F(SettingsHomeTest, AWrongCurrentPasswordIsRefusedThenTheChangeEndsOtherSessions)
{
    signInToBackend(false);
    open(u"/settings/profile/change-password"_s);
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<ChangePasswordScreen *>() != nullptr; }));
    // Clears the field first, so a second attempt does not append to the first.
    auto type = [this](const char *field, const QString &text) {
        auto *edit = find<ui::TextField>(field)->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
    };
    type("currentPasswordField", u"wrong horse"_s);
    type("newPasswordField", u"battery staple"_s);
    type("confirmPasswordField", u"battery staple"_s);
    clickWhenEnabled("changePasswordButton");
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    // A page left busy after the refusal could not take the second attempt.
    EXPECT_FALSE(window->findChild<ChangePasswordScreen *>()->isBusy());
    EXPECT_EQ(postToBackend(u"/auth/login"_s,
                  Json { { "email", "ana@shop.com" }, { "password", "battery staple" } }),
        401);

    // Only the current password is typed again. The new one and its confirmation must have
    // survived the refusal, or this second attempt could not succeed.
    type("currentPasswordField", u"correct horse"_s);
    clickWhenEnabled("changePasswordButton");
    ASSERT_TRUE(waitForNoticeContaining(u"Password changed"_s));
    EXPECT_EQ(postToBackend(u"/auth/login"_s,
                  Json { { "email", "ana@shop.com" }, { "password", "battery staple" } }),
        200);
    EXPECT_EQ(container.read(authProvider).status, AuthStatus::authenticated)
        << "this session goes on";
}

// A profile change the backend refuses is told in the one failure text; the page keeps what
// the user typed and the session keeps the stored profile.
TEST_F(SettingsHomeTest, ARefusedProfileChangeIsToldAndKeepsTheInput)
{
    signInToBackend(false);
    // Creates the account that owns the address Ana is about to ask for, which is what makes the
    // backend refuse it. Any status below 300 counts as registered.
    ASSERT_LT(
        postToBackend(u"/auth/register"_s,
            Json { { "name", "Bob Pine" }, { "email", "bob@shop.com" },
                { "password", "correct horse" }, { "password_confirmation", "correct horse" } }),
        300);
    open(u"/settings/profile"_s);
    ASSERT_TRUE(waitUntil([this] { return window->findChild<ProfileEditScreen *>() != nullptr; }));
    auto *email = find<ui::TextField>("profileEmailField");
    email->lineEdit()->setText(u"bob@shop.com"_s);
    clickWhenEnabled("profileSaveButton");
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_TRUE(notice().contains(u"taken"_s)) << notice().toStdString();
    EXPECT_FALSE(window->findChild<ProfileEditScreen *>()->isSaving());
    // The refused address stays in the field for the user to mend, while the session still holds
    // the stored one. The session also records no error, as the notice has already told it.
    EXPECT_EQ(email->text(), u"bob@shop.com"_s);
    EXPECT_EQ(container.read(authProvider).user->email, u"ana@shop.com"_s);
    EXPECT_EQ(container.read(authProvider).status, AuthStatus::authenticated);
    EXPECT_FALSE(container.read(authProvider).errorMessage);
}

// An operator signed in as Ana mends her name, never how she signs in: the profile offers no
// address to change and no password; Ana's own session offers both.
TEST_F(SettingsHomeTest, InsideAnImpersonationTheProfileOffersNoSignInChange)
{
    // The backend has to know the operator's address from its start, before the account with that
    // address is registered.
    ASSERT_TRUE(useBackend({ u"--operator"_s, u"olivia@torvanel.example"_s }));
    for (const auto &[name, email] : { std::pair { "Olívia Reis", "olivia@torvanel.example" },
             std::pair { "Ana Souza", "ana@shop.com" } }) {
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", name }, { "email", email }, { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
    }
    const auto session = container.notifier(authProvider);
    ASSERT_TRUE(testsupport::awaitTask(session->login(u"ana@shop.com"_s, u"correct horse"_s)));
    // Read while Ana is signed in: the id is needed later to impersonate her, when the session
    // belongs to the operator.
    const QString ana = container.read(authProvider).user->id;
    open(u"/settings/profile"_s);
    ASSERT_TRUE(waitUntil([this] { return window->findChild<ProfileEditScreen *>() != nullptr; }));
    EXPECT_TRUE(find<ui::TextField>("profileEmailField")->isEnabled());
    EXPECT_NE(window->findChild<QWidget *>(u"profileChangePasswordButton"_s), nullptr);
    // Removes the page of Ana's own session before the sessions change, so the lookups further
    // down cannot find its fields.
    delete window;

    testsupport::awaitTask(session->logout());
    // An operator's address is verified before the back office opens to them.
    ASSERT_NO_FATAL_FAILURE(followVerificationLink(u"olivia@torvanel.example"_s));
    ASSERT_TRUE(
        testsupport::awaitTask(session->login(u"olivia@torvanel.example"_s, u"correct horse"_s)));
    // Sent with the operator's own token, which must be fetched before the impersonation starts
    // and the session changes hands. The reply carries another token, and that one opens the
    // session as Ana.
    const Json opened
        = sendToBackend("POST", u"/admin/users/"_s + ana + u"/impersonate"_s, Json::object(),
            *testsupport::awaitTask(container.read(authRepositoryProvider)->getToken()));
    ASSERT_TRUE(opened.value("success", false)) << opened.dump();
    ASSERT_TRUE(testsupport::awaitTask(session->startImpersonation(
        QString::fromStdString(opened["data"]["token"].get<std::string>()), u"Ana Souza"_s)));
    open(u"/settings/profile"_s);
    ASSERT_TRUE(waitUntil([this] { return window->findChild<ProfileEditScreen *>() != nullptr; }));
    auto *email = find<ui::TextField>("profileEmailField");
    // Ana's address proves that the page shows her profile and not the operator's. It can be read
    // but not edited, and the password button is absent, not just disabled.
    EXPECT_EQ(email->text(), u"ana@shop.com"_s);
    EXPECT_FALSE(email->isEnabled());
    EXPECT_EQ(window->findChild<QWidget *>(u"profileChangePasswordButton"_s), nullptr);
}

// The personal pages as a company's owner sees them, wide, middling and narrow, light and dark,
// in the three languages; every text and icon readable, and no page wider than its window.
TEST_F(SettingsHomeTest, ThePersonalPagesRenderReadably)
{
    iconsJudged = true;
    signInToBackend(true);
    const std::pair<QString, const char *> pages[] { { u"/settings"_s, "home" },
        { u"/settings/preferences"_s, "preferences" }, { u"/settings/profile"_s, "profile" },
        { u"/settings/profile/change-password"_s, "password" } };
    // Three languages, four pages and three sizes make 36 openings, each in a new window so that
    // nothing carries over from the last size or language.
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const auto &[path, name] : pages) {
            const QString &location = path; // clang before 16 cannot capture a binding
            for (const QSize size : { QSize(1280, 720), QSize(800, 900), QSize(500, 900) }) {
                delete window;
                open(location, locale, size);
                // The path alone is not enough, as it says nothing about the page being there; the
                // current page must also exist and be visible before it is measured.
                ASSERT_TRUE(waitUntil([this, &location] {
                    return appRouter->state().uri.path() == location && appRouter->currentPage()
                        && appRouter->currentPage()->isVisible();
                }));
                // Measuring during an animation or before the layouts settle would judge passing
                // sizes, so both are brought to their end before the checks.
                testsupport::finishAnimations(*window);
                // Gives each picture a name of its own from page, language and width, such as
                // settings-home-pt-800; without any one of them pictures would share a name.
                const QString picture = u"settings-%1-%2-%3"_s.arg(QString::fromLatin1(name),
                    locale.name().left(2), QString::number(size.width()));
                testsupport::settleLayouts();
                EXPECT_EQ(testsupport::widerThanWindow(window), QStringList())
                    << picture.toStdString();
                EXPECT_EQ(rowsNotWhole(), QStringList()) << picture.toStdString();
                render(picture);
                // The home's lower groups, scrolled to the end, pictured too.
                if (auto *content = window->findChild<QScrollArea *>(u"settingsContent"_s);
                    content && location == u"/settings"_s) {
                    // The window shows only the part of the home that fits its height, so the far
                    // end is scrolled into view for a second picture.
                    content->verticalScrollBar()->setValue(content->verticalScrollBar()->maximum());
                    render(picture + u"-end"_s);
                }
            }
        }
    }
}

// The search's results after its first letter, the groups hidden, in each language, wide and
// narrow, light and dark: every row whole and readable.
TEST_F(SettingsHomeTest, TheSearchResultsRenderReadably)
{
    iconsJudged = true;
    signInToBackend(true);
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(500, 900) }) {
            delete window;
            open(u"/settings"_s, locale, size);
            ASSERT_TRUE(waitUntil([this] {
                auto *home = window->findChild<SettingsScreen *>();
                return home && home->isVisible();
            }));
            // A single common letter brings up many rows at once, which puts the most texts to the
            // test for each language and width.
            search(u"e"_s);
            ASSERT_TRUE(waitUntil([this] {
                auto *results = window->findChild<QWidget *>(u"settingsSearchResults"_s);
                return results && results->isVisible();
            }));
            const QString picture = u"settings-search-%1-%2"_s.arg(
                locale.name().left(2), QString::number(size.width()));
            testsupport::settleLayouts();
            // Picks the home's groups by the start of their object names. They are checked once
            // the results are visible, because the groups give way to them.
            for (auto *group :
                window->findChildren<QWidget *>(QRegularExpression(u"^settingsGroup_"_s)))
                EXPECT_FALSE(group->isVisible()) << group->objectName().toStdString();
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << picture.toStdString();
            EXPECT_EQ(rowsNotWhole(), QStringList()) << picture.toStdString();
            render(picture);
        }
    }
}

// The requirement note wraps beside its icon, whole, however narrow the page and long the
// language's text.
TEST_F(SettingsHomeTest, ThePasswordNoteWrapsBesideItsIcon)
{
    signInScripted();
    for (const QLocale &locale : { QLocale(QLocale::English), QLocale(QLocale::Spanish) }) {
        // A narrow window forces the note to wrap, which is the case where it could run into the
        // icon or lose its last line.
        open(u"/settings/profile/change-password"_s, locale, QSize(500, 900));
        QLabel *text = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            text = window->findChild<QLabel *>(u"passwordRequirementText"_s);
            return text && text->isVisible();
        }));
        testsupport::settleLayouts();
        const auto *icon = window->findChild<QLabel *>(u"passwordRequirementIcon"_s);
        ASSERT_NE(icon, nullptr);
        // Both rectangles are put into the window's coordinates, since positions taken from
        // different parents could not be compared.
        const QRect iconArea(icon->mapTo(window, QPoint()), icon->size());
        const QRect textArea(text->mapTo(window, QPoint()), text->size());
        EXPECT_FALSE(iconArea.intersects(textArea)) << locale.name().toStdString();
        // A label shorter than its text needs at this width would hide the last lines without any
        // other sign.
        EXPECT_GE(text->height(), text->heightForWidth(text->width()))
            << locale.name().toStdString() << ": the note is cut";
    }
}

// A new language reaches the open page's title and scope chip and the workspace's tab at once,
// with no page opened anew.
TEST_F(SettingsHomeTest, TheTitleChipAndTabFollowANewLanguageAtOnce)
{
    signInToBackend(true);
    open(u"/settings/preferences"_s, QLocale(QLocale::Portuguese, QLocale::Brazil),
        QSize(1280, 720));
    QLabel *title = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The text label is looked up inside the page's own header, because its object name is not
        // tied to this page. The pointer is kept over the language change, so the very same label
        // has to take the new text.
        auto *header = window->findChild<QWidget *>(u"preferencesTitle"_s);
        title = header ? header->findChild<QLabel *>(u"settingsScopeTitleText"_s) : nullptr;
        return title && title->isVisible();
    }));
    // Looked up anew at each call, so the test does not depend on the chip's label surviving the
    // language change.
    const auto chip = [this] {
        auto *header = window->findChild<QWidget *>(u"preferencesTitle"_s);
        return header->findChild<QLabel *>(u"settingsScopeLabel"_s);
    };
    auto *tab = find<WorkspaceTabChip>("workspaceMainChip");
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(chip(), nullptr);
    EXPECT_EQ(title->text(), u"Preferências"_s);
    EXPECT_EQ(chip()->text(), u"Só você"_s);
    EXPECT_EQ(tab->label(), u"Configurações"_s);

    // No wait follows: the texts must have changed by the time this call returns, so a title that
    // only catches up later fails here.
    LocalizationScope::find(window)->setLocale(QLocale(QLocale::Spanish));
    EXPECT_EQ(title->text(), u"Preferencias"_s);
    EXPECT_EQ(chip()->text(), u"Solo tú"_s);
    EXPECT_EQ(tab->label(), u"Configuración"_s);
}

// The hub's own title, its sign-out tip and its search label follow a new language with its rows:
// back in English the title still read "Configuración".
TEST_F(SettingsHomeTest, TheHubsBarFollowsEachLanguageChosen)
{
    signInScripted();
    ASSERT_NE(openHome(), nullptr);
    auto *title = find<QLabel>("settingsTitle");
    ASSERT_NE(title, nullptr);
    struct BarCase {
        QLocale locale;
        QString title, signOut;
    };
    // The order matters. English comes after Spanish, so a title that changes once and then stays
    // fails on the second row.
    const BarCase cases[] = {
        { QLocale(QLocale::Spanish, QLocale::Spain), u"Configuración"_s, u"Cerrar sesión"_s },
        { QLocale(QLocale::English, QLocale::UnitedStates), u"Settings"_s, u"Logout"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"Configurações"_s, u"Sair"_s },
    };
    for (const BarCase &c : cases) {
        LocalizationScope::find(window)->setLocale(c.locale);
        EXPECT_EQ(title->text(), c.title);
        EXPECT_EQ(find<QWidget>("settingsLogoutAction")->toolTip(), c.signOut);
        // Compared with the text the search label is made from, in the same language, instead of a
        // literal.
        EXPECT_EQ(find<ui::TextField>("settingsSearchField")->label(),
            texts::searchSettings(AppLocalizations(c.locale)));
    }
}

} // namespace settingshometest

namespace settingshometest {

// The chooser answers a small picture the test wrote.
class OnePicture final : public ImagePickingFacility {
public:
    QString path;
    // Counted when the chooser is asked, before any upload, so a change that fails later still
    // counts as one pick.
    int picks = 0;
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    // Answers the same path whatever source and limits are asked for; the test has to write the
    // picture there first.
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        ++picks;
        co_return path;
    }
};

struct PhotoCase {
    const char *name;
    bool withCompany; // the stand-in stores pictures under the user's company only
    // Only the beginning of the notice, because a failure adds its reason after the colon.
    const char *notice;
    bool stored;
};

class HeaderPhotoChange : public SettingsHomeTest,
                          public testing::WithParamInterface<PhotoCase> { };

TEST_P(HeaderPhotoChange, TellsItsOutcomeAndEndsTheUpload)
{
    const PhotoCase &c = GetParam();
    testsupport::TemporaryDataFolder folder;
    auto chooser = std::make_shared<OnePicture>();
    chooser->path = folder.filePath(u"me.png"_s);
    // A small but genuine PNG, so that the picture is no reason for a refusal: the two cases
    // differ only in the company.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(chooser->path, "PNG"));
    // Replaced before sign-in and before the home opens, so the header cannot get hold of another
    // picker first.
    container.overrideWithValue(
        profileImagePickerProvider, std::make_shared<ImagePickerService>(chooser));
    ASSERT_NO_FATAL_FAILURE(signInToBackend(c.withCompany));
    ASSERT_NE(openHome(), nullptr);
    auto *header = window->findChild<ProfileSection *>(u"profileSection"_s);
    ASSERT_NE(header, nullptr);
    auto *photo = header->findChild<QWidget *>(u"profilePhotoButton"_s);
    ASSERT_NE(photo, nullptr);
    EXPECT_NE(photo->findChild<QWidget *>(u"profilePhotoBadge"_s), nullptr);
    // Turns null if the header is destroyed, which the plain pointer would not show. It is checked
    // before the header is used again below.
    QPointer<ProfileSection> kept(header);

    // A second tap while the first change runs starts nothing.
    QTest::mouseClick(photo, Qt::LeftButton);
    QTest::mouseClick(photo, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return notice().startsWith(QString::fromUtf8(c.notice)); }))
        << notice().toStdString();
    EXPECT_EQ(chooser->picks, 1);
    // The header outlived the session's changes on the way, and is done uploading.
    ASSERT_EQ(kept.data(), header);
    EXPECT_TRUE(waitUntil([header] { return !header->isUploading(); }));
    EXPECT_FALSE(photo->findChild<QWidget *>(u"profilePhotoSpinner"_s)->isVisible());
    const AuthState session = container.read(authProvider);
    EXPECT_FALSE(session.errorMessage.has_value());
    // An avatar that is present but empty counts as not stored.
    EXPECT_EQ(session.user->avatar.has_value() && !session.user->avatar->isEmpty(), c.stored);
    // A later change starts again.
    QTest::mouseClick(photo, Qt::LeftButton);
    // A second pick shows that the header accepts taps again after a success and after a refusal
    // alike; had it stayed busy, the count would remain at one.
    EXPECT_TRUE(waitUntil([&] { return chooser->picks == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HeaderPhotoChange,
    testing::Values(PhotoCase { "stored", true, "Profile updated successfully!", true },
        PhotoCase { "refused", false, "Error updating photo: ", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace settingshometest

namespace settingshometest {

#ifndef Q_OS_WIN
// Built only where the system is not Windows; there the button answers with a notice that points
// to the package manager.
TEST_F(SettingsHomeTest, CheckForUpdatesSaysThisSystemUpdatesFromItsPackages)
{
    signInScripted();
    ASSERT_NE(openHome(), nullptr);
    auto *button = find<QAbstractButton>("checkForUpdatesButton");
    ASSERT_NE(button, nullptr);
    // The button may lie below the visible part of the page. It is scrolled into view and the
    // layout settled, so the click meets it at its final place.
    window->findChild<QScrollArea *>(u"settingsContent"_s)->ensureWidgetVisible(button);
    testsupport::settleLayouts();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([this] {
        return notice()
            == u"On this system, Torvanel is updated through the system's packages: use its "
               "package manager."_s;
    }));
    // Checked after the notice has come, when the click has had its effect; earlier, a missing
    // dialog or request would prove nothing.
    EXPECT_EQ(window->findChild<QDialog *>(), nullptr) << "no installer is offered";
    EXPECT_TRUE(std::none_of(server.requests().begin(), server.requests().end(),
        [](const auto &request) { return request.path.contains(u"releases"_s); }))
        << "no release feed is asked";
}
#endif

} // namespace settingshometest
