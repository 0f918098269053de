#include "presentation/common/calendar/work_hours_day_card.h"
#include "presentation/common/calendar/work_hours_editor.h"
#include "presentation/common/calendar/work_hours_time_field.h"

#include "l10n/app_localizations.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/pickers/time_picker.h"

#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace workhourseditortest {

WorkSchedule scheduleOf(const QList<std::pair<QString, WorkDaySchedule>> &days)
{
    WorkSchedule schedule;
    for (const auto &[key, day] : days)
        schedule = schedule.copyWithDay(key, day);
    return schedule;
}

const WorkDaySchedule kFullDay { true, u"07:30"_s, u"17:00"_s, u"12:00"_s, u"13:00"_s };

class WorkHoursEditorTest : public testing::Test {
protected:
    void open(const WorkSchedule &schedule)
    {
        editor = std::make_unique<WorkHoursEditor>(
            l10n, schedule, [this](const WorkSchedule &changed) { reports.push_back(changed); });
        editor->resize(700, 1400);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }
    WorkHoursDayCard *card(int index) const { return editor->cards().at(index); }
    void clickSwitch(int index) { QTest::mouseClick(card(index)->workdaySwitch(), Qt::LeftButton); }

    AppLocalizations l10n { u"en"_s, u"US"_s };
    std::unique_ptr<WorkHoursEditor> editor;
    std::vector<WorkSchedule> reports;
};

struct SwitchCase {
    const char *name;
    WorkDaySchedule before;
    WorkDaySchedule expected;
};

class WorkdaySwitch : public WorkHoursEditorTest,
                      public testing::WithParamInterface<SwitchCase> { };

TEST_P(WorkdaySwitch, ReportsTheDayAsTheSwitchLeavesIt)
{
    open(scheduleOf({ { u"monday"_s, GetParam().before } }));

    clickSwitch(0);

    ASSERT_EQ(reports.size(), 1U);
    const WorkDaySchedule monday = reports.back()[u"monday"_s];
    const WorkDaySchedule &expected = GetParam().expected;
    EXPECT_EQ(monday.enabled, expected.enabled);
    EXPECT_EQ(monday.start, expected.start);
    EXPECT_EQ(monday.end, expected.end);
    EXPECT_EQ(monday.lunchStart, expected.lunchStart);
    EXPECT_EQ(monday.lunchEnd, expected.lunchEnd);
    EXPECT_EQ(card(0)->timeFields().size(), expected.enabled ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(Days, WorkdaySwitch,
    testing::Values(SwitchCase { "offWithoutTimesGetsEightToSix", {},
                        { true, u"08:00"_s, u"18:00"_s, std::nullopt, std::nullopt } },
        SwitchCase { "offLosesEveryTime", kFullDay, {} },
        SwitchCase { "onKeepsTimesItHad",
            { false, u"09:00"_s, std::nullopt, u"12:30"_s, std::nullopt },
            { true, u"09:00"_s, u"18:00"_s, u"12:30"_s, std::nullopt } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkHoursEditorTest, OffAndOnAgainGivesEightToSixAgain)
{
    open(scheduleOf({ { u"monday"_s, kFullDay } }));
    clickSwitch(0);
    clickSwitch(0);

    const WorkDaySchedule monday = editor->schedule()[u"monday"_s];
    EXPECT_EQ(monday.start, u"08:00"_s);
    EXPECT_EQ(monday.end, u"18:00"_s);
    EXPECT_FALSE(monday.lunchStart);
}

TEST_F(WorkHoursEditorTest, AMissingDayIsADayOff)
{
    open(scheduleOf({ { u"monday"_s, kFullDay } }));

    ASSERT_EQ(editor->cards().size(), 7);
    EXPECT_TRUE(card(0)->workdaySwitch()->isChecked());
    EXPECT_FALSE(card(6)->workdaySwitch()->isChecked());
    EXPECT_TRUE(card(6)->timeFields().isEmpty());
}

TEST_F(WorkHoursEditorTest, OnlyLunchTimesCanBeCleared)
{
    open(scheduleOf({ { u"monday"_s, kFullDay } }));
    const QList<WorkHoursTimeField *> fields = card(0)->timeFields();
    ASSERT_EQ(fields.size(), 4);
    EXPECT_FALSE(fields.at(0)->clearButton()->isVisible());
    EXPECT_FALSE(fields.at(1)->clearButton()->isVisible());
    ASSERT_TRUE(fields.at(2)->clearButton()->isVisible());

    QTest::mouseClick(fields.at(2)->clearButton(), Qt::LeftButton);

    ASSERT_EQ(reports.size(), 1U);
    const WorkDaySchedule monday = reports.back()[u"monday"_s];
    EXPECT_FALSE(monday.lunchStart);
    EXPECT_EQ(monday.lunchEnd, u"13:00"_s);
    EXPECT_EQ(monday.start, u"07:30"_s);
}

TEST_F(WorkHoursEditorTest, QuickChangesToDifferentDaysEachReportEveryEarlierChange)
{
    open(scheduleOf({ { u"monday"_s, kFullDay }, { u"tuesday"_s, kFullDay } }));
    clickSwitch(0);
    clickSwitch(1);
    clickSwitch(5);

    ASSERT_EQ(reports.size(), 3U);
    EXPECT_FALSE(reports.back()[u"monday"_s].enabled);
    EXPECT_FALSE(reports.back()[u"tuesday"_s].enabled);
    EXPECT_TRUE(reports.back()[u"saturday"_s].enabled);
}

struct FaultCase {
    const char *name;
    WorkDaySchedule monday;
    QString expected; // empty: the day can be saved
};

class DayFault : public WorkHoursEditorTest, public testing::WithParamInterface<FaultCase> { };

// What the backend would refuse is told under the day itself, and the week names its day.
TEST_P(DayFault, IsToldUnderTheDayThatHasIt)
{
    const FaultCase &c = GetParam();
    open(scheduleOf({ { u"monday"_s, c.monday }, { u"tuesday"_s, kFullDay } }));
    auto *told = card(0)->findChild<QLabel *>(u"workHoursDayFault"_s);
    if (c.expected.isEmpty()) {
        EXPECT_EQ(told, nullptr);
        EXPECT_FALSE(editor->firstFault());
        return;
    }
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->text(), c.expected);
    EXPECT_TRUE(told->isVisible());
    EXPECT_EQ(editor->firstFault(), u"Monday: "_s + c.expected);
    EXPECT_EQ(card(1)->findChild<QLabel *>(u"workHoursDayFault"_s), nullptr);
}

const QString kEndsEarly = u"The day must end after it starts."_s;
const QString kBreakOutside = u"The lunch break needs a start and an end within the day."_s;

INSTANTIATE_TEST_SUITE_P(Cases, DayFault,
    testing::Values(FaultCase { "inOrder", kFullDay, {} },
        FaultCase { "oneDigitPartsInOrder", { true, u"7:5"_s, u"16:30"_s }, {} },
        FaultCase { "endBeforeStart", { true, u"17:00"_s, u"08:00"_s }, kEndsEarly },
        FaultCase { "endAtStart", { true, u"08:00"_s, u"08:00"_s }, kEndsEarly },
        FaultCase {
            "lunchWithoutItsEnd", { true, u"08:00"_s, u"17:00"_s, u"12:00"_s }, kBreakOutside },
        FaultCase { "lunchPastTheDay", { true, u"08:00"_s, u"12:00"_s, u"12:00"_s, u"13:00"_s },
            kBreakOutside },
        FaultCase { "lunchEndingAsItStarts",
            { true, u"08:00"_s, u"17:00"_s, u"12:00"_s, u"12:00"_s }, kBreakOutside },
        FaultCase {
            "dayOffWithTheTimesItWasLeftWith", { false, u"17:00"_s, u"08:00"_s, u"18:00"_s }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

struct PickCase {
    const char *name;
    std::optional<QString> stored;
    int pickedHour; // -1: keep what the picker opened on
    int pickedMinute;
    QString expectedStored;
};

class TimePick : public WorkHoursEditorTest, public testing::WithParamInterface<PickCase> { };

TEST_P(TimePick, StoresTheChosenTimeAsHoursAndMinutes)
{
    const PickCase &c = GetParam();
    open(scheduleOf({ { u"monday"_s, { true, u"08:00"_s, u"18:00"_s, c.stored, std::nullopt } } }));
    WorkHoursTimeField *lunch = card(0)->timeFields().at(2);

    QTest::mouseClick(lunch, Qt::LeftButton);
    auto *picker = editor->window()->findChild<ui::TimePicker *>();
    ASSERT_NE(picker, nullptr);
    if (c.pickedHour >= 0) {
        picker->hourBox()->setValue(c.pickedHour);
        picker->minuteBox()->setValue(c.pickedMinute);
    }
    picker->accept();

    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports.back()[u"monday"_s].lunchStart, c.expectedStored);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimePick,
    testing::Values(PickCase { "afternoon", u"12:00"_s, 13, 5, u"13:05"_s },
        PickCase { "oneDigitPartsAreWrittenWithTwo", u"9:5"_s, -1, 0, u"09:05"_s },
        PickCase { "noValueOpensAtEight", std::nullopt, -1, 0, u"08:00"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkHoursEditorTest, CancellingThePickerReportsNothing)
{
    open(scheduleOf({ { u"monday"_s, kFullDay } }));
    QTest::mouseClick(card(0)->timeFields().at(0), Qt::LeftButton);
    auto *picker = editor->window()->findChild<ui::TimePicker *>();
    ASSERT_NE(picker, nullptr);
    picker->reject();
    EXPECT_TRUE(reports.empty());
}

struct DisplayCase {
    const char *name;
    std::optional<QString> value;
    bool use12Hour;
    QString expected;
    QString language = u"en"_s;
    QString country = u"US"_s;
};

class TimeDisplay : public testing::TestWithParam<DisplayCase> { };

TEST_P(TimeDisplay, ShowsTheStoredTimeOnTheUsersClock)
{
    const DisplayCase &c = GetParam();
    const AppLocalizations l10n(c.language, c.country);
    const WorkHoursTimeField field(
        l10n, { .label = u"Start"_s, .value = c.value, .use12Hour = c.use12Hour });
    QString shown = field.displayText();
    shown.replace(QChar(0x202F), u' ');
    EXPECT_EQ(shown, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, TimeDisplay,
    testing::Values(DisplayCase { "twelveHourAfternoon", u"13:05"_s, true, u"1:05 PM"_s },
        DisplayCase { "twentyFourHour", u"13:05"_s, false, u"13:05"_s },
        DisplayCase { "oneDigitParts", u"9:5"_s, false, u"09:05"_s },
        DisplayCase { "noColon", u"0905"_s, false, u"0905"_s },
        DisplayCase { "twoColons", u"09:05:00"_s, false, u"09:05:00"_s },
        DisplayCase { "notANumberCountsAsZero", u"ab:30"_s, false, u"00:30"_s },
        DisplayCase { "outOfRangeShownAsStored", u"25:00"_s, false, u"25:00"_s },
        DisplayCase { "none", std::nullopt, false, u"Not set"_s },
        DisplayCase { "portugueseTwentyFourHour", u"7:30"_s, false, u"07:30"_s, u"pt"_s, u"BR"_s },
        DisplayCase {
            "portugueseNotSet", std::nullopt, false, u"Não definido"_s, u"pt"_s, u"BR"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace workhourseditortest
