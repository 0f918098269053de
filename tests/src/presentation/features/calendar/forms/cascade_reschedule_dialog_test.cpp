/*
 * Shows the cascade dialog over the calendar for an activity moved one day later and checks the
 * answer it gives back. The tests store the activities first, then open the calendar, and only
 * then call open(), which fetches a preview and starts the dialog without waiting for it. The
 * dialog's answer lands in the fixture's fields on a later turn of the event loop, so a test
 * clicks first, then waits for the flag, and reads the answer last.
 */
#include "../screens/calendar_screen_fixture.h"

#include "core/tasks/run_for_owner.h"
#include "data/models/calendar/calendar_requests.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/forms/cascade_reschedule_dialog.h"

#include <QPointer>

namespace cascaderescheduledialogtest {

using authtest::Json;
using namespace Qt::StringLiterals;

class CascadeRescheduleDialogTest : public calendarscreentest::CalendarScreenTest {
protected:
    // Opens the dialog for moving `moved` a day later, with the stand-in's first preview.
    void open(const QString &moved)
    {
        // The question and the request must describe the same move, to the next day at 09:00: the
        // dialog gets the question, while the first plan comes from the request.
        question = { moved, u"Install"_s, monday.addDays(1), u"09:00"_s };
        CascadeRequest request { day(1), u"09:00"_s, u"preserve_gaps"_s, true, {} };
        const auto actions = container.notifier(activityActionsProvider);
        const std::optional<CascadePlan> plan
            = testsupport::awaitTask(actions->previewCascade(moved, request));
        ASSERT_TRUE(plan->hasFollowers());
        // A dialog left open goes with its test's window, and answers on the next turn of the
        // event loop: by then its fixture is gone, and a later test's may stand in its memory.
        runForOwner(window, [this, plan, owner = QPointer<QWidget>(window)]() -> QCoro::Task<> {
            auto showing = showCascadeRescheduleDialog(window, container, question, *plan);
            std::optional<CascadeRescheduleResult> shown = co_await std::move(showing);
            if (!owner)
                co_return;
            // The answer is stored before the flag is raised, since the tests read it as soon as
            // they see the flag.
            answer = std::move(shown);
            answered = true;
        });
    }

    // The answer alone cannot tell a dialog still open from one closed without a result, as both
    // leave it empty; the flag marks that the dialog has ended.
    CascadeQuestion question;
    std::optional<CascadeRescheduleResult> answer;
    bool answered = false;
};

TEST_F(CascadeRescheduleDialogTest, AConfirmedFollowerPickedIsPreviewedAndReturned)
{
    signIn();
    const QString moved = addActivity(0, u"09:00"_s);
    const QString confirmed = addActivity(2, u"09:00"_s);
    // The confirmation is stored before the preview is fetched, so that the plan offers this
    // follower as a check box instead of moving it unasked.
    testsupport::awaitTask(client()->put(
        u"/activities/"_s + confirmed, Json { { "confirmed_at", "2026-01-01T10:00:00Z" } }));
    openCalendar();
    open(moved);
    auto *box = waitForChild<QAbstractButton>(u"cascadeConfirmed_"_s + confirmed);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    // The fresh preview moves the picked follower: its check box is gone.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // An enabled button is not enough to wait for, as it may still belong to the first plan;
        // the missing check box shows that the new plan has arrived.
        auto *apply = window->findChild<QAbstractButton *>(u"cascadeApply"_s);
        return apply && apply->isEnabled()
            && !window->findChild<QAbstractButton *>(u"cascadeConfirmed_"_s + confirmed);
    }));
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"cascadeApply"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered; }));
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (CascadeRescheduleResult { true, u"preserve_gaps"_s, { confirmed } }));
}

TEST_F(CascadeRescheduleDialogTest, KeepAsIsAfterAnotherModeStillKeepsTheGapsAndNoIds)
{
    signIn();
    const QString moved = addActivity(0, u"09:00"_s);
    addActivity(2, u"09:00"_s);
    openCalendar();
    open(moved);
    auto *workflow = waitForChild<QAbstractButton>(u"cascadeMode_recompute_workflow"_s);
    ASSERT_NE(workflow, nullptr);
    QTest::mouseClick(workflow, Qt::LeftButton);
    // The stand-in cannot plan that mode: the failed preview keeps the plan shown.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *apply = window->findChild<QAbstractButton *>(u"cascadeApply"_s);
        return apply && apply->isEnabled();
    }));
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"cascadeSkip"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered; }));
    ASSERT_TRUE(answer);
    // The answer equals a default result, so the mode clicked above must not leak into it.
    EXPECT_EQ(*answer, CascadeRescheduleResult {});
}

TEST_F(CascadeRescheduleDialogTest, AFollowerWithoutATitleIsNamedByItsTypeInTheUsersLanguage)
{
    signIn();
    const QString moved = addActivity(0, u"09:00"_s);
    addActivity(2, u"09:00"_s);
    openCalendar(QLocale(QLocale::Portuguese, QLocale::Brazil));
    open(moved);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto labels = window->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
            return label->isVisible() && label->text() == u"Instalação"_s;
        });
    }));
    // Hidden labels are found too, hence the visibility test. The comparison is exact: the moved
    // activity's title "Install" does not count as the raw key "install".
    const auto labels = window->findChildren<QLabel *>();
    EXPECT_TRUE(std::none_of(labels.begin(), labels.end(),
        [](const QLabel *label) { return label->isVisible() && label->text() == u"install"_s; }));
}

} // namespace cascaderescheduledialogtest
