/*
 * Exercises the pure functions behind a schedule view: finding an activity's phase and cluster
 * key, filtering by phase, splitting activities into overdue, upcoming and past blocks, picking
 * the open ones of a selection, and computing the rows and day marks of a small month calendar.
 * Small builders make the phases and activities from literals, and most checks compare lists of
 * ids. The phase tests share one pair of phases, and dates are fixed, so no result depends on the
 * day of the run.
 */
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/schedule/schedule_blocks.h"
#include "presentation/common/schedule/schedule_mini_calendar.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace scheduleblockstest {

// The id also serves as the name, so a case has one text to follow.
ProjectPhase phaseOf(const char *id, QStringList areas)
{
    ProjectPhase phase;
    phase.id = QString::fromUtf8(id);
    phase.name = phase.id;
    phase.areaIds = std::move(areas);
    return phase;
}

// Upper holds the areas a and b, Lower holds c.
QList<ProjectPhase> twoPhases()
{
    return { phaseOf("upper", { u"a"_s, u"b"_s }), phaseOf("lower", { u"c"_s }) };
}

// Without a phaseId the activity names no phase and can be placed through its areas alone.
ScheduledActivity activity(const char *id, QStringList areas, std::optional<QString> phaseId = {})
{
    ScheduledActivity a;
    a.id = QString::fromUtf8(id);
    a.areaIds = std::move(areas);
    a.phaseId = std::move(phaseId);
    return a;
}

// One activity with the phase it should land in and the key it is clustered under; the two differ
// when no single phase fits.
struct PhaseCase {
    const char *name;
    ScheduledActivity activity;
    const char *phase; // "" for none
    const char *groupKey;
};

class SchedulePhase : public testing::TestWithParam<PhaseCase> { };

TEST_P(SchedulePhase, FindsThePhaseAndTheClusterOfAnActivity)
{
    const PhaseCase &c = GetParam();
    const std::optional<ProjectPhase> phase = schedulePhaseOf(c.activity, twoPhases());
    // A missing phase becomes a null QString, which Qt compares as equal to the empty text of the
    // case.
    EXPECT_EQ(phase ? phase->id : QString(), QString::fromUtf8(c.phase));
    EXPECT_EQ(scheduleGroupKey(c.activity, twoPhases()), QString::fromUtf8(c.groupKey));
}

// A known phase id wins over the areas: "1" has area c of lower but names upper. An unknown id is
// passed over, so "2" reaches lower through c. Activity "3" touches both phases and gets none; its
// key is then its area ids sorted and joined, c and a giving "a|c". With neither phase nor areas
// the key is empty.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulePhase,
    testing::Values(
        PhaseCase { "namedPhase", activity("1", { u"c"_s }, u"upper"_s), "upper", "upper" },
        PhaseCase { "unknownPhaseFallsBackToAreas", activity("2", { u"c"_s }, u"gone"_s), "lower",
            "lower" },
        PhaseCase { "areasOfTwoPhasesGiveNone", activity("3", { u"c"_s, u"a"_s }), "", "a|c" },
        PhaseCase { "areasOfNoPhaseSortedForTheKey", activity("4", { u"z"_s, u"x"_s }), "", "x|z" },
        PhaseCase { "noAreasNoPhase", activity("5", {}), "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SchedulePhaseFilter, AFilterOfAVanishedPhaseReturnsToAll)
{
    EXPECT_EQ(effectivePhaseFilter(u"upper"_s, twoPhases()), u"upper"_s);
    EXPECT_EQ(effectivePhaseFilter(u"gone"_s, twoPhases()), std::nullopt);
    // An empty phase list cannot confirm any id, so a stored filter gives way to showing all until
    // phases exist.
    EXPECT_EQ(effectivePhaseFilter(u"upper"_s, {}), std::nullopt) << "phases not loaded";
    // The key for activities without a phase names no entry of the list, so it stays valid even
    // when the list is empty.
    EXPECT_EQ(effectivePhaseFilter(kNoPhaseKey, {}), kNoPhaseKey);

    // None of these names a phase: a leads to upper, c to lower, and q belongs to neither, which
    // puts "3" under kNoPhaseKey.
    const QList<ScheduledActivity> all { activity("1", { u"a"_s }), activity("2", { u"c"_s }),
        activity("3", { u"q"_s }) };
    const auto idsOf = [](const QList<ScheduledActivity> &list) {
        QStringList ids;
        for (const ScheduledActivity &a : list)
            ids.append(a.id);
        return ids;
    };
    EXPECT_EQ(idsOf(activitiesOfPhase(all, u"upper"_s, twoPhases())), QStringList { u"1"_s });
    EXPECT_EQ(idsOf(activitiesOfPhase(all, kNoPhaseKey, twoPhases())), QStringList { u"3"_s });
    EXPECT_EQ(idsOf(activitiesOfPhase(all, std::nullopt, twoPhases())).size(), 3);
}

// An empty date leaves scheduledDate unset. The type matters where final steps are told apart by
// typeKey, and the areas decide the cluster.
ScheduledActivity dated(const char *id, const char *date, ScheduledActivityStatus status,
    const char *type = "delivery", QStringList areas = {})
{
    ScheduledActivity a = activity(id, std::move(areas));
    a.typeKey = QString::fromUtf8(type);
    if (*date)
        a.scheduledDate = DateTime::parse(QString::fromUtf8(date));
    a.status = status;
    return a;
}

TEST(ScheduleBlocksOf, SplitsByStateAndDayAndOrdersEachBlock)
{
    using S = ScheduledActivityStatus;
    // With this day as the border, 8 June is overdue while 10 June is still upcoming.
    const QDate today(2024, 6, 10);
    const QList<ScheduledActivity> all { dated("doneLater", "2024-06-20", S::Completed),
        dated("late", "2024-06-08", S::Scheduled), dated("undated", "", S::Scheduled),
        dated("today", "2024-06-10", S::Confirmed),
        dated("lateEarlier", "2024-06-01", S::NotStarted),
        dated("cancelled", "2024-06-02", S::Cancelled),
        dated("installB", "2024-06-12", S::Scheduled, "install", { u"a"_s, u"b"_s }),
        dated("measureA", "2024-06-11", S::Scheduled, "measurement", { u"a"_s }),
        dated("deliverB", "2024-06-10", S::Scheduled, "delivery", { u"b"_s }) };
    // The last argument makes install a final step. Work on area b starts on 10 June and work on
    // area a on 11 June; installB has both areas, so it joins the earlier cluster and comes right
    // after deliverB, ahead of measureA although its own date is a day later.
    const ScheduleBlocks blocks = scheduleBlocks(all, today, {}, {}, { u"install"_s });
    const auto idsOf = [](const QList<ScheduledActivity> &list) {
        QStringList ids;
        for (const ScheduledActivity &a : list)
            ids.append(a.id);
        return ids;
    };
    // Overdue runs from the latest day back: 8 June, then 1 June.
    EXPECT_EQ(idsOf(blocks.overdue), (QStringList { u"late"_s, u"lateEarlier"_s }));
    // The status outweighs the date here: a completed activity dated ten days ahead is past, and a
    // cancelled one from 2 June is not overdue.
    EXPECT_EQ(idsOf(blocks.past), (QStringList { u"doneLater"_s, u"cancelled"_s }));
    // The undated one shares the cluster of the other work without areas.
    EXPECT_EQ(idsOf(blocks.upcoming),
        (QStringList { u"today"_s, u"undated"_s, u"deliverB"_s, u"installB"_s, u"measureA"_s }));
}

TEST(ScheduleSelection, CompletesOnlyTheOpenSelectedInListOrder)
{
    using S = ScheduledActivityStatus;
    const QList<ScheduledActivity> all { dated("1", "2024-06-01", S::Scheduled),
        dated("2", "2024-06-02", S::Completed), dated("3", "", S::Confirmed),
        dated("4", "2024-06-04", S::Cancelled) };
    // The selection is given as 3, 2, 1, yet the result follows the list. Completed "2" and
    // cancelled "4" drop out, and an id that matches no activity is ignored.
    const QList<ScheduledActivity> open
        = openSelectedActivities(all, { u"3"_s, u"2"_s, u"1"_s, u"gone"_s, u"4"_s });
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(open.at(0).id, u"1"_s);
    EXPECT_EQ(open.at(1).id, u"3"_s);
}

// The month is given by its first day, and rows is the number of calendar weeks needed to show it.
struct MonthCase {
    const char *name;
    QDate month;
    int rows;
};

class MiniCalendarRows : public testing::TestWithParam<MonthCase> { };

TEST_P(MiniCalendarRows, CountsTheWeeksTheMonthTouches)
{
    EXPECT_EQ(miniCalendarRowCount(GetParam().month), GetParam().rows);
}

// Weeks start on Monday. February 2021 fills 28 cells from a Monday, so 4 rows. September 2024
// starts on a Sunday: 6 blank cells and 30 days make 36 cells, so 6 rows. February 2024 has 3
// blanks and 29 days, 32 cells, so 5 rows.
INSTANTIATE_TEST_SUITE_P(Months, MiniCalendarRows,
    testing::Values(MonthCase { "mondayStart28Days", QDate(2021, 2, 1), 4 },
        MonthCase { "sundayStart31Days", QDate(2024, 9, 1), 6 },
        MonthCase { "leapFebruaryFromThursday", QDate(2024, 2, 1), 5 }),
    [](const auto &info) { return std::string(info.param.name); });

// A company's own types used to be marked all in the custom grey, and a recoloured install in
// the built-in blue.
TEST(MiniCalendarMarks, KeepsEachTypesColourOfADayOnceInTheOrderMet)
{
    // Puts each activity on the same day, so that all their colours compete for one entry of the
    // result.
    const auto on = [](const char *id, ScheduledActivityType type, const char *key) {
        ScheduledActivity a = activity(id, {});
        a.type = type;
        a.typeKey = QString::fromUtf8(key);
        a.scheduledDate = DateTime::parse(u"2024-06-03"_s);
        return a;
    };
    using T = ScheduledActivityType;
    CompanyActivityType painting;
    painting.key = u"painting"_s;
    painting.name = u"Painting"_s;
    painting.colorHex = u"#8E24AA"_s;
    const QColor red(0xE5, 0x39, 0x35);
    // Install gets a colour of its own and painting is a known company type; wiring and siding are
    // left out, so they fall back to the colour of Custom.
    const ActivityTypeLookup types({ { T::Install, red } }, { { painting.key, painting } });
    // Seven activities on 3 June give five colours: the second install repeats red and siding
    // repeats the fallback of wiring. The undated activity has no day to mark, which keeps the
    // result at one entry.
    const auto marks
        = markedDays({ on("1", T::Install, "install"), on("2", T::Custom, "painting"),
                         on("3", T::Custom, "wiring"), on("4", T::Delivery, "delivery"),
                         on("5", T::Install, "install"), on("7", T::Custom, "siding"),
                         on("6", T::Measurement, "measurement"), activity("undated", {}) },
            types);
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks.value(QDate(2024, 6, 3)),
        (QList<QColor> { red, QColor(0x8E, 0x24, 0xAA), types.activityColor(T::Custom),
            types.activityColor(T::Delivery), types.activityColor(T::Measurement) }));
}

} // namespace scheduleblockstest
