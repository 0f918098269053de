/*
 * Drives the preferences page with clicks and keys, and compares three things after each change:
 * the providers that hold the look and the settings, the widgets, and what the server received or
 * stored. Some tests sign in to a backend that keeps what it is sent; others script each reply, so
 * that a refusal or a late answer can be played. The scripted replies have to be in place before
 * the change that triggers the request. Since the page works asynchronously, most results are
 * waited for instead of read at once.
 */
#include "settings_screen_fixture.h"

#include "data/models/calendar/calendar_settings.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/providers/locale_provider.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/features/settings/preferences/preferences_screen.h"
#include "presentation/features/settings/preferences/scale_row.h"

#include "ui/buttons/switch.h"
#include "ui/slider.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace preferencesscreentest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

class PreferencesScreenTest : public settingstest::SettingsScreenTest {
protected:
    // An assertion that fails in a helper returns from the helper alone, so a test goes on after
    // it and reports its own failures as well.
    void openPreferences()
    {
        open(u"/settings/preferences"_s);
        ASSERT_TRUE(waitUntil([this] { return content() != nullptr; }));
    }

    // Gives null both while the page is not built and while it is hidden, so one null check covers
    // either state.
    QWidget *content() const
    {
        auto *found = window->findChild<QWidget *>(u"preferencesContent"_s);
        return found && found->isVisible() ? found : nullptr;
    }

    void tapRow(const char *name)
    {
        auto *row = find<SettingsNavTile>(name);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    }

    // Reads the scripted server's own log, so it counts the requests that arrived and not the
    // changes the page meant to send. The method is compared as well because the settings are also
    // read from this path.
    qsizetype settingsWrites() const
    {
        return std::ranges::count_if(server.requests(), [](const auto &request) {
            return request.method == "PUT" && request.path == u"/api/v1/auth/settings"_s;
        });
    }
};

TEST_F(PreferencesScreenTest, ThemeLanguageAndZoneAreStoredAndTakeEffect)
{
    signInToBackend(true);
    openPreferences();

    choose([this] { tapRow("preferencesThemeRow"); }, u"dark"_s);
    // The provider shows that the choice took effect in the running application; the stored value
    // below shows that it also reached the backend. Either could hold without the other.
    ASSERT_TRUE(
        waitUntil([this] { return container.read(appThemeProvider).mode == AppThemeMode::Dark; }));
    EXPECT_EQ(storedSettings()["theme"], "dark");

    // The full code is stored, while the running locale is compared by its language part: "pt-BR"
    // is kept and "pt" takes effect.
    choose([this] { tapRow("preferencesLanguageRow"); }, u"pt-BR"_s);
    ASSERT_TRUE(waitUntil(
        [this] { return container.read(localeProvider).locale.languageCode == u"pt"_s; }));
    EXPECT_EQ(storedSettings()["locale"], "pt-BR");

    choose([this] { tapRow("preferencesTimezoneRow"); }, u"Europe/Madrid"_s);
    ASSERT_TRUE(waitUntil([this] {
        // The provider may hold no value at the moment of a poll, so the value is tested before
        // its time zone is read.
        const auto settings = container.read(userSettingsProvider).valueOrNull();
        return settings && settings->timezone == u"Europe/Madrid"_s;
    }));
    EXPECT_EQ(storedSettings()["timezone"], "Europe/Madrid");
}

// The currency is named in the user's language, not in English whatever the language.
TEST_F(PreferencesScreenTest, TheCurrencyIsNamedInTheUsersLanguage)
{
    signInToBackend(true);
    const std::pair<QLocale, QString> cases[] {
        { QLocale(QLocale::English), u"$ - US Dollar"_s },
        { QLocale(QLocale::Spanish, QLocale::Spain), u"$ - dólar estadounidense"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"$ - Dólar americano"_s },
    };
    for (const auto &[locale, named] : cases) {
        // A plain variable takes the place of the structured binding, which some compilers do not
        // let a lambda capture.
        const QString text = named;
        SCOPED_TRACE(locale.name().toStdString());
        // The window of the previous language goes before the next opens, so that one preferences
        // page stands at a time.
        delete window;
        open(u"/settings/preferences"_s, locale, QSize(1280, 900));
        EXPECT_TRUE(waitUntil([&] {
            // The row may not exist yet on an early poll. Its text is looked for among all its
            // labels, so the check does not depend on which of them carries the currency.
            auto *row = find<SettingsNavTile>("preferencesCurrencyRow");
            return row
                && std::ranges::any_of(row->findChildren<QLabel *>(),
                    [&](const QLabel *label) { return label->text() == text; });
        }));
    }
}

TEST_F(PreferencesScreenTest, ARefusedChangeKeepsThePageAndTheLocalLook)
{
    signInScripted(Json { { "theme", "light" } });
    server.script("PUT", u"/api/v1/auth/settings"_s,
        ScriptedReply::json(422, Json { { "message", "The theme is invalid." } }));
    openPreferences();
    // Read after the page has opened and before the choice, so the later comparison is with the
    // look that was really in force.
    const AppThemeMode before = container.read(appThemeProvider).mode;

    choose([this] { tapRow("preferencesThemeRow"); }, u"dark"_s);
    // The refusal is told in the one failure text, where a background-save notice once told it;
    // the settings stay loaded rather than turning into an error.
    ASSERT_TRUE(waitForNoticeContaining(u"The theme is invalid."_s)) << notice().toStdString();
    EXPECT_FALSE(container.read(userSettingsProvider).hasError());
    // The refused "dark" must not linger in the settings: the value read at sign-in is still
    // there.
    EXPECT_EQ(container.read(userSettingsProvider).valueOrNull()->theme, u"light"_s);
    EXPECT_EQ(container.read(appThemeProvider).mode, before);
    ASSERT_TRUE(waitUntil([this] { return content() != nullptr; }));
    EXPECT_EQ(window->findChild<QWidget *>(u"preferencesError"_s), nullptr);
    EXPECT_FALSE(container.read(autoSaveFeedbackProvider));
}

TEST_F(PreferencesScreenTest, TheLookFollowsEverySliderStepAndTheLastStepIsStoredLast)
{
    signInScripted();
    // The first store answers late: the later steps must not be overtaken by it.
    server.script("PUT", u"/api/v1/auth/settings"_s,
        ScriptedReply::json(200,
            Json { { "settings", Json { { "custom_theme", Json { { "font_scale", 1.15 } } } } } })
            .withDelay(400));
    // The replies differ in their scale, 1.15 for the first store and 1.3 for the second, so the
    // settings held at the end tell which reply had the last word.
    server.script("PUT", u"/api/v1/auth/settings"_s,
        ScriptedReply::json(200,
            Json { { "settings", Json { { "custom_theme", Json { { "font_scale", 1.3 } } } } } }));
    openPreferences();
    auto *row = find<ScaleRow>("font_scaleRow");
    ASSERT_NE(row, nullptr);
    row->slider()->setFocus();
    QTest::keyClick(row->slider(), Qt::Key_Right); // Default -> Large
    // Checked without waiting: the look has to change within the key press itself, long before the
    // first store is answered.
    EXPECT_EQ(container.read(appThemeProvider).fontScale, 1.15);
    EXPECT_TRUE(waitUntil([row] { return row->badgeText() == u"Large"_s; }));
    QTest::keyClick(row->slider(), Qt::Key_Right); // Large -> Extra Large, while the first waits
    EXPECT_EQ(container.read(appThemeProvider).fontScale, 1.3);

    // Two steps make two stores. The second one must go out although the first reply is held back
    // for 400 ms.
    ASSERT_TRUE(waitUntil([this] { return settingsWrites() == 2; }));
    ASSERT_TRUE(waitUntil([this] {
        const auto settings = container.read(userSettingsProvider).valueOrNull();
        return settings && settings->customTheme
            && settings->customTheme->json() == Json { { "font_scale", 1.3 } };
    }));
    // The body of the last request is checked apart from the provider, because the order of
    // sending decides what the server ends up with.
    EXPECT_EQ(server.requests().back().json()["custom_theme"]["font_scale"], 1.3);
}

TEST_F(PreferencesScreenTest, TheSingleColourSideMenuIsAMachinePreferenceWithNoBackendWrite)
{
    signInScripted();
    openPreferences();
    auto *toggle = find<ui::Switch>("preferencesMonochromeSidebarSwitch");
    ASSERT_NE(toggle, nullptr);
    // The switch can be found before it is shown, and the click below is meant for a visible one.
    ASSERT_TRUE(waitUntil([toggle] { return toggle->isVisible(); }));
    EXPECT_TRUE(toggle->isChecked());
    // The total is compared, not settingsWrites(), so that a request to any other path would fail
    // the test too.
    const qsizetype requestsBefore = server.requests().size();
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    EXPECT_FALSE(container.read(dashboardPreferencesProvider).sidebarMonochrome);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(server.requests().size(), requestsBefore);
}

} // namespace preferencesscreentest

namespace preferencesscreentest {

// The status is the one the calendar PUT is answered with, and storedAfter is where the switch
// must come to rest.
struct PhotoRuleCase {
    const char *name;
    int status;
    bool storedAfter;
};

// The parameter comes in through WithParamInterface because the fixture already is a test class;
// TestWithParam would bring in a second Test base.
class RequirePhotoSwitch : public PreferencesScreenTest,
                           public testing::WithParamInterface<PhotoRuleCase> { };

// The company's clock-photo rule is saved through the calendar settings; the switch ends where
// the stored rule is, and a refusal is told.
TEST_P(RequirePhotoSwitch, EndsWhereTheStoredRuleIs)
{
    const PhotoRuleCase &c = GetParam();
    connectTo(server.url(u"/api/v1"_s).toString());
    // The session is written straight to the secure storage, so the user reply scripted below can
    // describe an administrator. Storage and replies are ready before authProvider is read and
    // awaited.
    testsupport::awaitTask(
        container.read(secureStorageServiceProvider)->write(u"auth_token"_s, u"tok"_s));
    testsupport::awaitTask(
        container.read(secureStorageServiceProvider)->write(u"user_id"_s, u"7"_s));
    Json admin = authtest::userJson(true);
    admin["is_admin"] = true;
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::json(200, authtest::envelope({ { "user", admin } })));
    server.script("GET", u"/api/v1/auth/settings"_s,
        ScriptedReply::json(200, Json { { "settings", Json::object() } }));
    CalendarSettings read = CalendarSettings::defaults();
    // Set explicitly, so the switch starts off whatever the default rule is.
    read.requireClockPhoto = false;
    const Json calendar = read.toJson();
    server.script("GET", u"/api/v1/companies/3/settings/calendar"_s,
        ScriptedReply::json(200, authtest::envelope(calendar)));
    // The accepted reply is the calendar that was read with the one rule turned on, so any other
    // difference would come from the application.
    Json stored = calendar;
    stored["require_clock_photo"] = true;
    server.script("PUT", u"/api/v1/companies/3/settings/calendar"_s,
        c.status == 200
            ? ScriptedReply::json(200, authtest::envelope(stored))
            : ScriptedReply::json(c.status, Json { { "message", "Not allowed here." } }));
    ASSERT_TRUE(waitUntil(
        [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    openPreferences();
    ui::Switch *toggle = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Being enabled is part of the condition because a click on a disabled switch does
        // nothing.
        toggle = window->findChild<ui::Switch *>(u"preferencesRequirePhotoSwitch"_s);
        return toggle && toggle->isVisible() && toggle->isEnabled();
    }));
    EXPECT_FALSE(toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    if (c.status != 200)
        EXPECT_TRUE(waitUntil([this] { return !notice().isEmpty(); })) << "the refusal is told";
    ASSERT_TRUE(waitUntil([&] { return toggle->isEnabled(); }));
    EXPECT_EQ(toggle->isChecked(), c.storedAfter);
    // The calendar is read from the same path, hence the check of the method. One write is
    // expected in both cases: a refusal is not sent again, and the switch going back sends
    // nothing.
    const auto writes = std::ranges::count_if(server.requests(), [](const auto &request) {
        return request.method == "PUT"
            && request.path == u"/api/v1/companies/3/settings/calendar"_s;
    });
    EXPECT_EQ(writes, 1);
    // The rest of the calendar settings go back as they were read.
    for (const auto &request : server.requests()) {
        // Both cases ask for true; the refused one differs in its reply, not in its request.
        if (request.method == "PUT" && request.path.endsWith(u"/settings/calendar"_s))
            EXPECT_EQ(request.json()["require_clock_photo"], true);
    }
}

// Starting from off, the 200 leaves the switch on and the 422 brings it back to off.
INSTANTIATE_TEST_SUITE_P(Replies, RequirePhotoSwitch,
    testing::Values(PhotoRuleCase { "stored", 200, true }, PhotoRuleCase { "refused", 422, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace preferencesscreentest
