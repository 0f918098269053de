// The installer's session across a restart while the server is down: signed in at the backend
// stand-in with the sign-in form, the application quits, the stand-in stops, the application
// starts again and the stand-in comes back.
#include "stand_in_application.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/permission_service.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/field_action_queue.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"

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
    void signInOnAFirstStart() { startAndSignIn(u"ana@shop.com"_s, u"correct horse"_s); }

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

    /// The location and notification prompts were answered on an earlier day.
    void promptsAnsweredBefore()
    {
        prefs::Preferences kept(folder.filePath(u"preferences.ini"_s));
        for (const char *asked :
            { PermissionNotifier::kLocationAskedKey, PermissionNotifier::kNotificationAskedKey })
            ASSERT_TRUE(kept.setBool(QString::fromLatin1(asked), true));
    }

    /// A job of today at a client's address, made for `assignee` from another computer.
    QString jobFor(const QString &assignee)
    {
        const Json made = sendElsewhere("POST", u"/activities"_s,
            Json { { "type", "install" },
                { "scheduled_date", QDate::currentDate().toString(Qt::ISODate).toStdString() },
                { "scheduled_time", "09:00" }, { "duration_minutes", 240 },
                { "assigned_to", assignee.toLongLong() }, { "address", "12 Birch Lane" },
                { "city", "Springfield" }, { "force_schedule", true } });
        const Json &id = made["data"]["id"];
        return id.is_string() ? QString::fromStdString(id.get<std::string>())
                              : QString::number(id.get<qint64>());
    }

    /// Goes to `location` and waits until the router is there.
    void go(const QString &location)
    {
        sequence->container().read(appRouterProvider)->go(location);
        ASSERT_TRUE(testsupport::waitUntil([&] { return where() == location; }))
            << where().toStdString();
    }

    /// The activity page's content, once it shows an activity.
    [[nodiscard]] QWidget *activityPage() const
    {
        auto *content = mainWindow->findChild<QWidget *>(u"activityDetailContent"_s);
        return content && content->isVisible() ? content : nullptr;
    }

    /// The page's word that it shows the copy kept on this computer, when it says so.
    [[nodiscard]] QString keptCopyNotice() const
    {
        const auto *notice = mainWindow->findChild<QLabel *>(u"activityKeptCopy"_s);
        return notice && notice->isVisible() ? notice->text() : QString();
    }

    /// The visible failure of a page whose server does not answer, with its retry.
    [[nodiscard]] bool failureShown() const
    {
        for (auto *retry : mainWindow->findChildren<QAbstractButton *>(u"errorStateRetry"_s)) {
            if (!retry->isVisible())
                continue;
            for (const QLabel *label : retry->parentWidget()->findChildren<QLabel *>())
                if (label->text().contains(u"The server does not answer"_s))
                    return true;
        }
        return false;
    }

    /// Whether a read of the page shows its loader (a holder's or a card's).
    [[nodiscard]] bool readLoading() const
    {
        for (const QWidget *each : mainWindow->findChildren<QWidget *>())
            if (each->objectName().endsWith(u"Loading"_s) && each->isVisible())
                return true;
        return false;
    }

    /// The row of the jobs kept on this computer that opens `job`, when it is shown.
    [[nodiscard]] QAbstractButton *keptJobRow(const QString &job) const
    {
        auto *row = mainWindow->findChild<QAbstractButton *>(u"keptJob_"_s + job);
        return row && row->isVisible() ? row : nullptr;
    }

    /// Saves the window as build/ui-renders/<name>-<width>.png at 1280×800 and 500 wide, and
    /// checks that every text on it can be read.
    void picture(const QString &name)
    {
        for (const int width : { 1280, 500 }) {
            mainWindow->resize(width, 800);
            testsupport::settleWindow(*mainWindow);
            const QString file = name + u'-' + QString::number(width) + u".png"_s;
            EXPECT_TRUE(mainWindow->grab().save(QDir(testsupport::renderFolder()).filePath(file)));
            const QStringList unreadable = testsupport::unreadableTexts(mainWindow.get());
            EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        mainWindow->resize(1280, 720);
        testsupport::settleWindow(*mainWindow);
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

// Started again while the server is down, the pages never read on this run, the dashboard's cards
// among them, say so at once, with a retry, rather than wait for the server; the server's return
// leaves the installer where he is, though it asks him to confirm his preferences, which waits for
// the next start, and the pages read again on their own.
TEST_F(RestartWhileTheServerIsDown, APageNeverReadSaysTheServerDoesNotAnswerAndStaysOnItsReturn)
{
    ASSERT_NO_FATAL_FAILURE(registerAna());
    ASSERT_NO_FATAL_FAILURE(signInOnAFirstStart());
    // Her preferences are still to be confirmed on this computer, which the next start with the
    // server answering asks.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !showsSignIn() && where() != u"/splash"_s; }));
    quit();
    ASSERT_NO_FATAL_FAILURE(promptsAnsweredBefore());

    ASSERT_NO_FATAL_FAILURE(launchWithTheServerDown());
    auto &router = *sequence->container().read(appRouterProvider);
    for (const QString page : { u"/dashboard"_s, u"/calendar"_s, u"/daily-routes"_s }) {
        router.go(page);
        ASSERT_TRUE(testsupport::waitUntil([&] { return where() == page; }))
            << where().toStdString();
        // Each of its reads says so, none goes on loading.
        EXPECT_TRUE(testsupport::waitUntil([&] { return failureShown() && !readLoading(); }, 1s))
            << page.toStdString();
    }

    ASSERT_TRUE(backend->startAgain());
    // The return is heard (the session read again) and the page stays.
    const qsizetype heardBefore = userReadsHeard();
    ASSERT_TRUE(testsupport::waitUntil([&] { return userReadsHeard() > heardBefore; }, 40s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !failureShown(); }, 40s));
    EXPECT_EQ(where(), u"/daily-routes"_s);
}

// The job opened yesterday is kept on this computer with its checklist: started again with the
// server down, the installer reaches it from the calendar's failure, its page says it is the kept
// copy, and the job started and the item ticked there arrive once, each at the moment of its tap,
// when the server is back; the page then reads the server's and stays.
TEST_F(RestartWhileTheServerIsDown, TheJobKeptOnThisComputerOpensAndItsStepArrivesAtItsMoment)
{
    ASSERT_NO_FATAL_FAILURE(registerAna());
    ASSERT_NO_FATAL_FAILURE(signInOnAFirstStart());
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() == u"/dashboard"_s; }))
        << where().toStdString();
    const QString job = jobFor(session().user->id);
    const Json item = sendElsewhere("POST", u"/activities/"_s + job + u"/checklist/items"_s,
        Json { { "title", "Level the base" } })["data"];
    const QString row
        = u"checklistItem_"_s + QString::fromStdString(item["id"].dump()).remove(u'"');
    const QString page = u"/calendar/activity/"_s + job;
    // Three more jobs of the day opened first: kept too, they fill the list under the failure.
    for (int other = 0; other < 3; ++other) {
        const QString more = jobFor(session().user->id);
        ASSERT_NO_FATAL_FAILURE(go(u"/calendar/activity/"_s + more));
        ASSERT_TRUE(testsupport::waitUntil([&] { return activityPage() != nullptr; }));
    }
    ASSERT_NO_FATAL_FAILURE(go(page));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return activityPage() != nullptr && mainWindow->findChild<QWidget *>(row); }));
    EXPECT_TRUE(keptCopyNotice().isEmpty());
    quit();
    ASSERT_NO_FATAL_FAILURE(promptsAnsweredBefore());

    ASSERT_NO_FATAL_FAILURE(launchWithTheServerDown());
    // Listed under the failure of the day's routes and of the calendar.
    ASSERT_NO_FATAL_FAILURE(go(u"/daily-routes"_s));
    EXPECT_TRUE(testsupport::waitUntil([&] { return failureShown() && keptJobRow(job); }));
    ASSERT_NO_FATAL_FAILURE(go(u"/calendar"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return failureShown() && keptJobRow(job); }))
        << where().toStdString();
    picture(u"kept-jobs-calendar"_s);
    // On a narrow window the failure stands whole over the kept jobs: its words under its icon,
    // its retry as tall as it asks.
    mainWindow->resize(500, 800);
    testsupport::settleWindow(*mainWindow);
    const auto shownIn = [&](const char *name) {
        for (QWidget *each : mainWindow->findChildren<QWidget *>(QString::fromLatin1(name)))
            if (each->isVisible())
                return QRect(each->mapTo(mainWindow.get(), QPoint()), each->size());
        return QRect();
    };
    const QRect icon = shownIn("errorStateIcon");
    const QRect words = shownIn("errorStateTitle");
    const QRect retry = shownIn("errorStateRetry");
    ASSERT_FALSE(icon.isNull() || words.isNull() || retry.isNull());
    EXPECT_LT(icon.bottom(), words.top());
    EXPECT_LT(words.bottom(), retry.top());
    EXPECT_GE(retry.height(),
        mainWindow->findChild<QWidget *>(u"errorStateRetry"_s)->sizeHint().height());
    mainWindow->resize(1280, 720);
    testsupport::settleWindow(*mainWindow);
    QTest::mouseClick(keptJobRow(job), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() == page && activityPage(); }))
        << where().toStdString();
    EXPECT_TRUE(keptCopyNotice().startsWith(u"Copy kept on this computer, read "_s))
        << keptCopyNotice().toStdString();
    picture(u"kept-job-page"_s);

    // The tap's moment; the server's clock agrees with this computer's once it is back.
    clock->stop();
    const QDateTime tapped = clock->now().toUTC();
    auto *start = mainWindow->findChild<QAbstractButton *>(u"activityBarAction"_s);
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    const auto queue = sequence->container().read(fieldActionQueueProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return queue->waiting(job).size() == 1; }));
    EXPECT_EQ(queue->waiting(job).first().action.step, u"start"_s);
    // The checklist as kept with the job, ticked a minute later.
    clock->moveAhead(60 * 1000);
    const QDateTime ticked = clock->now().toUTC();
    QWidget *level = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        level = mainWindow->findChild<QWidget *>(row);
        return level && level->isVisible();
    }));
    QTest::mouseClick(level, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return queue->waiting(job).size() == 2; }));

    const QDateTime back = tapped.addSecs(3600);
    ASSERT_TRUE(backend->setClock(back));
    clock->moveAhead(clock->now().msecsTo(back));
    ASSERT_TRUE(backend->startAgain());
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return queue->waiting(job).isEmpty() && keptCopyNotice().isEmpty(); }, 40s));
    EXPECT_EQ(where(), page);
    EXPECT_NE(activityPage(), nullptr);

    const ScheduledActivity stored = testsupport::awaitTask(
        sequence->container().read(calendarDatasourceProvider)->getActivity(job));
    EXPECT_EQ(stored.status, ScheduledActivityStatus::InProgress);
    ASSERT_TRUE(stored.startedAt);
    EXPECT_EQ(stored.startedAt->toQDateTime(), tapped);
    const Json checklist = sendElsewhere("GET", u"/activities/"_s + job + u"/checklist"_s);
    EXPECT_NE(checklist.dump().find("\"is_completed\":true"), std::string::npos)
        << checklist.dump();
    EXPECT_NE(
        checklist.dump().find(ticked.toString(Qt::ISODateWithMs).toStdString()), std::string::npos)
        << checklist.dump();
    const QStringList lines = backend->log().split(u'\n');
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [&](const QString &line) {
                      return line.contains(u" POST "_s)
                          && line.contains(u"/activities/"_s + job + u"/start "_s);
                  }),
        1);
}

// What one person kept on this computer is theirs: a colleague signed in on it after them, with
// the server down, does not see the job they kept, neither among the kept jobs nor on its page.
TEST_F(RestartWhileTheServerIsDown, AnotherPersonSignedInHereDoesNotSeeTheJobKeptBefore)
{
    ASSERT_NO_FATAL_FAILURE(registerAna());
    ASSERT_NO_FATAL_FAILURE(signInOnAFirstStart());
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() == u"/dashboard"_s; }))
        << where().toStdString();
    const Json bruno = sendElsewhere("POST",
        u"/companies/"_s + session().user->company->id + u"/team/create-with-user"_s,
        Json { { "name", "Bruno Reis" }, { "email", "bruno@shop.com" },
            { "password", "long enough 1" }, { "role", "fabricator" } });
    ASSERT_TRUE(bruno.value("success", false)) << bruno.dump();
    // His job, which Ana opens as the shop's owner.
    const Json brunoSignedIn = sendToBackend("POST", u"/auth/login"_s,
        Json { { "email", "bruno@shop.com" }, { "password", "long enough 1" } }, {});
    const Json &brunoId = brunoSignedIn["data"]["user"]["id"];
    const QString job
        = jobFor(brunoId.is_string() ? QString::fromStdString(brunoId.get<std::string>())
                                     : QString::number(brunoId.get<qint64>()));
    const QString page = u"/calendar/activity/"_s + job;
    ASSERT_NO_FATAL_FAILURE(go(page));
    ASSERT_TRUE(testsupport::waitUntil([&] { return activityPage() != nullptr; }));

    testsupport::awaitTask(sequence->container().notifier(authProvider)->logout());
    ASSERT_NO_FATAL_FAILURE(signInWithTheForm(u"bruno@shop.com"_s, u"long enough 1"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return session().status == AuthStatus::authenticated && session().user
            && session().user->email == u"bruno@shop.com"_s && !showsSignIn()
            && where() != u"/splash"_s;
    })) << where().toStdString();
    backend->stop();

    ASSERT_NO_FATAL_FAILURE(go(u"/calendar"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return failureShown(); }));
    EXPECT_EQ(keptJobRow(job), nullptr);
    ASSERT_NO_FATAL_FAILURE(go(page));
    ASSERT_TRUE(testsupport::waitUntil([&] { return failureShown(); }));
    EXPECT_EQ(activityPage(), nullptr);
    EXPECT_TRUE(keptCopyNotice().isEmpty());
}

// The kept jobs and the kept job's page in the installer's language, on a laptop's screen and a
// narrow window: build/ui-renders/kept-jobs-calendar-<language>-<width>.png and
// kept-job-page-<language>-<width>.png.
class KeptJobInHerLanguage : public RestartWhileTheServerIsDown,
                             public testing::WithParamInterface<const char *> { };

TEST_P(KeptJobInHerLanguage, SaysItIsTheCopyKeptOnThisComputer)
{
    const QString language = QString::fromLatin1(GetParam());
    ASSERT_NO_FATAL_FAILURE(registerAna());
    sendElsewhere("PUT", u"/auth/settings"_s, Json { { "locale", language.toStdString() } });
    ASSERT_NO_FATAL_FAILURE(signInOnAFirstStart());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !showsSignIn() && where() != u"/splash"_s; }));
    const QString job = jobFor(session().user->id);
    const QString page = u"/calendar/activity/"_s + job;
    ASSERT_NO_FATAL_FAILURE(go(page));
    ASSERT_TRUE(testsupport::waitUntil([&] { return activityPage() != nullptr; }));
    quit();
    ASSERT_NO_FATAL_FAILURE(promptsAnsweredBefore());

    ASSERT_NO_FATAL_FAILURE(launchWithTheServerDown());
    const AppLocalizations l10n = AppLocalizations::of(mainWindow.get());
    ASSERT_EQ(l10n.languageCode(), language.left(2));
    ASSERT_NO_FATAL_FAILURE(go(u"/calendar"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return keptJobRow(job) != nullptr; }));
    const auto *list = mainWindow->findChild<QWidget *>(u"keptJobs"_s);
    QStringList words;
    for (const QLabel *label : list->findChildren<QLabel *>())
        words.append(label->text());
    EXPECT_TRUE(words.contains(texts::keptJobsTitle(l10n))) << words.join(u'|').toStdString();
    picture(u"kept-jobs-calendar-"_s + language);
    QTest::mouseClick(keptJobRow(job), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() == page && activityPage(); }));
    const QString read = keptCopyNotice();
    EXPECT_FALSE(read.isEmpty());
    EXPECT_TRUE(read.startsWith(texts::activityKeptCopy(l10n, QString()))) << read.toStdString();
    picture(u"kept-job-page-"_s + language);
}

INSTANTIATE_TEST_SUITE_P(Languages, KeptJobInHerLanguage, testing::Values("pt-BR", "es-ES"),
    [](const auto &info) { return std::string(info.param[0] == 'p' ? "pt_BR" : "es"); });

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
