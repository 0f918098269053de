#include "../screens/calendar_screen_fixture.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/features/calendar/activity_detail/activity_notes_editor.h"
#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"

#include "ui/text_area.h"

#include <functional>

namespace calendarrescheduleflowtest {

using authtest::Json;
using namespace Qt::StringLiterals;

// The calendar's writes started from a window, on an activity the backend no longer has: the
// refusal is no warning to book past, and reaches the user in the one failure text.
class RefusedActivityWrite : public calendarscreentest::CalendarScreenTest {
protected:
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
            return apiErrorUserMessage(
                std::current_exception(), AppLocalizations(u"en"_s), permissionLabelForKey);
        }
        ADD_FAILURE() << "the backend took a write on a deleted activity";
        return {};
    }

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
    EXPECT_EQ(window->findChild<QDialog *>(u"scheduleWarningDialog"_s), nullptr);
}

TEST_F(RefusedActivityWrite, ANewLengthShowsTheFailure)
{
    const QString expected = failureText([this](ActivityActionsNotifier &actions) {
        return actions.updateActivity(gone.id, Json { { "duration_minutes", 90 } });
    });
    runForOwner(window, [this]() -> QCoro::Task<> {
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
    runForOwner(window,
        [this]() -> QCoro::Task<> { co_await openEditNotesDialog(window, container, gone); });
    auto *field = waitForChild<ui::TextArea>(u"activityNotesField"_s);
    ASSERT_NE(field, nullptr);
    field->setText(u"Gate code 12"_s);
    QTest::mouseClick(waitForChild<QAbstractButton>(u"activityNotesSave"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == expected; }))
        << notice().toStdString();
}

} // namespace calendarrescheduleflowtest
