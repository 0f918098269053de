/*
 * Starts calendar writes that the backend refuses and checks that the refusal is neither swallowed
 * nor taken for a warning. Setup keeps a copy of an activity and then deletes it on the backend.
 * The window tests first send the write straight through the notifier to learn the expected words,
 * then run the window's own flow and wait for the same words as a notice. The holder tests compare
 * no words: they require that awaiting the write throws.
 */
#include "../screens/calendar_screen_fixture.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/install_sign_off_holder.h"
#include "presentation/common/html/note_editor.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/features/calendar/activity_detail/activity_notes_editor.h"
#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"
#include "presentation/features/calendar_import/screens/calendar_import_holder.h"

#include "ui/text_area.h"

#include <functional>

#include <QPlainTextEdit>

namespace calendarrescheduleflowtest {

using authtest::Json;
using namespace Qt::StringLiterals;

// The calendar's writes started from a window, on an activity the backend no longer has: the
// refusal is no warning to book past, and reaches the user in the one failure text.
class RefusedActivityWrite : public calendarscreentest::CalendarScreenTest {
protected:
    // The order matters: the copy is read while the activity still exists, and the delete has
    // finished before a test writes. The window gets an English localization scope so that its
    // words match those built in failureText.
    void SetUp() override
    {
        signIn();
        const QString id = addActivity(0, u"09:00"_s);
        gone = ScheduledActivity::fromJson(stored(id));
        testsupport::awaitTask(client()->deleteRequest(u"/activities/"_s + id));
        window = new QWidget;
        window->resize(800, 600);
        new LocalizationScope(window, QLocale(QLocale::English));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // The words the one failure text gives for the refusal of the same write.
    QString failureText(const std::function<QCoro::Task<>(ActivityActionsNotifier &)> &write)
    {
        const auto actions = container.notifier(activityActionsProvider);
        try {
            testsupport::awaitTask(write(*actions));
        } catch (...) {
            // The words are built from the caught exception, so the tests need no fixed text.
            // std::current_exception() has to be called inside this handler, while the exception
            // is being handled.
            return apiErrorUserMessage(
                std::current_exception(), AppLocalizations(u"en"_s), permissionLabelForKey);
        }
        // ADD_FAILURE records the failure without stopping the test, so a string must still be
        // returned; the empty one makes the move test stop at its own check.
        ADD_FAILURE() << "the backend took a write on a deleted activity";
        return {};
    }

    // Copy taken before the delete: the backend no longer has this id, but the fields can still be
    // read.
    ScheduledActivity gone;
};

TEST_F(RefusedActivityWrite, AMoveShowsTheFailureAndNoWarning)
{
    const QString expected = failureText([this](ActivityActionsNotifier &actions) {
        return actions.rescheduleActivity(gone.id, { day(1) });
    });
    ASSERT_FALSE(expected.isEmpty());
    runForOwner(window, [this]() -> QCoro::Task<> {
        co_await applyCalendarActivityReschedule(window, container, gone, monday.addDays(1));
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == expected; }))
        << notice().toStdString();
    // Looked up only once the notice is there; any earlier, a missing dialog could just mean that
    // the refusal had not come back yet.
    EXPECT_EQ(window->findChild<QDialog *>(u"scheduleWarningDialog"_s), nullptr);
}

TEST_F(RefusedActivityWrite, ANewLengthShowsTheFailure)
{
    const QString expected = failureText([this](ActivityActionsNotifier &actions) {
        return actions.updateActivity(gone.id, Json { { "duration_minutes", 90 } });
    });
    runForOwner(window, [this]() -> QCoro::Task<> {
        // A length of 60 minutes changed by 30 makes 90, the length the reference write above
        // sends.
        co_await saveActivityLength(window, container, gone.id, 60, 30);
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == expected; }))
        << notice().toStdString();
}

TEST_F(RefusedActivityWrite, EditedNotesShowTheFailure)
{
    const QString expected = failureText([this](ActivityActionsNotifier &actions) {
        return actions.updateActivityNotes(gone.id, u"Gate code 12"_s, std::nullopt);
    });
    // The task stays suspended while the dialog is open, and control comes back here so that the
    // test can type and save.
    runForOwner(window,
        [this]() -> QCoro::Task<> { co_await openEditNotesDialog(window, container, gone); });
    auto *field = waitForChild<NoteEditor>(u"activityNotesEditor"_s);
    ASSERT_NE(field, nullptr);
    field->textEdit()->setPlainText(u"Gate code 12"_s);
    QTest::mouseClick(waitForChild<QAbstractButton>(u"activityNotesSave"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == expected; }))
        << notice().toStdString();
}

// Each write the calendar's pages hand to a holder: a refusal of the stand-in reaches the caller,
// which shows it, instead of being answered as done.
struct RefusedWriteCase {
    // Becomes the test's suffix through the name generator below, so it must be unique and hold
    // only letters, digits and underscores.
    const char *name;
    // Takes references, which a suspended coroutine goes on using; the fixture members passed in
    // outlive the awaited task.
    std::function<QCoro::Task<>(state::Container &, const ScheduledActivity &gone)> write;
};

// Adds only the parameter. SetUp is inherited and runs for each case, so no case depends on what
// another one wrote.
class RefusedHolderWrite : public RefusedActivityWrite,
                           public testing::WithParamInterface<RefusedWriteCase> { };

TEST_P(RefusedHolderWrite, ReachesTheCaller)
{
    // Made outside the macro and then moved in, so the expectation covers what awaiting the task
    // throws.
    auto writing = GetParam().write(container, gone);
    EXPECT_ANY_THROW(testsupport::awaitTask(std::move(writing)));
}

// Each write is named before it is awaited: g++ 12 destroys twice a temporary with members
// of its own inside a co_await.
INSTANTIATE_TEST_SUITE_P(Writes, RefusedHolderWrite,
    testing::Values(RefusedWriteCase { "moveOfAGoneActivity",
                        [](state::Container &scope, const ScheduledActivity &gone) {
                            // A batch of one item. This lambda hands the task back without
                            // awaiting it, so it is no coroutine itself and needs no named task.
                            const Json updates
                                = Json::array({ Json { { "id", gone.id.toStdString() },
                                    { "scheduled_date", "2026-03-02" } } });
                            return scope.notifier(activityActionsProvider)->moveActivities(updates);
                        } },
        RefusedWriteCase { "followUpWithoutATitle",
            [](state::Container &scope, const ScheduledActivity &gone) -> QCoro::Task<> {
                auto sending = scope.notifier(activityActionsProvider)
                                   ->sendFollowUp(gone, FollowUpInput {}, QDate(2026, 3, 2));
                co_await std::move(sending);
            } },
        RefusedWriteCase { "signOffOfAGoneActivity",
            [](state::Container &scope, const ScheduledActivity &gone) -> QCoro::Task<> {
                auto creating = scope.notifier(installSignOffHolderProvider)->create(gone.id);
                co_await std::move(creating);
            } },
        RefusedWriteCase { "workHoursOfNoMember",
            [](state::Container &scope, const ScheduledActivity &gone) -> QCoro::Task<> {
                // The company is the activity's own, which leaves the user id as the part that
                // matches no member.
                auto updating = scope.notifier(teamManagerProvider)
                                    ->updateMemberWorkHours(gone.companyId, u"999999"_s,
                                        u"member"_s, OpaqueJson(Json::object()));
                co_await std::move(updating);
            } },
        RefusedWriteCase { "importWithoutAList",
            [](state::Container &scope, const ScheduledActivity &) -> QCoro::Task<> {
                // The events key holds a string and not a list. The activity plays no part here,
                // so its parameter has no name.
                auto committing = scope.notifier(calendarImportHolderProvider)
                                      ->commit(Json { { "events", "none" } });
                co_await std::move(committing);
            } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace calendarrescheduleflowtest
