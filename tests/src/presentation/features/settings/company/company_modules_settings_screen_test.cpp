#include "../settings_screen_fixture.h"

#include "presentation/features/settings/company/modules/company_modules_settings_screen.h"

#include "support/wait.h"

#include "ui/buttons/switch.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace companymodulestest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

class CompanyModulesTest : public settingstest::SettingsScreenTest {
protected:
    // Signs in on the scripted server as the owner of company 3, whose list is `disabled`.
    void signInWithDisabled(const Json &disabled)
    {
        // The order matters: the token and user id are stored and both replies are scripted before
        // authProvider is read in the wait below, so the session can be restored from them without
        // a login form.
        connectTo(server.url(u"/api/v1"_s).toString());
        Json user = authtest::userJson(true);
        user["company"]["disabled_modules"] = disabled;
        testsupport::awaitTask(
            container.read(secureStorageServiceProvider)->write(u"auth_token"_s, u"tok"_s));
        testsupport::awaitTask(
            container.read(secureStorageServiceProvider)->write(u"user_id"_s, u"7"_s));
        server.script("GET", u"/api/v1/auth/user"_s,
            ScriptedReply::json(200, authtest::envelope({ { "user", user } })));
        server.script("GET", u"/api/v1/auth/settings"_s,
            ScriptedReply::json(200, Json { { "settings", Json::object() } }));
        ASSERT_TRUE(waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    }

    CompanyModulesSettingsScreen *openModules()
    {
        open(u"/settings/modules"_s, QLocale(QLocale::English), QSize(900, 1600));
        return find<CompanyModulesSettingsScreen>("companyModulesScreen");
    }

    // A missing switch fails the test here, but the assertion leaves just this helper and the
    // caller runs on.
    void flip(const QString &name)
    {
        auto *toggle = window->findChild<ui::Switch *>(name);
        ASSERT_NE(toggle, nullptr) << name.toStdString();
        QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    }

    // The typed text replaces the old one because that is selected first. An empty text types
    // nothing and so would leave the old search in place.
    void search(const QString &text)
    {
        auto *field = find<ui::TextField>("modulesSearchField");
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
    }

    // Returns the module and card keys in view. The prefix is 13 characters long, so
    // "moduleSwitch_invoices" gives "invoices"; the restricted menu switch has another name and is
    // left out.
    [[nodiscard]] QStringList shownSwitches() const
    {
        QStringList names;
        for (auto *toggle : window->findChildren<ui::Switch *>()) {
            if (toggle->objectName().startsWith(u"moduleSwitch_"_s) && toggle->isVisible())
                names.append(toggle->objectName().mid(13));
        }
        return names;
    }

    void clickSave()
    {
        auto *bar = window->findChild<QWidget *>(u"modulesSaveBar"_s);
        ASSERT_NE(bar, nullptr);
        auto *button = bar->findChild<QAbstractButton *>();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(CompanyModulesTest, SwitchedOffModulesAndCardsReachTheStoredCompanyAndTheSession)
{
    signInToBackend(true);
    auto *screen = openModules();
    flip(u"moduleSwitch_invoices"_s);
    flip(u"moduleSwitch_project_card.notes"_s);
    flip(u"modulesRestrictedSwitch"_s);
    clickSave();
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s));
    EXPECT_FALSE(screen->isSaving());
    // The keys are expected in the order they were clicked. The menu switch puts its key in the
    // same list as the modules and cards.
    const QStringList expected { u"invoices"_s, u"project_card.notes"_s,
        u"restricted_menu_items"_s };
    EXPECT_EQ(container.read(authProvider).user->company->disabledModules, expected);
    const QString id = container.read(authProvider).user->company->id;
    const Json stored
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/companies/"_s + id))
              .data["data"];
    EXPECT_EQ(stored["disabled_modules"],
        Json::array({ "invoices", "project_card.notes", "restricted_menu_items" }));
}

TEST_F(CompanyModulesTest, UnknownKeysAreKeptAndAKeySwitchedBackOffGoesLast)
{
    signInWithDisabled(Json::array({ "quotes", "legacy_board" }));
    server.script("PUT", u"/api/v1/companies/3"_s,
        ScriptedReply::json(
            200, authtest::envelope(Json { { "id", "3" }, { "name", "Oak & Co" } })));
    openModules();
    EXPECT_FALSE(find<ui::Switch>("moduleSwitch_quotes")->isChecked());
    // From quotes, legacy_board the first flip takes quotes out, leaving legacy_board; the second
    // appends it, giving legacy_board, quotes. The page has to carry legacy_board through although
    // no switch is used for it.
    flip(u"moduleSwitch_quotes"_s);
    flip(u"moduleSwitch_quotes"_s);
    clickSave();
    // The wait ends once the PUT has arrived, so the last request on the server is the one whose
    // body is compared.
    ASSERT_TRUE(waitUntil([this] { return requestsFor(u"/companies/3"_s) == 1; }));
    EXPECT_EQ(server.requests().back().json(),
        Json({ { "disabled_modules", Json::array({ "legacy_board", "quotes" }) } }));
}

TEST_F(CompanyModulesTest, TheSearchFiltersModulesAndCardsButNotTheMenuSwitch)
{
    signInWithDisabled(Json::array());
    openModules();
    EXPECT_EQ(shownSwitches().size(), 24);
    // The search ignores case and outer spaces: "  INV " matches as "inv" and leaves invoices
    // alone. With no card matching, the heading above the cards goes too.
    search(u"  INV "_s);
    ASSERT_TRUE(waitUntil([this] { return shownSwitches() == QStringList { u"invoices"_s }; }))
        << shownSwitches().join(u',').toStdString();
    EXPECT_EQ(window->findChild<QWidget *>(u"modulesCardsHeading"_s), nullptr);
    EXPECT_TRUE(find<QWidget>("modulesRestrictedSwitch")->isVisible());
}

TEST_F(CompanyModulesTest, ARefusedSaveKeepsTheSwitchesAndTheSessionList)
{
    signInWithDisabled(Json::array({ "reports" }));
    server.script("PUT", u"/api/v1/companies/3"_s,
        ScriptedReply::json(403, Json { { "message", "You may not edit this company." } }));
    auto *screen = openModules();
    flip(u"moduleSwitch_calendar"_s);
    clickSave();
    ASSERT_TRUE(waitForNoticeContaining(u"You may not edit this company."_s))
        << notice().toStdString();
    // After the refusal the page still holds both keys, so the user can save again, while the
    // session keeps the list it had before.
    EXPECT_EQ(screen->switches().keys(), (QStringList { u"reports"_s, u"calendar"_s }));
    EXPECT_EQ(
        container.read(authProvider).user->company->disabledModules, QStringList { u"reports"_s });
}

TEST_F(CompanyModulesTest, RendersLightAndDark)
{
    signInWithDisabled(Json::array({ "reports" }));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // The sign-in is done once and the window is replaced for each language. The image name
        // takes the first two letters of the locale, so pt_BR gives company-modules-pt.
        delete window;
        open(u"/settings/modules"_s, locale, QSize(1280, 2000));
        testsupport::finishAnimations(*window);
        render(u"company-modules-"_s + locale.name().left(2));
    }
}

} // namespace companymodulestest
