#include "presentation/common/calendar/forms/schedule_template_plan.h"

#include "data/models/calendar/calendar_settings.h"
#include "presentation/common/calendar/forms/activity_draft.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scheduletemplateplantest {

// Monday to Friday, with the holidays given.
CalendarSettings weekdays(const QStringList &holidays = {})
{
    CalendarSettings settings;
    const WorkHours on { u"08:00"_s, u"17:00"_s, true };
    const WorkHours off { u"08:00"_s, u"17:00"_s, false };
    settings.workHours = TextKeyMap<WorkHours>(
        { { u"monday"_s, on }, { u"tuesday"_s, on }, { u"wednesday"_s, on }, { u"thursday"_s, on },
            { u"friday"_s, on }, { u"saturday"_s, off }, { u"sunday"_s, off } });
    for (const QString &day : holidays)
        settings.holidays.append(Holiday { .date = day, .name = u"Holiday"_s });
    return settings;
}

DaySnap forward(const std::optional<CalendarSettings> &settings)
{
    return [settings](QDate day) { return nextWorkingDay(settings, day); };
}

DaySnap backward(const std::optional<CalendarSettings> &settings)
{
    return [settings](QDate day) { return previousWorkingDay(settings, day); };
}

QDate d(int month, int day)
{
    return QDate(2026, month, day);
}

struct PlanCase {
    const char *name;
    QList<qint64> offsets;
    std::optional<CalendarSettings> settings;
    QDate start;
    QList<QDate> expected;
};

class PlanTemplateDates : public testing::TestWithParam<PlanCase> { };

TEST_P(PlanTemplateDates, DatesEachStepFromTheOneBefore)
{
    const PlanCase &c = GetParam();
    EXPECT_EQ(planTemplateStepDates(c.offsets, forward(c.settings), c.start), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanTemplateDates,
    testing::Values(PlanCase { "WorkedExample", { 0, 2, 2, 5, 1 }, weekdays({ u"2026-09-07"_s }),
                        d(9, 4), { d(9, 4), d(9, 8), d(9, 8), d(9, 11), d(9, 8) } },
        PlanCase { "SaturdayStartStays", { 0, 1 }, weekdays(), d(9, 5), { d(9, 5), d(9, 7) } },
        PlanCase {
            "SameOffsetSharesTheStart", { 3, 3 }, weekdays(), d(9, 5), { d(9, 5), d(9, 5) } },
        PlanCase { "FallingOffsetCountsFromTheStart", { 0, 5, 3 }, weekdays(), d(9, 7),
            { d(9, 7), d(9, 14), d(9, 10) } },
        PlanCase { "NoSettingsNoMoves", { 2, 4, 9 }, std::nullopt, d(9, 5),
            { d(9, 5), d(9, 7), d(9, 12) } },
        PlanCase { "HolidayRunPushedPast", { 0, 1 },
            weekdays({ u"2026-09-08"_s, u"2026-09-09"_s, u"2026-09-10"_s }), d(9, 7),
            { d(9, 7), d(9, 11) } },
        PlanCase { "Empty", {}, weekdays(), d(9, 7), {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorkingDays, TheSearchCoversFourteenDaysEachWay)
{
    CalendarSettings closed = weekdays();
    closed.workHours = TextKeyMap<WorkHours>({ { u"friday"_s, { u"08:00"_s, u"17:00"_s, true } } });
    // Friday 2026-09-04 is the only working weekday: 13 days on from Saturday reach Friday 09-11.
    EXPECT_EQ(nextWorkingDay(closed, d(9, 5)), d(9, 11));
    EXPECT_EQ(previousWorkingDay(closed, d(9, 10)), d(9, 4));
    // Two Fridays in a row off: none of the 14 days works, the day stays.
    closed.holidays = { Holiday { .date = u"2026-09-11"_s }, Holiday { .date = u"2026-09-18"_s } };
    EXPECT_EQ(nextWorkingDay(closed, d(9, 5)), d(9, 5));
    EXPECT_EQ(previousWorkingDay(weekdays(), d(9, 6)), d(9, 4));
    EXPECT_EQ(nextWorkingDay(std::nullopt, d(9, 6)), d(9, 6));
}

TEST(ShiftTemplateStepDates, MovesEveryStepAndSnapsAwayFromTheMovedOne)
{
    const auto settings = weekdays({ u"2026-09-07"_s });
    const QList<QDate> plan { d(9, 4), d(9, 8), d(9, 8), d(9, 11), d(9, 8) };
    EXPECT_EQ(shiftTemplateStepDates(plan, backward(settings), forward(settings), 3, d(9, 14)),
        (QList<QDate> { d(9, 4), d(9, 11), d(9, 11), d(9, 14), d(9, 11) }));
    EXPECT_EQ(
        shiftTemplateStepDates(plan, backward(settings), forward(settings), 3, d(9, 11)), plan);
    // The moved step lands where it was put, even on a Sunday.
    EXPECT_EQ(
        shiftTemplateStepDates(plan, backward(settings), forward(settings), 0, d(9, 6)).first(),
        d(9, 6));
}

TEST(ApplyTemplateSteps, FillsTheMainActivityAndReplacesTheLinkedOnes)
{
    ActivityDraft draft;
    draft.date = d(9, 1);
    draft.participantIds = { 4 };
    draft.notes = u"Keep me"_s;
    draft.linked.append(LinkedActivityDraft { .type = u"old"_s, .date = d(9, 2) });
    ScheduleTemplateItem install {
        .id = u"1"_s, .activityType = u"install"_s, .startTime = u"x:15"_s, .durationMinutes = 90
    };
    ScheduleTemplateItem repair { .id = u"2"_s,
        .activityType = u"repair"_s,
        .offsetDays = 7,
        .participantIds = { 9 },
        .notes = u"Check doors"_s,
        .syncToGoogle = false };
    applyTemplateSteps(draft, { { install, d(9, 4) }, { repair, d(9, 11) } });
    EXPECT_EQ(draft.typeKey, u"install"_s);
    EXPECT_EQ(draft.date, d(9, 4));
    EXPECT_EQ(draft.time, QTime(8, 15));
    EXPECT_EQ(draft.durationText, u"90"_s);
    EXPECT_EQ(draft.participantIds, QList<int> { 4 });
    EXPECT_EQ(draft.notes, u"Keep me"_s);
    ASSERT_EQ(draft.linked.size(), 1);
    EXPECT_EQ(draft.linked.first().type, u"repair"_s);
    EXPECT_EQ(draft.linked.first().time, QTime(8, 0));
    EXPECT_EQ(draft.linked.first().participantIds, QList<int> { 9 });
    EXPECT_FALSE(draft.linked.first().syncToGoogle);
    EXPECT_EQ(draft.linked.first().offsetDaysText, u"7"_s);
    EXPECT_EQ(templateStepTime(u"10:"_s), QTime(10, 0));
    EXPECT_EQ(templateStepTime(u"9"_s), QTime(8, 0));
}

} // namespace scheduletemplateplantest
