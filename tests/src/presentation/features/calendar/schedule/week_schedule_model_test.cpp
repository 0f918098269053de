/*
 * Checks the calculations behind the week schedule with values built in memory, without a window
 * or a backend: which column an activity falls in, which rows and types are shown, what a drop
 * sends, and how addresses, sizes and dates come out. Two small builders make activities and
 * members, and the parameterised suites run one body over a table of named cases. The current time
 * is passed in where columns need it, so the outcome does not depend on the clock or on the order
 * of the tests.
 */
#include "presentation/features/calendar/schedule/week_schedule_model.h"

#include "presentation/features/calendar/schedule/team_filter_sheet.h"
#include "presentation/features/calendar/schedule/week_schedule_geometry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace weekschedulemodeltest {

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

// Passing {} for the time gives an empty optional, which means an activity without a time, not one
// with an empty text.
ScheduledActivity activity(const QString &id, std::optional<QString> time = std::nullopt,
    const QString &type = u"install"_s)
{
    ScheduledActivity made;
    made.id = id;
    made.scheduledTime = std::move(time);
    made.typeKey = type;
    return made;
}

// Keeps the order of the list, so comparisons made through it check the order as well as the
// members.
QStringList idsOf(const QList<ScheduledActivity> &activities)
{
    QStringList ids;
    for (const ScheduledActivity &activity : activities)
        ids.append(activity.id);
    return ids;
}

// The member id is the user id written as decimal text, so 1 becomes "1".
MemberSchedule member(qint64 userId, const QString &name, ActivitiesByDate byDate = {})
{
    MemberSchedule made;
    made.userId = userId;
    made.memberId = QString::number(userId);
    made.name = name;
    made.byDate = std::move(byDate);
    return made;
}

struct HourCase {
    const char *name;
    std::optional<QString> time;
    std::optional<QString> slot;
};

class ScheduleHourSlot : public testing::TestWithParam<HourCase> { };

// The slot is the full hour that holds the time: 09:30 gives 09:00. Without two leading digits
// there is no slot, so 9:30 is not read as 09:30.
TEST_P(ScheduleHourSlot, ReadsTheLeadingTwoDigits)
{
    EXPECT_EQ(scheduleHourSlot(GetParam().time), GetParam().slot);
}

INSTANTIATE_TEST_SUITE_P(Times, ScheduleHourSlot,
    testing::Values(HourCase { "halfPast", u"09:30"_s, u"09:00"_s },
        HourCase { "withSeconds", u"14:00:00"_s, u"14:00"_s },
        HourCase { "oneDigitHour", u"9:30"_s, std::nullopt },
        HourCase { "tooShort", u"9"_s, std::nullopt },
        HourCase { "none", std::nullopt, std::nullopt },
        HourCase { "notANumber", u"ab:00"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// Each activity of a day must appear in exactly one column of the day view. 07:30 and 07:00 share
// the 07:00 column, while "7:30", which has no readable hour, joins the activity without a time
// instead of vanishing.
TEST(ScheduleCells, HourColumnsTakeTheirHourAndTheNoTimeColumnTheRest)
{
    ScheduleRow row;
    row.byDate[u"2026-05-04"_s] = { activity(u"a"_s, u"07:30"_s), activity(u"b"_s, u"7:30"_s),
        activity(u"c"_s), activity(u"d"_s, u"07:00"_s) };
    const QString day = u"2026-05-04"_s;
    EXPECT_EQ(idsOf(row.activitiesIn({ day, u"07:00"_s, true, false })),
        (QStringList { u"a"_s, u"d"_s }));
    EXPECT_EQ(idsOf(row.activitiesIn({ day, std::nullopt, true, false })),
        (QStringList { u"b"_s, u"c"_s }));
    // A column that is not hourly stands for the whole day, so its missing time filters nothing
    // and all four activities come back.
    EXPECT_EQ(row.activitiesIn({ day, std::nullopt, false, false }).size(), 4);
    EXPECT_TRUE(row.activitiesIn({ u"2026-05-05"_s, std::nullopt, false, false }).isEmpty());
}

struct WidenCase {
    const char *name;
    QList<ScheduledActivity> activities;
    QString first;
    QString last;
};

class ScheduleHourColumns : public testing::TestWithParam<WidenCase> { };

// The first column holds activities without a time and the hours follow it. With the clock at
// 10:15 only the 10:00 column is highlighted; the no-time column has an empty optional, which
// never equals 10:00.
TEST_P(ScheduleHourColumns, WidenToTheShownActivities)
{
    ScheduleRow row;
    row.byDate[u"2026-05-04"_s] = GetParam().activities;
    const auto columns = scheduleHourColumns(
        { row }, u"2026-05-04"_s, QDateTime(QDate(2026, 5, 4), QTime(10, 15)));
    // Stops here if there are too few columns, because at(1) below needs a second one.
    ASSERT_GE(columns.size(), 2);
    EXPECT_FALSE(columns.first().time.has_value());
    EXPECT_EQ(columns.at(1).time, GetParam().first);
    EXPECT_EQ(columns.last().time, GetParam().last);
    for (const ScheduleColumn &column : columns)
        EXPECT_EQ(column.highlight, column.time == u"10:00"_s)
            << column.time.value_or(u"none"_s).toStdString();
}

// The hours run from 07:00 to 18:00 and stretch only as far as an activity needs: 06:30 adds the
// 06:00 column, 21:00 extends the end to 21:00, and the other end stays put. "5:00" has no slot,
// so it cannot pull the start back to 05:00.
INSTANTIATE_TEST_SUITE_P(Ranges, ScheduleHourColumns,
    testing::Values(WidenCase { "empty", {}, u"07:00"_s, u"18:00"_s },
        WidenCase { "early", { activity(u"a"_s, u"06:30"_s) }, u"06:00"_s, u"18:00"_s },
        WidenCase { "late", { activity(u"a"_s, u"21:00"_s) }, u"07:00"_s, u"21:00"_s },
        WidenCase { "unreadableTimeWidensNothing", { activity(u"a"_s, u"5:00"_s) }, u"07:00"_s,
            u"18:00"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Three members with one hidden leave two rows, and the unassigned row makes three.
TEST(ScheduleRows, HiddenMembersLeaveAndTheUnassignedRowIsAlwaysLast)
{
    WeekScheduleData schedule;
    schedule.members = { member(1, u"Ana"_s), member(2, u"Bo"_s), member(3, u"Cy"_s) };
    WeekSchedulePrefs prefs;
    prefs.hiddenUserIds = { 2 };
    const auto rows = scheduleRows(schedule, prefs, {}, u"Unassigned"_s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).name, u"Ana"_s);
    EXPECT_EQ(rows.at(1).name, u"Cy"_s);
    EXPECT_EQ(rows.at(2).name, u"Unassigned"_s);
    // The row is known as unassigned by its empty ids; its name is just the label passed in.
    EXPECT_FALSE(rows.at(2).userId.has_value());
    EXPECT_FALSE(rows.at(2).memberId.has_value());
}

// Filtering by install leaves "a" on the first day and an empty list on the second. An empty
// filter means no filter, so both activities of the first day stay.
TEST(ScheduleRows, TheTypeFilterKeepsEveryDateAndOnlyTheChosenTypes)
{
    const ActivitiesByDate byDate {
        { u"2026-05-04"_s,
            { activity(u"a"_s, {}, u"install"_s), activity(u"b"_s, {}, u"delivery"_s) } },
        { u"2026-05-05"_s, { activity(u"c"_s, {}, u"delivery"_s) } }
    };
    const auto kept = scheduleByType(byDate, { u"install"_s });
    EXPECT_EQ(idsOf(kept.value(u"2026-05-04"_s)), QStringList { u"a"_s });
    // value() also returns an empty list for a missing date, so the key itself has to be checked
    // before the emptiness below means anything.
    ASSERT_TRUE(kept.contains(u"2026-05-05"_s));
    EXPECT_TRUE(kept.value(u"2026-05-05"_s).isEmpty());
    EXPECT_EQ(scheduleByType(byDate, {}).value(u"2026-05-04"_s).size(), 2);
}

// Only Bo qualifies: Ana is visible, and Cy is hidden but has no install work. Bo has it on two
// days and is still named once. Without a chosen type there is no notice at all, while the hidden
// count ignores types and gives 2.
TEST(ScheduleRows, TheNoticeNamesEachHiddenMemberWithChosenWorkOnce)
{
    WeekScheduleData schedule;
    schedule.members = {
        member(1, u"Ana"_s, { { u"d1"_s, { activity(u"a"_s, {}, u"install"_s) } } }),
        member(2, u"Bo"_s,
            { { u"d1"_s, { activity(u"b"_s, {}, u"install"_s) } },
                { u"d2"_s, { activity(u"c"_s, {}, u"install"_s) } } }),
        member(3, u"Cy"_s, { { u"d1"_s, { activity(u"d"_s, {}, u"delivery"_s) } } }),
    };
    WeekSchedulePrefs prefs;
    prefs.hiddenUserIds = { 2, 3 };
    EXPECT_TRUE(scheduleHiddenWithTypes(schedule, prefs, {}).isEmpty());
    const auto hidden = scheduleHiddenWithTypes(schedule, prefs, { u"install"_s });
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_EQ(hidden.first(), std::pair(u"Bo"_s, qint64(2)));
    EXPECT_EQ(scheduleHiddenCount(schedule, prefs), 2);
}

// Project p1 sits in two rows on d1, so its 40 counts once; the activity without a project id adds
// its own 12.5, giving 52.5 rather than 92.5. A day with no measured activity gets no entry, not a
// zero.
TEST(ScheduleSqft, AProjectCountsOncePerDayAcrossRows)
{
    ScheduledActivity measured = activity(u"a"_s);
    measured.projectId = u"p1"_s;
    measured.projectSqft = 40;
    // The copy keeps the project id and the area, and only the activity id changes, so it is the
    // same project seen in a second row.
    ScheduledActivity unassigned = measured;
    unassigned.id = u"b"_s;
    ScheduledActivity other = activity(u"c"_s);
    other.projectSqft = 12.5;
    ScheduleRow ana;
    ana.byDate[u"d1"_s] = { measured };
    ScheduleRow nobody;
    nobody.byDate[u"d1"_s] = { unassigned, other };
    nobody.byDate[u"d2"_s] = { activity(u"e"_s) };
    const auto totals = scheduleSqftByDate({ ana, nobody });
    EXPECT_DOUBLE_EQ(totals.value(u"d1"_s), 52.5);
    EXPECT_FALSE(totals.contains(u"d2"_s));
}

struct MoveCase {
    const char *name;
    ScheduleColumn target;
    std::optional<qint64> targetUser;
    const char *expected; // empty: nothing is sent
};

class ScheduleMove : public testing::TestWithParam<MoveCase> { };

// Every case drags activity 7 from 09:30 on 2026-05-04, assigned to member 3, so the expected
// results are to be read against that start.
TEST_P(ScheduleMove, SendsWhatTheDropChanged)
{
    const ScheduleDrag drag { activity(u"7"_s, u"09:30"_s), u"2026-05-04"_s, 3 };
    const auto update = scheduleMoveUpdate(drag, GetParam().target, GetParam().targetUser);
    // An empty expectation has no JSON to parse, so the case ends here after checking that no
    // update was made.
    if (QByteArray(GetParam().expected).isEmpty()) {
        EXPECT_FALSE(update.has_value());
        return;
    }
    ASSERT_TRUE(update.has_value());
    // Comparing whole objects keeps a null field apart from an absent one: null clears the value,
    // absence leaves it alone.
    EXPECT_EQ(*update, Json::parse(GetParam().expected));
}

// Dropping 09:30 on the 09:00 column changes nothing, as that is already its slot. A week column
// never sends a time, an hourly column sends its hour, and the hourly column without a time sends
// null. Once anything changed, date and assignee are sent too, even when they stayed the same.
INSTANTIATE_TEST_SUITE_P(Drops, ScheduleMove,
    testing::Values(MoveCase { "sameDayAndMember", { u"2026-05-04"_s, {}, false, false }, 3, "" },
        MoveCase { "sameHour", { u"2026-05-04"_s, u"09:00"_s, true, false }, 3, "" },
        MoveCase { "weekKeepsTheTime", { u"2026-05-06"_s, {}, false, false }, 5,
            R"({"id":"7","scheduled_date":"2026-05-06","assigned_to":5})" },
        MoveCase { "otherHourSameCell", { u"2026-05-04"_s, u"11:00"_s, true, false }, 3,
            R"({"id":"7","scheduled_date":"2026-05-04","scheduled_time":"11:00","assigned_to":3})" },
        MoveCase { "noTimeColumnClearsTheTime", { u"2026-05-04"_s, {}, true, false }, 3,
            R"({"id":"7","scheduled_date":"2026-05-04","scheduled_time":null,"assigned_to":3})" },
        MoveCase { "unassignedRowUnassigns", { u"2026-05-04"_s, {}, false, false }, std::nullopt,
            R"({"id":"7","scheduled_date":"2026-05-04","assigned_to":null})" }),
    [](const auto &info) { return std::string(info.param.name); });

// A toggled type is appended or taken out, and the rest keep their places. A group is compared
// with the selection regardless of order: an equal one clears it, any other replaces it, even when
// part of the group was already selected.
TEST(ScheduleTypes, ToggleKeepsTheOrderAndAGroupEqualToTheSelectionClearsIt)
{
    QStringList selected = scheduleTypesToggled({}, u"install"_s);
    selected = scheduleTypesToggled(selected, u"delivery"_s);
    EXPECT_EQ(selected, (QStringList { u"install"_s, u"delivery"_s }));
    EXPECT_EQ(scheduleTypesToggled(selected, u"install"_s), QStringList { u"delivery"_s });
    EXPECT_TRUE(scheduleTypesGrouped(selected, { u"delivery"_s, u"install"_s }).isEmpty());
    EXPECT_EQ(scheduleTypesGrouped(selected, { u"repair"_s }), QStringList { u"repair"_s });
    EXPECT_EQ(scheduleTypesGrouped({ u"install"_s }, { u"install"_s, u"repair"_s }),
        (QStringList { u"install"_s, u"repair"_s }));
}

struct AddressCase {
    const char *name;
    std::optional<QString> address;
    std::optional<QString> formatted;
    std::optional<QString> expected;
};

class ShortJobAddress : public testing::TestWithParam<AddressCase> { };

// The formatted address comes first: its parts are split at commas, trimmed, and dropped when
// empty, so "A,, B ," becomes "A, B". If no part is left the plain address is used, trimmed, and
// if that is blank too there is no result.
TEST_P(ShortJobAddress, KeepsTheFirstTwoPartsOrThePlainAddress)
{
    EXPECT_EQ(shortJobAddress(GetParam().address, GetParam().formatted), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ShortJobAddress,
    testing::Values(AddressCase { "fourParts", u"x"_s, u"12 Oak St, Springfield, IL, 62701"_s,
                        u"12 Oak St, Springfield"_s },
        AddressCase { "onePart", std::nullopt, u"  12 Oak St "_s, u"12 Oak St"_s },
        AddressCase { "onlyCommasFallsBack", u" 4 Elm Rd "_s, u" , ,, "_s, u"4 Elm Rd"_s },
        AddressCase { "emptyPartsDropped", std::nullopt, u"A,, B ,"_s, u"A, B"_s },
        AddressCase { "neither", u"  "_s, std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A second chip adds 120 to the row, from 156 to 276, and an empty row keeps a height of 110.
// Columns share what is left after taking 110 off the width: (900 - 110) / 7 is about 113, below
// the minimum of 120, so the grid scrolls; 1090 / 7 is about 156 and fits.
TEST(ScheduleGeometry, RowsFitTheirBusiestCellAndColumnsShareTheWidth)
{
    using namespace schedulegeometry;
    EXPECT_EQ(rowHeight(0), 110);
    EXPECT_EQ(rowHeight(1), 156);
    EXPECT_EQ(rowHeight(2), 276);
    const ColumnFit narrow = fitColumns(900, 7);
    EXPECT_TRUE(narrow.scrolls);
    EXPECT_DOUBLE_EQ(narrow.width, 120);
    const ColumnFit wide = fitColumns(1200, 7);
    EXPECT_FALSE(wide.scrolls);
    EXPECT_DOUBLE_EQ(wide.width, (1200.0 - 110) / 7);
    // With no columns there is nothing to divide by, and the answer is to scroll.
    EXPECT_TRUE(fitColumns(1200, 0).scrolls);
    // There is one offset more than there are rows; the last, 110 + 156 = 266, is the total
    // height.
    EXPECT_EQ(rowOffsets({ 110, 156 }), (QList<int> { 0, 110, 266 }));
}

// A Sunday belongs to the week that began six days earlier, so 10 May gives 4 May. A Monday gives
// itself, and 1 March shows the step back across a month's end.
TEST(ScheduleDates, MondayOfAnyDayOfItsWeek)
{
    EXPECT_EQ(scheduleMonday(QDate(2026, 5, 10)), QDate(2026, 5, 4));
    EXPECT_EQ(scheduleMonday(QDate(2026, 5, 4)), QDate(2026, 5, 4));
    EXPECT_EQ(scheduleMonday(QDate(2026, 3, 1)), QDate(2026, 2, 23));
}

// Bo's facility has the same name as Ana's department, so both land in one group. Cy's empty
// department name makes no group, and Dee joins North, which Ana's facility opened.
TEST(TeamFilterGroups, DepartmentsAndFacilitiesInFirstUseOrderOneGroupPerName)
{
    MemberSchedule ana = member(1, u"Ana"_s);
    ana.departmentName = u"Install"_s;
    ana.facilityName = u"North"_s;
    MemberSchedule bo = member(2, u"Bo"_s);
    bo.facilityName = u"Install"_s;
    MemberSchedule cy = member(3, u"Cy"_s);
    cy.departmentName = u""_s;
    MemberSchedule dee = member(4, u"Dee"_s);
    dee.facilityName = u"North"_s;
    const auto groups = teamFilterGroups({ ana, bo, cy, dee });
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.at(0), std::pair(u"Install"_s, QList<qint64> { 1, 2 }));
    EXPECT_EQ(groups.at(1), std::pair(u"North"_s, QList<qint64> { 1, 4 }));
}

} // namespace weekschedulemodeltest
