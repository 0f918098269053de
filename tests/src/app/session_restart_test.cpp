// The installer's session across a restart while the server is down: signed in at the backend
// stand-in with the sign-in form, the application quits, the stand-in stops, the application
// starts again and the stand-in comes back.
#include "stand_in_application.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/permission_service.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "ui/dropdown.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace sessionrestarttest {

using authtest::Json;

class RestartWhileTheServerIsDown : public apptest::StandInApplication {
protected:
    /// Ana, an installer with a company of her own, registered on the stand-in.
    void registerAna()
    {
        ASSERT_TRUE(useBackend());
        StandInApplication::registerAna();
    }

    /// A first start of the application, on which Ana signs in.
    void signInOnAFirstStart() { signInWithTheForm(u"ana@shop.com"_s, u"correct horse"_s); }

    /// The server stops and the application starts again from what it kept, until it is past its
    /// first page and signed in.
    void launchWithTheServerDown()
    {
        backend->stop();
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return session().status == AuthStatus::authenticated && where() != u"/splash"_s;
        })) << where().toStdString();
    }

    [[nodiscard]] qsizetype userReadsHeard()
    {
        const QStringList lines = backend->log().split(u'\n');
        return std::count_if(lines.begin(), lines.end(), [](const QString &line) {
            return line.contains(u" GET "_s) && line.contains(u"/auth/user "_s);
        });
    }
};

TEST_F(RestartWhileTheServerIsDown, TheKeptSessionOpensAndGoesOnWhenTheServerAnswers)
{
    ASSERT_NO_FATAL_FAILURE(registerAna());
    ASSERT_NO_FATAL_FAILURE(signInOnAFirstStart());
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() == u"/dashboard"_s; }))
        << where().toStdString();
    quit();
    // Renamed elsewhere while this application is away: the name the server gives on its
    // return tells its answer from what the application kept.
    sendElsewhere(
        "PUT", u"/auth/profile"_s, Json { { "name", "Ana Lima" }, { "email", "ana@shop.com" } });

    ASSERT_NO_FATAL_FAILURE(launchWithTheServerDown());
    const QString opened = where();
    EXPECT_FALSE(opened.startsWith(u"/auth"_s)) << opened.toStdString();
    EXPECT_EQ(session().user->name, u"Ana Souza"_s);
    ASSERT_TRUE(session().user->company);
    EXPECT_EQ(session().user->company->name, u"Oak Kitchens"_s);
    EXPECT_FALSE(showsSignIn());

    const qsizetype heardBefore = userReadsHeard();
    ASSERT_TRUE(backend->startAgain());
    // Through the wait between tries, never by the sign-in page.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return showsSignIn() || session().user->name == u"Ana Lima"_s; }, 40s));
    EXPECT_FALSE(showsSignIn());
    EXPECT_EQ(session().status, AuthStatus::authenticated);
    EXPECT_EQ(where(), opened);
    EXPECT_GT(userReadsHeard(), heardBefore);
}

// Her preferences confirmed on the first run, the installer starts again while the server is
// down: the day goes on in her zone and units with nothing to confirm again, and once the server
// answers the preferences it holds, changed meanwhile elsewhere, are the ones the day runs in.
TEST_F(RestartWhileTheServerIsDown, TheDayGoesOnInTheUsersZoneAndUnitsAndTakesTheServersOnItsReturn)
{
    ASSERT_NO_FATAL_FAILURE(registerAna());
    ASSERT_NO_FATAL_FAILURE(signInOnAFirstStart());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !showsSignIn() && where() != u"/splash"_s; }));
    quit();

    // The next start asks her to confirm her preferences: Chicago, in inches.
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() == u"/initial-preferences"_s; }))
        << where().toStdString();
    auto *zone = mainWindow->findChild<ui::Dropdown *>(u"preferencesTimezone"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        zone = mainWindow->findChild<ui::Dropdown *>(u"preferencesTimezone"_s);
        return zone && zone->comboBox()->findData(u"America/Chicago"_s) >= 0;
    }));
    zone->setCurrentIndex(zone->comboBox()->findData(u"America/Chicago"_s));
    QTest::mouseClick(
        mainWindow->findChild<QAbstractButton *>(u"preferencesImperial"_s), Qt::LeftButton);
    auto *confirm = mainWindow->findChild<QAbstractButton *>(u"preferencesConfirm"_s);
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() != u"/initial-preferences"_s; }))
        << where().toStdString();
    quit();

    const auto settings
        = [&] { return sequence->container().read(userSettingsProvider).valueOrNull(); };
    // Changed on another computer while this one is away; then the server stops.
    sendElsewhere("PUT", u"/auth/settings"_s,
        Json { { "timezone", "America/Denver" }, { "measurement_unit", "metric" } });
    ASSERT_NO_FATAL_FAILURE(launchWithTheServerDown());
    const QString opened = where();
    EXPECT_FALSE(opened.startsWith(u"/initial-preferences"_s)) << opened.toStdString();
    EXPECT_FALSE(showsSignIn());
    ASSERT_TRUE(testsupport::waitUntil([&] { return settings().has_value(); }));
    EXPECT_EQ(settings()->timezone, u"America/Chicago"_s);
    EXPECT_EQ(settings()->measurementUnit, u"imperial"_s);

    ASSERT_TRUE(backend->startAgain());
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return settings() && settings()->timezone == u"America/Denver"_s; }, 40s));
    EXPECT_EQ(settings()->measurementUnit, u"metric"_s);
    EXPECT_EQ(where(), opened);
}

// Started again while the server is down, the pages never read on this run say so at once, with
// a retry, rather than wait for the server; the server's return leaves the installer where he is,
// though it asks him to confirm his preferences, which waits for the next start.
TEST_F(RestartWhileTheServerIsDown, APageNeverReadSaysTheServerDoesNotAnswerAndStaysOnItsReturn)
{
    ASSERT_NO_FATAL_FAILURE(registerAna());
    ASSERT_NO_FATAL_FAILURE(signInOnAFirstStart());
    // Her preferences are still to be confirmed on this computer, which the next start with the
    // server answering asks.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !showsSignIn() && where() != u"/splash"_s; }));
    quit();
    // The location and notification prompts were answered on an earlier day.
    prefs::Preferences kept(folder.filePath(u"preferences.ini"_s));
    for (const char *asked :
        { PermissionNotifier::kLocationAskedKey, PermissionNotifier::kNotificationAskedKey })
        ASSERT_TRUE(kept.setBool(QString::fromLatin1(asked), true));

    ASSERT_NO_FATAL_FAILURE(launchWithTheServerDown());
    const auto failureShown = [&] {
        for (auto *retry : mainWindow->findChildren<QAbstractButton *>(u"errorStateRetry"_s)) {
            if (!retry->isVisible())
                continue;
            for (const QLabel *label : retry->parentWidget()->findChildren<QLabel *>())
                if (label->text().contains(u"The server does not answer"_s))
                    return true;
        }
        return false;
    };
    auto &router = *sequence->container().read(appRouterProvider);
    for (const QString page : { u"/calendar"_s, u"/daily-routes"_s }) {
        router.go(page);
        ASSERT_TRUE(testsupport::waitUntil([&] { return where() == page; }))
            << where().toStdString();
        EXPECT_TRUE(testsupport::waitUntil(failureShown, 1s)) << page.toStdString();
    }

    ASSERT_TRUE(backend->startAgain());
    // The return is heard (the session read again) and the page stays.
    const qsizetype heardBefore = userReadsHeard();
    ASSERT_TRUE(testsupport::waitUntil([&] { return userReadsHeard() > heardBefore; }, 40s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !failureShown(); }, 40s));
    EXPECT_EQ(where(), u"/daily-routes"_s);
}

TEST_F(RestartWhileTheServerIsDown, WithNoUserKeptTheStartWaitsForTheServerAndNotOnTheSignInPage)
{
    ASSERT_NO_FATAL_FAILURE(registerAna());
    // A session stored by a run that kept only its token.
    const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
        Json { { "email", "ana@shop.com" }, { "password", "correct horse" } }, {});
    auto &store = secureStorage.storage();
    testsupport::awaitTask(store.write(
        u"auth_token"_s, QString::fromStdString(signedIn["data"]["token"].get<std::string>())));

    backend->stop();
    ASSERT_NO_FATAL_FAILURE(launch());
    QWidget *waiting = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        waiting = mainWindow->findChild<QWidget *>(u"sessionStartWaiting"_s);
        return waiting && waiting->isVisible();
    })) << where().toStdString();
    QString shown;
    for (const QLabel *label : waiting->findChildren<QLabel *>())
        shown += label->text() + u'\n';
    EXPECT_TRUE(shown.contains(u"The server does not answer"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"You are still signed in"_s)) << shown.toStdString();
    EXPECT_FALSE(showsSignIn());
    EXPECT_EQ(session().status, AuthStatus::loading);

    ASSERT_TRUE(backend->startAgain());
    auto *retry = waiting->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return session().status == AuthStatus::authenticated; }));
    EXPECT_EQ(session().user->name, u"Ana Souza"_s);
    EXPECT_FALSE(where().startsWith(u"/auth"_s)) << where().toStdString();
    EXPECT_FALSE(showsSignIn());
}

} // namespace sessionrestarttest
