/*
 * Runs the activity editor in a real window against the signed-in server and follows one save
 * through its reason dialog. The editor is built directly on the fixture's container, without
 * going through the router, and the result is checked on the record the server stored.
 */
#include "../screens/calendar_screen_fixture.h"

#include "presentation/features/calendar/edit_activity/edit_activity_screen.h"

#include "ui/text_area.h"

#include <QPlainTextEdit>

namespace editactivityscreentest {

using authtest::Json;
using calendarscreentest::text;
using namespace Qt::StringLiterals;

class EditActivityScreenTest : public calendarscreentest::CalendarScreenTest {
protected:
    EditActivityScreen *openEditor(const QString &activityId)
    {
        // Assigned to the fixture's `window`, where the test looks for the dialog's button.
        window = new QWidget;
        window->resize(1280, 900);
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(window);
        auto *editor = new EditActivityScreen(container, activityId, window);
        layout->addWidget(editor);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return editor;
    }
};

TEST_F(EditActivityScreenTest, ANotesChangeAsksAnOptionalReasonAndSavesBoth)
{
    signIn();
    // Set before the editor opens. The reason is required for a reschedule, so this save, which
    // touches the notes alone, must leave confirm enabled.
    putCalendarSettings(Json { { "require_reschedule_reason", true } });
    const QString activity = addActivity(1, u"09:00"_s);
    openEditor(activity);
    auto *notes = waitForChild<ui::TextArea>(u"editActivityNotes"_s);
    ASSERT_NE(notes, nullptr);
    notes->setText(u"Bring the long ladder"_s);
    auto *save = waitForChild<QAbstractButton>(u"saveButton"_s);
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    auto *reason = waitForChild<ui::TextArea>(u"rescheduleReasonField"_s);
    ASSERT_NE(reason, nullptr);
    auto *confirm = window->findChild<QAbstractButton *>(u"rescheduleReasonConfirm"_s);
    // Neither the day nor the time changed: the reason is optional.
    EXPECT_TRUE(confirm->isEnabled());
    // The spaces at both ends check that the reason is trimmed before it is sent.
    reason->setText(u"  Client called  "_s);
    QTest::mouseClick(confirm, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return stored(activity)["notes"] == "Bring the long ladder"; }));
    EXPECT_EQ(text(stored(activity)["change_reason"]), u"Client called"_s);
    EXPECT_EQ(text(stored(activity)["scheduled_time"]), u"09:00"_s);
}

} // namespace editactivityscreentest
