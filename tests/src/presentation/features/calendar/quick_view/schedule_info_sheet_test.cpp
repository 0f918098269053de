/*
 * Checks the schedule sheet from its text rules up to its use as a dialog. The first tests call
 * parseStart, durationOf and endLabel directly. The next ones build a ScheduleInfoSheet and follow
 * how its fields, end label and result() move together. The last opens it with
 * showScheduleInfoSheet in a real window and awaits the task, which yields the values on save and
 * nullopt on cancel.
 */
#include "presentation/features/calendar/quick_view/schedule_info_sheet.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scheduleinfosheettest {

using scheduleinfo::Start;

TEST(ScheduleInfoRules, StartTextsReadAsHourAndMinute)
{
    // A colon and numbers on both sides are required, leading zeros are not, and seconds are
    // dropped. Text that does not fit reads as no start at all.
    const struct {
        std::optional<QString> text;
        std::optional<Start> start;
    } cases[] = {
        { u"09:30"_s, Start { 9, 30 } },
        { u"9:5"_s, Start { 9, 5 } },
        { u"14:00:00"_s, Start { 14, 0 } },
        { std::nullopt, std::nullopt },
        { u"  "_s, std::nullopt },
        { u"0930"_s, std::nullopt },
        { u"nine:thirty"_s, std::nullopt },
        { u"9:xx"_s, std::nullopt },
    };
    for (const auto &c : cases)
        EXPECT_EQ(scheduleinfo::parseStart(c.text), c.start)
            << c.text.value_or(u"(none)"_s).toStdString();
}

TEST(ScheduleInfoRules, DurationIsClampedAndEndWrapsPastMidnight)
{
    // The length is hours times 60 plus minutes, held between 15 and 1440: 30 hours make 1800 and
    // become 1440. A part that is no number counts as 0, and so does one too large for an int,
    // which is why the last row ends at 15.
    const struct {
        QString hours;
        QString minutes;
        int duration;
    } durations[] = {
        { u"1"_s, u"30"_s, 90 },
        { u"0"_s, u"5"_s, 15 },
        { u"30"_s, u"0"_s, 1440 },
        { u""_s, u"45"_s, 45 },
        { u" 2 "_s, u"x"_s, 120 },
        { u"99999999999"_s, u"0"_s, 15 },
    };
    for (const auto &c : durations)
        EXPECT_EQ(scheduleinfo::durationOf(c.hours, c.minutes), c.duration)
            << c.hours.toStdString() << "/" << c.minutes.toStdString();
    // 23:30 plus 60 minutes is 24:30, shown as 00:30 with no mark for the next day.
    EXPECT_EQ(scheduleinfo::endLabel(Start { 23, 30 }, 60), u"00:30"_s);
    EXPECT_EQ(scheduleinfo::endLabel(Start { 9, 5 }, 90), u"10:35"_s);
    EXPECT_EQ(scheduleinfo::endLabel(std::nullopt, 60), std::nullopt);
}

TEST(ScheduleInfoSheet, FieldsFollowTheGivenValuesAndTheEndFollowsTheTyping)
{
    ScheduleInfoSheet sheet(QDate(2026, 3, 5), 90, u"9:5"_s);
    EXPECT_EQ(sheet.hoursField()->text(), u"1"_s);
    EXPECT_EQ(sheet.minutesField()->text(), u"30"_s);
    EXPECT_EQ(sheet.endText()->text(), u"Ends at 10:35"_s);
    // Setting the text from code updates the end as well: 2 h 30 min is 150 minutes, and 9:05 plus
    // 150 gives 11:35. The start "9:5" comes back as "09:05".
    sheet.hoursField()->setText(u"2"_s);
    EXPECT_EQ(sheet.endText()->text(), u"Ends at 11:35"_s);
    EXPECT_EQ(sheet.result(), (ScheduleInfoResult { QDate(2026, 3, 5), u"09:05"_s, 150 }));

    // "soon" does not parse, so the sheet has no start and no end to show, and a missing length is
    // offered as 1 h 0 min.
    ScheduleInfoSheet untimed(QDate(2026, 3, 5), std::nullopt, u"soon"_s);
    EXPECT_EQ(untimed.hoursField()->text(), u"1"_s);
    EXPECT_EQ(untimed.minutesField()->text(), u"0"_s);
    // This sheet is never shown, so isVisible() would be false for any child; isHidden() reads the
    // label's own state.
    EXPECT_TRUE(untimed.endText()->isHidden());
    EXPECT_EQ(untimed.result().scheduledTime, std::nullopt);
}

TEST(ScheduleInfoSheet, ClearingTheStartHidesTheEndAndKeepsTheLength)
{
    ScheduleInfoSheet sheet(QDate(2026, 3, 5), 45, u"08:00"_s);
    sheet.show();
    auto *time = sheet.findChild<QAbstractButton *>(u"scheduleInfoTime"_s);
    ASSERT_NE(time, nullptr);
    // The clear button sits inside the time button and is looked up as its child. It goes away
    // together with the start it clears.
    auto *clear = time->findChild<QAbstractButton *>();
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(sheet.endText()->isHidden());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(sheet.result(), (ScheduleInfoResult { QDate(2026, 3, 5), std::nullopt, 45 }));
}

TEST(ScheduleInfoSheet, SaveGivesTheValuesAndCancelGivesNothing)
{
    QWidget window;
    window.resize(700, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto open
        = [&] { return showScheduleInfoSheet(&window, QDate(2026, 3, 5), 60, u"23:30"_s); };
    // Waits until the named button is visible and returns it without clicking; callers check for
    // null first.
    const auto pressed = [&](const QString &button) {
        QAbstractButton *found = nullptr;
        testsupport::waitUntil([&] {
            found = window.findChild<QAbstractButton *>(button);
            return found && found->isVisible();
        });
        return found;
    };

    auto saved = open();
    auto *minutes = window.findChild<ui::TextField *>(u"scheduleInfoMinutes"_s);
    ASSERT_NE(minutes, nullptr);
    // The opening 60 minutes fill the fields as 1 h 0 min, so typing 15 makes 75.
    minutes->setText(u"15"_s);
    QAbstractButton *save = pressed(u"scheduleInfoSave"_s);
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(testsupport::awaitTask(std::move(saved)),
        (ScheduleInfoResult { QDate(2026, 3, 5), u"23:30"_s, 75 }));

    // Both sheets use the same object names, so the first must be gone before the lookups below,
    // or they could find its fields.
    testsupport::waitUntil([&] { return !window.findChild<ScheduleInfoSheet *>(); });
    auto cancelled = open();
    // Something is changed before cancelling, so the nullopt below shows that edits are dropped.
    window.findChild<ui::TextField *>(u"scheduleInfoHours"_s)->setText(u"3"_s);
    QAbstractButton *cancel = pressed(u"scheduleInfoCancel"_s);
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(testsupport::awaitTask(std::move(cancelled)), std::nullopt);
}

} // namespace scheduleinfosheettest
