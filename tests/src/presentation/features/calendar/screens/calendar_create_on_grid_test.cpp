/*
 * Books time by mouse on empty parts of the week grid and reads the draft of the dialog that
 * opens. Points come from a day column and a minute of the day, so the expected date, time and
 * length follow from the same numbers.
 */
#include "calendar_screen_fixture.h"

#include "presentation/common/calendar/forms/create_activity_dialog.h"

namespace calendarscreentest {

class CalendarCreateOnGridTest : public CalendarScreenTest {
protected:
    // Polls until the dialog is visible; null means none was ever found.
    CreateActivityDialog *createDialog()
    {
        CreateActivityDialog *found = nullptr;
        testsupport::waitUntil([&] {
            found = window->findChild<CreateActivityDialog *>();
            return found && found->isVisible();
        });
        return found;
    }
};

TEST_F(CalendarCreateOnGridTest, AClickOnEmptyTimeBooksThatQuarterOfThatDay)
{
    signIn();
    WeekGridCanvas *canvas = openCalendar();
    ASSERT_NE(canvas, nullptr);
    // Column 2 is Wednesday and 14:05 falls in the quarter that starts at 14:00. The extra pixel
    // keeps rounding from landing above the line.
    QTest::mouseClick(
        canvas, Qt::LeftButton, {}, canvas->pointAt(2, 14 * 60 + 5).toPoint() + QPoint(0, 1));
    CreateActivityDialog *dialog = createDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->draft().date, monday.addDays(2));
    EXPECT_EQ(dialog->draft().time, QTime(14, 0));
    // No span was dragged: the form suggests its hour.
    EXPECT_EQ(dialog->draft().durationMinutes, 60);
}

TEST_F(CalendarCreateOnGridTest, ADragOverEmptyTimeBooksItsSpanAndEscapeBooksNothing)
{
    signIn();
    WeekGridCanvas *canvas = openCalendar();
    ASSERT_NE(canvas, nullptr);
    const QPoint from = canvas->pointAt(4, 10 * 60).toPoint() + QPoint(0, 1);
    const QPoint to = canvas->pointAt(4, 12 * 60 + 30).toPoint() + QPoint(0, 1);

    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, to);
    // Escape comes while the button is still down, so the release that follows has no span left to
    // book.
    QTest::keyClick(canvas, Qt::Key_Escape);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    EXPECT_EQ(window->findChild<CreateActivityDialog *>(), nullptr);

    // Dragged upwards, from 12:30 to 10:00: the draft must still start at the earlier end and last
    // 150 minutes.
    QTest::mousePress(canvas, Qt::LeftButton, {}, to);
    QTest::mouseMove(canvas, from + QPoint(0, 20));
    QTest::mouseMove(canvas, from);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from);
    CreateActivityDialog *dialog = createDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->draft().date, monday.addDays(4));
    EXPECT_EQ(dialog->draft().time, QTime(10, 0));
    EXPECT_EQ(dialog->draft().durationMinutes, 150);
}

} // namespace calendarscreentest
