#include "presentation/features/auth/screens/initial_preferences_screen.h"

#include "auth_screen_fixture.h"
#include "data/repositories/identity/auth_repository_provider.h"

#include "core/utils/locale_detector.h"
#include "data/repositories/identity/auth_repository.h"
#include "l10n/framework_localizations.h"
#include "presentation/common/providers/locale_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/radio_button.h"
#include "ui/dropdown.h"

#include <QComboBox>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

using authtest::Json;
using testsupport::ScriptedReply;

// Builds the body of a settings reply: with { "locale": "es-ES" } it is { "success": true, "data":
// { "settings": { "locale": "es-ES" } } }. An empty object plays an account with nothing saved.
Json settingsReply(const Json &settings)
{
    return Json { { "success", true }, { "data", { { "settings", settings } } } };
}

class InitialPreferencesScreenTest : public authtest::AuthScreenTest {
protected:
    InitialPreferencesScreenTest()
    {
        // The detector reads a made-up machine: locale fr-FR, 3600 seconds ahead of UTC, zone
        // Europe/Paris. Detected values therefore do not depend on the computer that runs the
        // tests.
        container.overrideWithValue(localeDetectorProvider,
            std::make_shared<LocaleDetector>(LocaleDetector::Machine {
                .preferredLocale =
                    [] {
                        return LocaleCode { u"fr"_s, u"FR"_s };
                    },
                .utcOffsetSeconds = [] { return 3600; },
                .localTimeZone = [] { return u"Europe/Paris"_s; },
            }));
        // The first-run page is shown to a signed-in user, whose settings the backend holds.
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &) { return std::optional(u"7"_s); });
    }
    // Saving switches the application's language, which outlives the test's container.
    ~InitialPreferencesScreenTest() override { loadFrameworkLocalizations(QLocale(u"en_US"_s)); }

    /// Opens the page and waits for its form.
    void openPage()
    {
        open(u"/initial-preferences"_s);
        // A fatal failure here returns from this helper only, so the calling test goes on to its
        // next line.
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return window->findChild<QWidget *>(u"initialPreferencesForm"_s); }));
    }

    // Queues one reply for each expected save, in the order given: a 500 followed by a 200 refuses
    // the first PUT and accepts the second.
    void scriptSave(const QList<ScriptedReply> &replies)
    {
        for (const ScriptedReply &reply : replies)
            server.script("PUT", u"/api/v1/auth/settings"_s, reply);
    }

    // Walks the record from its newest entry back, so after a refused save and a second try it is
    // the second body that is returned. With no PUT at all the test is marked as failed and an
    // empty value comes back.
    [[nodiscard]] Json lastSaved() const
    {
        for (auto it = server.requests().crbegin(); it != server.requests().crend(); ++it) {
            if (it->method == "PUT")
                return it->json();
        }
        ADD_FAILURE() << "nothing was saved";
        return {};
    }

    // Returns a list and not a single code, so that comparing it with one entry also proves that
    // no second row is checked. It is empty when the page offers no row for the current locale.
    [[nodiscard]] QStringList checkedLanguages() const
    {
        QStringList codes;
        for (auto *row : window->findChildren<ui::RadioButton *>()) {
            if (row->isChecked())
                codes.append(row->property("localeCode").toString());
        }
        return codes;
    }

    // Collects the labels of checked chips and leaves out hidden ones, so a choice counts only if
    // the user can see it. The label holds symbol and code, such as "R$ BRL".
    [[nodiscard]] QStringList checkedCurrencies() const
    {
        QStringList labels;
        for (auto *chip : window->findChildren<ui::Chip *>()) {
            if (chip->isVisible() && chip->isChecked())
                labels.append(chip->text());
        }
        return labels;
    }

    [[nodiscard]] ui::Dropdown *timezone() const
    {
        return find<ui::Dropdown>("preferencesTimezone");
    }
};

// A Brazilian shop's saved choices, in the window's language and in Portuguese, light and dark,
// at a desktop's width and a phone's, for a person to look at.
TEST_F(InitialPreferencesScreenTest, ShowsTheFormInEachThemeWidthAndLanguage)
{
    const Json saved { { "locale", "pt-BR" }, { "timezone", "America/Sao_Paulo" },
        { "currency", "BRL" }, { "measurement_unit", "metric" } };
    // The reply has to be queued before connecting, so that the settings' first read finds it.
    server.script(
        "GET", u"/api/v1/auth/settings"_s, ScriptedReply::json(200, settingsReply(saved)));
    connectTo(server.url(u"/api/v1"_s).toString());
    container.read(userSettingsProvider);
    // The page is opened only after the saved settings have arrived, so the form is filled from
    // them and not from the detected French ones.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return container.read(userSettingsProvider).hasValue(); }));
    iconsJudged = true;
    for (const QLocale &locale :
        { QLocale(QLocale::English), QLocale(QLocale::Portuguese, QLocale::Brazil) }) {
        open(u"/initial-preferences"_s, locale);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return window->findChild<QWidget *>(u"initialPreferencesForm"_s); }));
        // The currency's label is the same in both languages, so one expected value serves both
        // rounds.
        EXPECT_EQ(checkedCurrencies(), QStringList { u"R$ BRL"_s });
        // The locale's name keeps the two rounds' pictures apart, for example
        // "auth-initial-preferences-pt_BR".
        renderAtWidths(u"auth-initial-preferences-"_s + locale.name());
    }
}

// The saved es-ES and UTC differ from the detector's fr-FR and Europe/Paris, so a form filled from
// detection would fail here.
TEST_F(InitialPreferencesScreenTest, SavedSettingsAreShownAndSkipSavesThemUnchanged)
{
    const Json saved { { "locale", "es-ES" }, { "timezone", "UTC" }, { "currency", "SEK" },
        { "measurement_unit", "imperial" }, { "time_format", "12h" }, { "theme", "dark" } };
    server.script(
        "GET", u"/api/v1/auth/settings"_s, ScriptedReply::json(200, settingsReply(saved)));
    scriptSave({ ScriptedReply::json(200, settingsReply(saved)) });
    connectTo(server.url(u"/api/v1"_s).toString());
    container.read(userSettingsProvider);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return container.read(userSettingsProvider).hasValue(); }));

    openPage();
    EXPECT_EQ(checkedLanguages(), QStringList { u"es-ES"_s });
    // The first entry's text is checked before the index, so that index 0 below is known to mean
    // the saved UTC.
    EXPECT_EQ(timezone()->comboBox()->itemText(0), u"UTC"_s);
    EXPECT_EQ(timezone()->currentIndex(), 0);
    EXPECT_EQ(checkedCurrencies(), QStringList { u"kr SEK"_s });
    EXPECT_TRUE(find<QAbstractButton>("preferencesImperial")->isChecked());
    EXPECT_FALSE(find<QAbstractButton>("preferencesMetric")->isChecked());

    QTest::mouseClick(find<ui::Button>("preferencesSkip"), Qt::LeftButton);
    // The fixture overrides the user's id but signs in no session, and the way on ends at the
    // login page; with a real session the last test ends at the company set-up.
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/auth/login"_s; }))
        << location().toStdString();
    const Json body = lastSaved();
    EXPECT_EQ(body["locale"], "es-ES");
    EXPECT_EQ(body["timezone"], "UTC");
    EXPECT_EQ(body["currency"], "SEK");
    EXPECT_EQ(body["measurement_unit"], "imperial");
    // Skip saves too: the choices go back as they were, together with the two flags that mark them
    // as confirmed.
    EXPECT_EQ(body["confirm_settings"], true);
    EXPECT_EQ(body["needs_settings_confirmation"], false);
    EXPECT_EQ(body["theme"], "dark");
    // Confirming the first-run choices must not reset what the user set elsewhere.
    EXPECT_EQ(body["time_format"], "12h");
    EXPECT_EQ(container.read(localeProvider).locale, (LocaleCode { u"es"_s, u"ES"_s }));
}

// No reply is scripted for reading the settings and none are loaded beforehand, so the form has to
// fall back on the detector.
TEST_F(InitialPreferencesScreenTest, DetectedSettingsAreShownWhenNoneAreSaved)
{
    const std::shared_ptr<LocaleDetector> detector = container.read(localeDetectorProvider);
    // The expected zone, unit and currency are asked of the same detector the page is given, so
    // the test follows its rules instead of repeating them.
    const QMap<QString, QString> detected
        = testsupport::awaitTask(detector->detectAllSettingsAsync());
    scriptSave({ ScriptedReply::json(200, settingsReply(Json::object())) });
    openPage();
    // The detected fr-FR has no row among the offered languages, so no row may be checked in its
    // place.
    EXPECT_TRUE(checkedLanguages().isEmpty()) << checkedLanguages().join(u',').toStdString();
    EXPECT_EQ(timezone()->currentValue().toString(), detected.value(u"timezone"_s));
    EXPECT_TRUE(find<QAbstractButton>(detected.value(u"measurement_unit"_s) == u"metric"_s
            ? "preferencesMetric"
            : "preferencesImperial")
                    ->isChecked());

    QTest::mouseClick(find<ui::Button>("preferencesConfirm"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/auth/login"_s; }));
    const Json body = lastSaved();
    // The detected locale is saved although no row showed it, while the application's own
    // language, checked below, is en-US.
    EXPECT_EQ(body["locale"], "fr-FR");
    EXPECT_EQ(body["currency"], detected.value(u"currency"_s).toStdString());
    EXPECT_EQ(container.read(localeProvider).locale, (LocaleCode { u"en"_s, u"US"_s }));
}

TEST_F(InitialPreferencesScreenTest, AFailedSaveKeepsTheChoicesAndTellsTheUser)
{
    // The order matters: the first click on Confirm meets the 500, the second the 200.
    scriptSave({ ScriptedReply::json(500, Json { { "success", false }, { "message", "down" } }),
        ScriptedReply::json(200, settingsReply(Json::object())) });
    openPage();
    QTest::mouseClick(find<ui::RadioButton>("preferencesLanguage_pt-BR"), Qt::LeftButton);
    QTest::mouseClick(find<ui::Chip>("preferencesCurrency_BRL"), Qt::LeftButton);
    QTest::mouseClick(find<QAbstractButton>("preferencesImperial"), Qt::LeftButton);
    // The zone is looked up by the entry's data and not by the text shown for it.
    timezone()->setCurrentIndex(timezone()->comboBox()->findData(u"America/Sao_Paulo"_s));
    // The page keeps its language until the choice is saved.
    EXPECT_EQ(find<QLabel>("initialPreferencesTitle")->text(), u"Confirm Your Preferences"_s);

    auto *confirm = find<ui::Button>("preferencesConfirm");
    QTest::mouseClick(confirm, Qt::LeftButton);
    // The refusal is told in the one failure text, the backend's own words, where the page once
    // had a wording of its own.
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"down"_s; }))
        << notice().toStdString();
    // Both buttons have to come back after the refusal, or the user could neither try again nor
    // skip.
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_TRUE(find<ui::Button>("preferencesSkip")->isEnabled());
    EXPECT_EQ(location(), u"/initial-preferences"_s);
    EXPECT_EQ(checkedLanguages(), QStringList { u"pt-BR"_s });
    EXPECT_EQ(checkedCurrencies(), QStringList { u"R$ BRL"_s });
    // The settings' own read fails here (no reply is scripted for it), once it has settled; the
    // refused save leaves that state as it is.
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return !container.read(userSettingsProvider).isLoading(); }));
    EXPECT_TRUE(container.read(userSettingsProvider).hasError());

    // Nothing is chosen again before the second click, so the body checked below proves that the
    // form kept all four choices.
    QTest::mouseClick(confirm, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/auth/login"_s; }));
    const Json body = lastSaved();
    EXPECT_EQ(body["locale"], "pt-BR");
    EXPECT_EQ(body["currency"], "BRL");
    EXPECT_EQ(body["measurement_unit"], "imperial");
    EXPECT_EQ(body["timezone"], "America/Sao_Paulo");
    // The accepted reply carries empty settings, so pt-BR can only come from the choice made on
    // the page.
    EXPECT_EQ(container.read(localeProvider).locale, (LocaleCode { u"pt"_s, u"BR"_s }));
}

TEST_F(InitialPreferencesScreenTest, ANewUserConfirmsAndGoesOnToSetUpACompany)
{
    ASSERT_TRUE(useBackend());
    ASSERT_LT(
        postToBackend(u"/auth/register"_s,
            Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                { "password", "correct horse" }, { "password_confirmation", "correct horse" } }),
        300);
    const auto session = container.notifier(authProvider);
    ASSERT_TRUE(testsupport::awaitTask(session->login(u"ana@shop.com"_s, u"correct horse"_s)));
    const auto repository = container.read(authRepositoryProvider);
    // The flag has to be set before the page confirms, or finding it cleared at the end would
    // prove nothing.
    ASSERT_TRUE(testsupport::awaitTask(repository->getCurrentUser()).needsSettingsConfirmation);

    openPage();
    QTest::mouseClick(find<ui::Button>("preferencesConfirm"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString();
    // The session's own copy of the flag is checked first; the read below asks the backend whether
    // it was stored there as well.
    EXPECT_FALSE(container.read(authProvider).needsSettingsConfirmation);
    // Past the half second in which identical reads are answered once, without waiting it out.
    clock->moveAhead(600);
    const auto status = testsupport::awaitTask(repository->getCurrentUser());
    EXPECT_FALSE(status.needsSettingsConfirmation);
    EXPECT_TRUE(container.read(userSettingsProvider).hasValue());
}

} // namespace
