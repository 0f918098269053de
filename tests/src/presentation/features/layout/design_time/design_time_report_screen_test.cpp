/*
 * Runs the design time report screen against the test backend: sessions are posted, the screen is
 * opened by its route, and its labels, panels and CSV export are checked. What is shown depends on
 * who is signed in, so the member test switches users midway and the order of its requests
 * matters. The last test skips the backend and builds the report body from hand-made values.
 */
#include "presentation/features/layout/design_time/design_time_report_body.h"
#include "presentation/features/layout/design_time/design_time_report_screen.h"

#include "presentation/common/files/stored_file_fetch.h"

#include <QFile>
#include <QLabel>

// The fixture's texts are written with the string literals.
using namespace Qt::StringLiterals;

#include "../three_d/kitchen_3d_fixture.h"

namespace kitchen3dtest {

class DesignTimeReportScreenTest : public Kitchen3dScreens {
protected:
    // A fatal failure inside a called function only leaves that function; this wrapper stops the
    // set-up too, so no test body runs without a project.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInWithProject()); }

    // Posts one session for the signed-in user, starting at the test clock's present moment, so
    // that it falls on the day the report is opened.
    void recordToday(const char *session, int seconds)
    {
        const QString startedAt = clock->now().toUTC().toString(Qt::ISODateWithMs);
        post(u"/projects/"_s + projectId + u"/design-time"_s,
            Json { { "client_session_id", session }, { "started_at", startedAt.toStdString() },
                { "seconds", seconds } });
    }

    // Gives an empty string while the label is not shown, which lets the waits below poll it
    // before the screen has loaded.
    [[nodiscard]] QString text(const QString &name) const
    {
        const QLabel *label = shown<QLabel>(name);
        return label ? label->text() : QString();
    }
};

TEST_F(DesignTimeReportScreenTest, TheOwnerSeesTheTeamsTimeAndSavesItAsCsv)
{
    // 3600 + 1500 = 5100 seconds, which is the 1 h 25 min expected on the screen and, as 5100 /
    // 3600 rounded, the 1.42 hours expected in the CSV.
    recordToday("s1", 3600);
    recordToday("s2", 1500);
    testsupport::TemporaryDataFolder folder;
    const QString saved = folder.filePath(u"copy.csv"_s);
    QString suggested;
    // Replaces the save dialog with a function that notes the suggested name and answers with a
    // path in the temporary folder, so the export runs without anyone choosing a place.
    container.overrideWithValue(
        fileSaveChooserProvider, FileDownloadHelper::SaveLocationChooser([&](const QString &name) {
            suggested = name;
            return std::optional(saved);
        }));
    open(u"/settings/design-time"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<DesignTimeReportScreen>({}); }));
    // The screen exists before its figures arrive, so the total is waited for separately; the
    // panels are only checked once it is there.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return text(u"design-time-total"_s) == u"1 h 25 min in 2 sessions"_s; }));
    EXPECT_TRUE(shown<QWidget>(u"design-time-designers"_s));
    EXPECT_FALSE(shown<QWidget>(u"design-time-own-only"_s));
    render(u"design-time-report"_s);

    click(u"design-time-export"_s);
    // The click only starts the export, so the test waits for the file before opening it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return QFile::exists(saved); }));
    EXPECT_TRUE(suggested.startsWith(u"design-time_"_s));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"Lee kitchen\",1.42,2"));
}

TEST_F(DesignTimeReportScreenTest, AMemberWithoutTheReportRightSeesOnlyTheirOwnTime)
{
    // An hour of the owner's time that must stay out of the member's total: with it the report
    // would read 1 h 20 min instead of 20 min.
    recordToday("owner", 3600);
    ASSERT_LT(postToBackend(u"/auth/register"_s,
                  Json { { "name", "Dee Park" }, { "email", "dee@shop.com" },
                      { "password", "dee pass 12" }, { "password_confirmation", "dee pass 12" } }),
        300);
    // The company id is read and the invitation sent while the owner is still signed in; after the
    // login below, the provider holds the new user instead.
    const QString company = container.read(authProvider).user->company->id;
    post(u"/companies/"_s + company + u"/team"_s,
        Json { { "email", "dee@shop.com" }, { "role", "member" } });
    const QString invitation = backend->invitationToken(u"dee@shop.com"_s);
    const auto auth = container.notifier(authProvider);
    // The invited person has to be signed in before accepting, because the requests that follow
    // are made in their name.
    ASSERT_TRUE(testsupport::awaitTask(auth->login(u"dee@shop.com"_s, u"dee pass 12"_s)));
    post(u"/invitations/"_s + invitation + u"/accept"_s, Json::object());
    // The user held by the app was loaded before the invitation was accepted. Refreshing it brings
    // in the company, which the next line requires.
    testsupport::awaitTask(auth->refreshUserSilently());
    ASSERT_TRUE(container.read(authProvider).user->company.has_value());
    recordToday("dee", 1200);

    open(u"/settings/design-time"_s, QLocale(QLocale::English), QSize(1280, 900));
    // On a timeout the text actually shown is printed, which tells a wrong total from a screen
    // that never loaded.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return text(u"design-time-total"_s) == u"20 min in 1 session"_s;
    })) << text(u"design-time-total"_s).toStdString();
    EXPECT_TRUE(text(u"design-time-own-only"_s).startsWith(u"Only your own time."_s));
    EXPECT_FALSE(shown<QWidget>(u"design-time-designers"_s));
    render(u"design-time-report-own"_s);
}

TEST_F(DesignTimeReportScreenTest, TheReportReadsInPortugueseAndSpanish)
{
    recordToday("s1", 3600);
    const std::pair<QLocale, QString> languages[] {
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"1 h em 1 sessão"_s },
        { QLocale(QLocale::Spanish, QLocale::Spain), u"1 h en 1 sesión"_s },
    };
    for (const auto &[locale, total] : languages) {
        SCOPED_TRACE(locale.name().toStdString());
        // open() makes a new window for each language, so the former one is removed first and its
        // labels cannot be mistaken for the new ones. Deleting a null pointer does nothing, so the
        // first pass needs no special case.
        delete window;
        open(u"/settings/design-time"_s, locale, QSize(1280, 900));
        // The designers panel shows that the report has loaded, so the total can then be compared
        // at once.
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"design-time-designers"_s); }));
        EXPECT_EQ(text(u"design-time-total"_s), total);
        render(u"design-time-report-"_s + locale.name());
    }
}

TEST_F(DesignTimeReportScreenTest, AReportOfOnesOwnTimeSaysSoAndShowsNoDesigners)
{
    // This page only supplies a window in English to hold the bodies built below.
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 900));
    // A designer row is present although companyWide is false, which proves that the flag and not
    // the list decides whether designers are shown. The project has no name, so its row must read
    // "Untitled project".
    const DesignTimeReport own { .companyWide = false,
        .totalSeconds = 7200,
        .sessions = 1,
        .byDesigner = { { .id = u"1"_s, .name = u"Ana"_s, .seconds = 7200, .sessions = 1 } },
        .byProject = { { .id = u"7"_s, .seconds = 7200, .sessions = 1 } } };
    // The body gets its report directly, so there is nothing to wait for.
    auto *body = new DesignTimeReportBody(own, window);
    body->show();
    EXPECT_EQ(text(u"design-time-total"_s), u"2 h in 1 session"_s);
    EXPECT_TRUE(text(u"design-time-own-only"_s).startsWith(u"Only your own time."_s));
    EXPECT_FALSE(shown<QWidget>(u"design-time-designers"_s));
    const auto *projects = shown<QWidget>(u"design-time-projects"_s);
    ASSERT_NE(projects, nullptr);
    QStringList cells;
    for (const QLabel *label : projects->findChildren<QLabel *>())
        cells.append(label->text());
    EXPECT_TRUE(cells.contains(u"Untitled project"_s));
    // Both bodies use the same object names, so the first must be gone before the second is
    // searched; otherwise its projects panel would still be found.
    delete body;

    // Nothing counted: the empty state, whatever rows came.
    auto *empty = new DesignTimeReportBody(DesignTimeReport { .byProject = own.byProject }, window);
    // This report has a project row but no seconds or sessions, so the panel of projects must give
    // way to the empty state.
    empty->show();
    EXPECT_TRUE(shown<QWidget>(u"design-time-empty"_s));
    EXPECT_FALSE(shown<QWidget>(u"design-time-projects"_s));
    delete empty;
}

} // namespace kitchen3dtest
