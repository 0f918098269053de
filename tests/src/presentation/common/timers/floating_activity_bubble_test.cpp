/*
 * Tests the floating timers of running activities, from the functions that compute and format
 * their time up to the widgets that stack, drag, fold and open them. The widget fixture replaces
 * clock, preferences, company, user and activity list in the container; a test fills `running`
 * through `setRunning()` and calls `start()` to build the bubble in a window of fixed size. Time
 * moves only when a test advances the manual clock. Every pixel and time expected below follows
 * from that window size and from `kNow`.
 */
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/support/support_sidebar_provider.h"
#include "presentation/common/team/crew_avatars.h"
#include "presentation/common/timers/active_activities_provider.h"
#include "presentation/common/timers/activity_timer_panel.h"
#include "presentation/common/timers/activity_timer_pill.h"
#include "presentation/common/timers/activity_timer_text.h"
#include "presentation/common/timers/floating_activity_bubble.h"
#include "presentation/common/timers/floating_activity_timer.h"
#include "presentation/common/widgets/edge_tab.h"

#include "prefs/preferences.h"
#include "state/container.h"
#include "support/case_call.h"
#include "support/wait.h"
#include "ui/buttons/icon_button.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace activitybubbletest {

// The one instant all activity times are counted from; the manual clock starts here too.
const QDateTime kNow(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// Counts backwards: `at(60)` is a minute before `kNow` and `at(0)` is `kNow` itself. Milliseconds
// times 1000 give the microseconds asked for.
DateTime at(qint64 secondsBeforeNow)
{
    return DateTime::fromMicrosecondsSinceEpoch(
        kNow.addSecs(-secondsBeforeNow).toMSecsSinceEpoch() * 1000, true);
}

// Sets no start and no check-in, so its elapsed time is zero until a test sets one.
ScheduledActivity activity(const QString &id)
{
    ScheduledActivity a;
    a.id = id;
    a.type = ScheduledActivityType::Install;
    return a;
}

User user(const QString &id)
{
    User u;
    u.id = id;
    u.name = u"User "_s + id;
    return u;
}

TEST(ActivityTimerText, FormatsMinutesBelowAnHourAndHoursAbove)
{
    struct Case {
        qint64 seconds;
        const char *text;
    };
    // 307 seconds are 5 minutes and 7 seconds. The hours appear at exactly 3600, and 360000
    // seconds read as 100 hours: they neither wrap at a day nor stop at two digits.
    for (const Case c : { Case { 0, "00:00" }, Case { 307, "05:07" }, Case { 3599, "59:59" },
             Case { 3600, "01:00:00" }, Case { 4025, "01:07:05" }, Case { 360000, "100:00:00" } }) {
        EXPECT_EQ(formatActivityElapsed(std::chrono::seconds(c.seconds)), QLatin1String(c.text))
            << c.seconds;
    }
}

// The time card's clock always says its hours: three minutes never read as three hours.
TEST(ActivityTimerText, TheTimeCardsClockAlwaysSaysItsHours)
{
    struct Case {
        qint64 seconds;
        const char *text;
    };
    // 218 seconds are 3 minutes and 38 seconds, written with zero hours in front. From one hour up
    // the text equals that of `formatActivityElapsed`.
    for (const Case c : { Case { 0, "00:00:00" }, Case { 218, "00:03:38" },
             Case { 4025, "01:07:05" }, Case { 360000, "100:00:00" } }) {
        EXPECT_EQ(formatActivityClock(std::chrono::seconds(c.seconds)), QLatin1String(c.text))
            << c.seconds;
    }
}

struct ElapsedCase {
    const char *name;
    // Changes a fresh activity into the one the case is about; the other fields are what is then
    // expected of it.
    testsupport::CaseCall<void(ScheduledActivity &)> shape;
    qint64 elapsedSeconds;
    bool paused;
    bool overtime;
};

class ActivityElapsed : public testing::TestWithParam<ElapsedCase> { };

TEST_P(ActivityElapsed, FollowsStartCheckInPauseAndPlan)
{
    const ManualClock clock(kNow);
    ScheduledActivity a = activity(u"a"_s);
    GetParam().shape(a);
    // The elapsed time is computed once and passed on, so the overtime check judges the same value
    // as the first expectation.
    const auto elapsed = activityElapsed(a, clock);
    EXPECT_EQ(elapsed.count(), GetParam().elapsedSeconds);
    EXPECT_EQ(isActivityPaused(a), GetParam().paused);
    EXPECT_EQ(isActivityOvertime(a, elapsed), GetParam().overtime);
}

INSTANTIATE_TEST_SUITE_P(Activities, ActivityElapsed,
    testing::Values(ElapsedCase { "started_without_check_in",
                        [](auto &a) { a.startedAt = at(307); }, 307, false, false },
        ElapsedCase { "neither_start_nor_check_in", [](auto &) {}, 0, false, false },
        ElapsedCase { "checked_in",
            [](auto &a) {
                // The check-in counts rather than the earlier start: 600 seconds, not 5000.
                a.startedAt = at(5000);
                a.checkedInAt = at(600);
            },
            600, false, false },
        ElapsedCase { "plan_not_yet_exceeded",
            [](auto &a) {
                // The plan is compared in whole minutes: 1859 seconds are still 30 minutes and not
                // over a plan of 30.
                a.startedAt = at(30 * 60 + 59);
                a.durationMinutes = 30;
            },
            1859, false, false },
        ElapsedCase { "plan_exceeded_at_a_whole_minute",
            [](auto &a) {
                // One second more makes 1860, which is 31 whole minutes and past the plan.
                a.startedAt = at(31 * 60);
                a.durationMinutes = 30;
            },
            1860, false, true },
        ElapsedCase { "paused_never_overtime_and_frozen",
            [](auto &a) {
                // Checked in 3600 seconds ago and paused 1800 seconds ago, so the time stands at
                // 1800. That is well over the plan of 10 minutes, yet a paused activity is not in
                // overtime.
                a.checkedInAt = at(3600);
                a.pausedAt = at(1800);
                a.durationMinutes = 10;
            },
            1800, true, false },
        ElapsedCase { "pause_after_check_out_is_no_pause",
            [](auto &a) {
                // The check-out ends the count at `kNow`, so the full 3600 seconds stand; the
                // pause time left in the activity neither shortens them nor marks it as paused.
                a.checkedInAt = at(3600);
                a.checkedOutAt = at(0);
                a.pausedAt = at(1800);
            },
            3600, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ActivityCrew, ListsEachUserOnceAssignedFirst)
{
    ScheduledActivity a = activity(u"a"_s);
    a.assignedUser = user(u"1"_s);
    // User 1 is both assigned and a participant, so six mentions make a crew of five.
    a.participants = { user(u"2"_s), user(u"1"_s), user(u"3"_s), user(u"4"_s), user(u"5"_s) };
    const QList<User> crew = activityCrew(a);
    ASSERT_EQ(crew.size(), 5);
    EXPECT_EQ(crew.first().id, u"1"_s);
    EXPECT_EQ(CrewAvatars::moreText(crew.size()), u"+2"_s);
    // Three avatars are drawn and the other two counted as "+2". The first takes 22 pixels, each
    // further one 15, and the count another 15: 22 + 30 + 15 = 67. Two avatars need 22 + 15 = 37
    // and no count.
    EXPECT_EQ(CrewAvatars::sizeFor(5), QSize(22 + 2 * 15 + 15, 22));
    EXPECT_EQ(CrewAvatars::sizeFor(2), QSize(37, 22));
    EXPECT_TRUE(CrewAvatars::moreText(3).isEmpty());
}

TEST(ActivityTimerPanelWidth, StaysBetween200And320)
{
    // The panel leaves 32 pixels of the window free and is then kept within its bounds: 300 gives
    // 268, 200 would give 168 and is raised to 200, 1280 is cut to 320.
    EXPECT_EQ(ActivityTimerPanel::widthFor(200), 200);
    EXPECT_EQ(ActivityTimerPanel::widthFor(300), 268);
    EXPECT_EQ(ActivityTimerPanel::widthFor(1280), 320);
}

class FloatingActivityBubbleTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store = std::make_shared<prefs::Preferences>(dir.filePath(u"prefs.ini"_s));
        // The source hands out the fixture's own `store`, so a test can write a preference before
        // the bubble exists and read what the bubble wrote.
        container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>(
                [this]() -> prefs::Preferences & { return *store; }));
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        member.id = u"1"_s;
        member.userRole = u"owner"_s;
        // Reads `member` when the provider runs, so a test that changes role or permissions does
        // so before `start()`.
        container.overrideWith(signedInCompanyProvider,
            [this](state::Ref &) { return std::optional<AuthCompany>(member); });
        container.overrideWithValue(signedInUserIdProvider, std::optional<QString>(u"7"_s));
        // Returns a copy of `running` at each run; changing the list has no effect until the
        // provider is invalidated, which `setRunning()` does.
        container.overrideWith(activeActivitiesProvider,
            [this](state::Ref &) -> QCoro::Task<QList<ScheduledActivity>> {
                co_return QList<ScheduledActivity>(running);
            });
        // The positions expected in the tests are worked out from 1280 by 720.
        host.resize(1280, 720);
    }

    // Can be called before `start()` to prepare the first list or after it to change the list
    // under a living bubble. Timers may be gone afterwards, so fetch them again from the bubble.
    void setRunning(QList<ScheduledActivity> activities)
    {
        running = std::move(activities);
        container.invalidate(activeActivitiesProvider);
        settle();
    }

    void start()
    {
        // The host window owns the bubble; the location callback records where it wants to go
        // instead of navigating.
        bubble = new FloatingActivityBubble(
            container, &host, [this](const QString &location) { navigated.append(location); });
        host.show();
        settle();
    }

    // Settles the container, lets the widgets handle their events, then settles again for the
    // state those events changed.
    void settle()
    {
        container.settle();
        QCoreApplication::processEvents();
        container.settle();
    }

    // Signed in as user 7 of company 1, the owner unless a test says otherwise.
    AuthCompany member;
    QTemporaryDir dir;
    std::shared_ptr<prefs::Preferences> store;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    // Declared before `host`, so it is destroyed after it: the bubble, a child of the host, still
    // has its container when it goes.
    state::Container container;
    QList<ScheduledActivity> running;
    QWidget host;
    LocalizationScope scope { &host, QLocale(u"en"_s) };
    // Null until `start()` and owned by `host`.
    FloatingActivityBubble *bubble = nullptr;
    QStringList navigated;
};

TEST_F(FloatingActivityBubbleTest, TimersStackUpAndCloseTheGapWhenOneEnds)
{
    ScheduledActivity first = activity(u"a"_s), second = activity(u"b"_s), third = activity(u"c"_s);
    first.startedAt = second.startedAt = third.startedAt = at(60);
    setRunning({ first, second, third });
    start();
    QList<FloatingActivityTimer *> timers = bubble->timers();
    ASSERT_EQ(timers.size(), 3);
    // Offsets count up from the window's lower edge: the first timer sits at 90 and each next one
    // 52 higher.
    EXPECT_EQ(timers[0]->bottom(), 90);
    EXPECT_EQ(timers[1]->bottom(), 142);
    EXPECT_EQ(timers[2]->bottom(), 194);
    // `QRect::bottom()` is the last row inside the rectangle, one less than the edge, hence the +
    // 1.
    EXPECT_EQ(timers[0]->geometry().bottom() + 1, 720 - 90);

    // Moving up by 40 raises the offset from 194 to 234.
    timers[2]->drag(QPointF(-30, -40)); // the user moves the third one
    setRunning({ second, third });
    timers = bubble->timers();
    ASSERT_EQ(timers.size(), 2);
    // With the first timer gone, the second drops from 142 into its place at 90, while the dragged
    // one does not join the closing up.
    EXPECT_EQ(timers[0]->activity().id, u"b"_s);
    EXPECT_EQ(timers[0]->bottom(), 90);
    EXPECT_EQ(timers[1]->bottom(), 234); // dragged: keeps its place
}

TEST_F(FloatingActivityBubbleTest, TicksOnTheClockAndTurnsRedPastThePlan)
{
    ScheduledActivity a = activity(u"a"_s);
    // 1858 seconds, two short of the 31 whole minutes at which a plan of 30 counts as exceeded.
    a.startedAt = at(30 * 60 + 58);
    a.durationMinutes = 30;
    setRunning({ a });
    start();
    FloatingActivityTimer *timer = bubble->timers().value(0);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->ticking());
    EXPECT_TRUE(timer->pulsing());
    EXPECT_EQ(timer->pill()->timeText(), u"30:58"_s);
    EXPECT_NE(timer->pill()->color(), QColor::fromRgba(FloatingActivityTimer::kOvertimeRed));

    // The clock moves in milliseconds. The timer is updated by hand, so the test does not wait for
    // a real tick.
    clock->advance(1000);
    timer->updateElapsed();
    EXPECT_EQ(timer->pill()->timeText(), u"30:59"_s);
    clock->advance(1000);
    timer->updateElapsed();
    EXPECT_EQ(timer->pill()->timeText(), u"31:00"_s);
    // At 1860 seconds the pill turns red, and the panel opened next shows the warning icon for the
    // same reason.
    EXPECT_EQ(timer->pill()->color(), QColor::fromRgba(FloatingActivityTimer::kOvertimeRed));

    QTest::mouseClick(timer->pill(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_NE(timer->panel(), nullptr);
    EXPECT_EQ(timer->panel()->statusIcon(), u"warning"_s);
}

TEST_F(FloatingActivityBubbleTest, PausedTimerStandsStill)
{
    ScheduledActivity a = activity(u"a"_s);
    // Worked from 600 until 100 seconds ago. The pause stops the pulse and puts the pause sign on
    // the pill, and five more seconds on the clock leave its text alone.
    a.checkedInAt = at(600);
    a.pausedAt = at(100);
    setRunning({ a });
    start();
    FloatingActivityTimer *timer = bubble->timers().value(0);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->pulsing());
    EXPECT_TRUE(timer->pill()->showsPause());
    const QString frozen = timer->pill()->timeText();
    clock->advance(5000);
    timer->updateElapsed();
    EXPECT_EQ(timer->pill()->timeText(), frozen);
}

TEST_F(FloatingActivityBubbleTest, DraggingStaysWithinTheWindow)
{
    setRunning({ activity(u"a"_s) });
    start();
    FloatingActivityTimer *timer = bubble->timers().value(0);
    ASSERT_NE(timer, nullptr);
    QTest::mousePress(timer->pill(), Qt::LeftButton, {}, QPoint(20, 20));
    // The move is built by hand to carry the held left button and a global position far beyond the
    // upper left corner.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20),
        timer->pill()->mapToGlobal(QPointF(-5000, -5000)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(timer->pill(), &move);
    QTest::mouseRelease(timer->pill(), Qt::LeftButton, {}, QPoint(20, 20));
    // The timer stops inside the window: at most 720 - 100 = 620 from the bottom and 1280 - 70 =
    // 1210 from the right.
    EXPECT_EQ(timer->bottom(), 720 - 100);
    EXPECT_EQ(timer->rightOffset(), 1280 - 70);
    EXPECT_EQ(timer->panel(), nullptr); // a drag is no tap

    // Dragging right and down lowers both offsets, which stop at 10.
    timer->drag(QPointF(10000, 10000));
    EXPECT_EQ(timer->bottom(), 10);
    EXPECT_EQ(timer->rightOffset(), 10);
}

TEST_F(FloatingActivityBubbleTest, FoldingIntoTheTabIsRememberedAndCounts)
{
    setRunning({ activity(u"a"_s) });
    start();
    FloatingActivityTimer *timer = bubble->timers().value(0);
    ASSERT_NE(timer, nullptr);
    QTest::mouseClick(timer->pill()->closeButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(bubble->timers().isEmpty());
    ASSERT_NE(bubble->collapsedTab(), nullptr);
    // Closing a timer folds the whole bubble and writes the state to the preferences at once.
    EXPECT_EQ(store->getBool(FloatingActivityBubble::kCollapsedKey), true);
    // For one activity the tab is as high as a bare tab with the same icon; with two running it
    // grows to make room for the count.
    EXPECT_EQ(bubble->collapsedTab()->sizeHint().height(),
        EdgeTab({ .icon = u"timer"_s }, nullptr).sizeHint().height());

    setRunning({ activity(u"a"_s), activity(u"b"_s) });
    ASSERT_NE(bubble->collapsedTab(), nullptr);
    EXPECT_GT(bubble->collapsedTab()->sizeHint().height(),
        EdgeTab({ .icon = u"timer"_s }, nullptr).sizeHint().height());

    // A click on the tab opens the bubble again: both timers return, the tab goes and the stored
    // state turns false.
    QTest::mouseClick(bubble->collapsedTab(), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    EXPECT_EQ(bubble->timers().size(), 2);
    EXPECT_EQ(bubble->collapsedTab(), nullptr);
    EXPECT_EQ(store->getBool(FloatingActivityBubble::kCollapsedKey), false);
}

TEST_F(FloatingActivityBubbleTest, StoredFoldWithNothingRunningDrawsNothing)
{
    // Written before the bubble is built, which takes its folded state from the store.
    store->setBool(FloatingActivityBubble::kCollapsedKey, true);
    start();
    EXPECT_TRUE(bubble->collapsed());
    // The bubble counts as folded, but without a running activity there is no tab to show.
    EXPECT_EQ(bubble->collapsedTab(), nullptr);
    EXPECT_TRUE(bubble->timers().isEmpty());
}

TEST_F(FloatingActivityBubbleTest, TimersKeepClearOfTheDockedSupportPanel)
{
    setRunning({ activity(u"a"_s) });
    container.notifier(supportSidebarProvider)->open();
    start();
    FloatingActivityTimer *timer = bubble->timers().value(0);
    ASSERT_NE(timer, nullptr);
    // The timer moves left to clear the panel: its right edge lies at 1280 - 400 - 16 = 864.
    // `right()` is inclusive as well, hence the + 1.
    EXPECT_EQ(timer->geometry().right() + 1, 1280 - 400 - 16);
}

TEST_F(FloatingActivityBubbleTest, DetailsNavigatesAndCompletionRefetches)
{
    int completions = 0;
    // Stands in for the completion dialog: it counts its calls and reports success, which is what
    // makes the bubble ask for the activities again. It is set before the bubble is built.
    container.overrideWithValue(activityCompletionFlowProvider,
        ActivityCompletionFlow([&](ScheduledActivity, QWidget *) -> QCoro::Task<bool> {
            ++completions;
            co_return true;
        }));
    setRunning({ activity(u"a7"_s) });
    start();
    FloatingActivityTimer *timer = bubble->timers().value(0);
    ASSERT_NE(timer, nullptr);
    timer->setExpanded(true);
    QTest::mouseClick(timer->panel()->findChild<QWidget *>(u"activityTimerDetails"_s),
        Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(navigated, QStringList { u"/calendar/activity/a7"_s });
    // Opening the details closes the panel, so it has to be expanded again before "Complete" can
    // be clicked.
    EXPECT_FALSE(timer->expanded());

    timer->setExpanded(true);
    QTest::mouseClick(timer->panel()->findChild<QWidget *>(u"activityTimerComplete"_s),
        Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(completions, 1);
    // The refresh counter went up once for the one completion.
    EXPECT_EQ(container.read(activeActivityRefreshProvider), 1);
}

// The open panel names the job's kind in capitals in the user's language.
TEST_F(FloatingActivityBubbleTest, TheOpenPanelNamesTheKindInTheUsersLanguage)
{
    setRunning({ activity(u"a7"_s) });
    const QList<std::pair<const char *, QString>> languages { { "en", u"INSTALLATION"_s },
        { "pt_BR", u"INSTALAÇÃO"_s }, { "es", u"INSTALACIÓN"_s } };
    for (const auto &[language, kind] : languages) {
        SCOPED_TRACE(language);
        scope.setLocale(QLocale(QString::fromLatin1(language)));
        // Each language gets a new bubble, built after the locale is set. In the first round the
        // pointer is null, and deleting null does nothing.
        delete bubble;
        start();
        FloatingActivityTimer *timer = bubble->timers().value(0);
        ASSERT_NE(timer, nullptr);
        timer->setExpanded(true);
        QStringList shown;
        // Looks through every label of the panel, so the test does not depend on which one holds
        // the kind.
        for (const QLabel *label : timer->panel()->findChildren<QLabel *>())
            shown.append(label->text());
        EXPECT_TRUE(shown.contains(kind)) << shown.join(u" | "_s).toStdString();
    }
}

// `assignedTo` is compared with the signed-in user, who is 7; `participant` is the id of a crew
// member in text form.
struct CompleteCase {
    const char *name;
    bool calendarEdit;
    std::optional<qint64> assignedTo;
    const char *participant; // nullptr: none
    bool offered;
};

class TimerCompletion : public FloatingActivityBubbleTest,
                        public testing::WithParamInterface<CompleteCase> { };

// The timer offers "Complete" only where the member may complete the job: his own job, or any
// job with the right to edit the calendar; an installer on a teammate's job sees its page only.
TEST_P(TimerCompletion, IsOfferedOnlyWhereTheMemberMayCompleteTheJob)
{
    const CompleteCase &c = GetParam();
    // Replaces the fixture's owner, whose role would not show the limits of an installer.
    member.userRole = u"installer"_s;
    member.userPermissions
        = PermissionMap { { u"calendar.view"_s, true }, { u"calendar.edit"_s, c.calendarEdit } };
    ScheduledActivity job = activity(u"a7"_s);
    job.startedAt = at(60);
    job.assignedTo = c.assignedTo;
    if (c.participant)
        job.participants = { user(QString::fromLatin1(c.participant)) };
    setRunning({ job });
    start();
    FloatingActivityTimer *timer = bubble->timers().value(0);
    ASSERT_NE(timer, nullptr);
    timer->setExpanded(true);
    // The link to the job's page is there in every case, which also proves that the panel was
    // built when "Complete" is missing.
    EXPECT_NE(timer->panel()->findChild<QWidget *>(u"activityTimerDetails"_s), nullptr);
    EXPECT_EQ(
        timer->panel()->findChild<QWidget *>(u"activityTimerComplete"_s) != nullptr, c.offered);
}

// Without the right to edit, being assigned (7) or on the crew ("7") is enough, while a job of
// user 3 with user 4, or one with nobody on it, is not. With the right, a job of user 3 is offered
// as well.
INSTANTIATE_TEST_SUITE_P(Rights, TimerCompletion,
    testing::Values(CompleteCase { "assignedToHim", false, 7, nullptr, true },
        CompleteCase { "onItsCrew", false, 3, "7", true },
        CompleteCase { "aTeammatesJob", false, 3, "4", false },
        CompleteCase { "unassigned", false, std::nullopt, nullptr, false },
        CompleteCase { "officeEditsTheCalendar", true, 3, nullptr, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace activitybubbletest
