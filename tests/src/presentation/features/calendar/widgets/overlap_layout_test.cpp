/*
 * Checks the arithmetic of a day column: from a y position to a time, and from events to card
 * rectangles. The grid runs from 06:00 to 22:00, so at 100 px an hour it is 1600 px high. Events
 * go through two steps: layoutOverlappingEvents gives each one a column and a cluster, still in
 * minutes, and placeDayColumn turns that into pixels and gathers what exceeds the column cap into
 * chips.
 */
#include "presentation/features/calendar/widgets/overlap_layout.h"
#include "presentation/features/calendar/widgets/time_grid_geometry.h"

#include <gtest/gtest.h>

#include <QString>

namespace overlaplayouttest {

using overlap::Item;
using overlap::LaidEvent;

// Minutes from midnight, so at(9, 30) is 570, while y positions count from 06:00.
int at(int hour, int minute = 0)
{
    return hour * 60 + minute;
}

TEST(TimeGridGeometry, positionsSnapToQuarters)
{
    struct Case {
        const char *name;
        double y;
        timegrid::TimeOfDay time;
    };
    const double hour = 100;
    // The y values are written as minutes below 06:00: 187 / 60 of an hour is 09:07, nearer to
    // 09:00, and 188 / 60 is 09:08, nearer to 09:15. Positions outside the grid are held to its
    // first and last quarter.
    const Case cases[] = {
        { "grid top", 0, { 6, 0 } },
        { "09:07 rounds down", 187 / 60.0 * hour, { 9, 0 } },
        { "09:08 rounds up", 188 / 60.0 * hour, { 9, 15 } },
        { "half a quarter rounds up", 187.5 / 60.0 * hour, { 9, 15 } },
        { "last full quarter", 15.75 * hour, { 21, 45 } },
        // The last 7.5 minutes would snap to 22:00, past the latest start.
        { "grid bottom", 16 * hour, { 21, 45 } },
        { "just above the bottom", 16 * hour - 5, { 21, 45 } },
        { "above the grid", -50, { 6, 0 } },
    };
    for (const Case &entry : cases)
        EXPECT_EQ(timegrid::yToTime(entry.y, hour), entry.time) << entry.name;
    // The hour's height sets the scale: 312.5 px at 125 px an hour is 2.5 hours after 06:00.
    EXPECT_EQ(timegrid::yToTime(2.5 * 125, 125), (timegrid::TimeOfDay { 8, 30 }));
}

TEST(TimeGridGeometry, startTimesRead)
{
    struct Case {
        std::optional<QString> text;
        std::optional<int> minutes;
    };
    // Without a readable hour there is no time, but missing or unreadable minutes count as zero.
    // Seconds are dropped: 14:05:59 is 14 * 60 + 5 = 845.
    const Case cases[] = {
        { QStringLiteral("09:30"), 570 },
        { QStringLiteral("9"), 540 },
        { QStringLiteral("9:xx"), 540 },
        { QStringLiteral("x:30"), std::nullopt },
        { QStringLiteral(""), std::nullopt },
        { std::nullopt, std::nullopt },
        { QStringLiteral("14:05:59"), 845 },
    };
    for (const Case &entry : cases)
        EXPECT_EQ(timegrid::parseTimeToMinutes(entry.text), entry.minutes)
            << entry.text.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(TimeGridGeometry, hourHeightFillsTallViewports)
{
    // An hour takes a sixteenth of the viewport but at least 100 px: 500 / 16 = 31.25 gives 100,
    // and 2000 / 16 gives 125. A height that is not a number falls back to the minimum too.
    EXPECT_EQ(timegrid::hourHeightFor(500), 100);
    EXPECT_EQ(timegrid::hourHeightFor(2000), 125);
    EXPECT_EQ(timegrid::hourHeightFor(std::numeric_limits<double>::quiet_NaN()), 100);
}

TEST(TimeGridGeometry, aDragOverEmptyTimeBooksAQuarterToEightHours)
{
    using timegrid::SlotSelection;
    using timegrid::TimeOfDay;
    // Both ends snap to quarters and may come in either order. From 450 up to 200 is 10:30 back to
    // 08:00, so 150 minutes from 08:00. A selection lasts at least 15 and at most 480 minutes, and
    // an end at the grid's bottom snaps to 21:45, which leaves 45 minutes from 21:00.
    const struct {
        const char *name;
        double from;
        double to;
        SlotSelection chosen;
    } cases[] = {
        { "one pixel", 200, 201, { TimeOfDay { 8, 0 }, 15 } },
        { "upwards", 450, 200, { TimeOfDay { 8, 0 }, 150 } },
        { "ten hours", 0, 1000, { TimeOfDay { 6, 0 }, 480 } },
        { "to the grid's bottom", 1500, 1600, { TimeOfDay { 21, 0 }, 45 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(timegrid::selectionFor(c.from, c.to, 100), c.chosen) << c.name;
}

// An item is its index, start and end. A laid event adds its column, the column count of its
// cluster and the cluster's number, and the list comes in layout order, which may differ from the
// input.
struct LayoutCase {
    const char *name;
    QList<Item> items;
    QList<LaidEvent> laid;
};

// Ends are exclusive: an event starting at 10:00 may take the column of one that ends at 10:00. A
// new cluster begins only when every earlier event has ended, as at 13:00 in the chain.
const LayoutCase kLayoutCases[] = {
    { "nothing", {}, {} },
    { "back to back shares a column, two clusters", { { 0, at(9), at(10) }, { 1, at(10), at(11) } },
        { { 0, at(9), at(10), 0, 1, 0 }, { 1, at(10), at(11), 0, 1, 1 } } },
    { "third reuses the freed column",
        { { 0, at(9), at(12) }, { 1, at(9, 30), at(10) }, { 2, at(10), at(11) } },
        { { 0, at(9), at(12), 0, 2, 0 }, { 1, at(9, 30), at(10), 1, 2, 0 },
            { 2, at(10), at(11), 1, 2, 0 } } },
    { "equal starts put the longer first", { { 0, at(9), at(10) }, { 1, at(9), at(11) } },
        { { 1, at(9), at(11), 0, 2, 0 }, { 0, at(9), at(10), 1, 2, 0 } } },
    { "equal times keep their order",
        { { 0, at(9), at(10) }, { 1, at(9), at(10) }, { 2, at(9), at(10) } },
        { { 0, at(9), at(10), 0, 3, 0 }, { 1, at(9), at(10), 1, 3, 0 },
            { 2, at(9), at(10), 2, 3, 0 } } },
    // A chain: each overlaps only the next, yet all share the cluster's column count.
    { "chain of nested overlaps",
        { { 0, at(8), at(10) }, { 1, at(9), at(11) }, { 2, at(10, 30), at(12) },
            { 3, at(11, 30), at(13) }, { 4, at(13), at(14) } },
        { { 0, at(8), at(10), 0, 2, 0 }, { 1, at(9), at(11), 1, 2, 0 },
            { 2, at(10, 30), at(12), 0, 2, 0 }, { 3, at(11, 30), at(13), 1, 2, 0 },
            { 4, at(13), at(14), 0, 1, 1 } } },
    { "a day and more holds every later event",
        { { 0, at(6), at(6) + 1440 }, { 1, at(9), at(10) }, { 2, at(20), at(21) } },
        { { 0, at(6), at(6) + 1440, 0, 2, 0 }, { 1, at(9), at(10), 1, 2, 0 },
            { 2, at(20), at(21), 1, 2, 0 } } },
};

TEST(OverlapLayout, clustersAndColumns)
{
    for (const LayoutCase &entry : kLayoutCases)
        EXPECT_EQ(overlap::layoutOverlappingEvents(entry.items), entry.laid) << entry.name;
}

TEST(OverlapLayout, capByWidthOrSetting)
{
    struct Case {
        double width;
        std::optional<int> setting;
        int cap;
    };
    // Without a setting the width decides: 4 columns from 200 px, 3 from 140 px and 2 below. A
    // setting of 2 or 6 wins over the width, but 1 is passed over and 250 px gives 4 again.
    const Case cases[] = { { 250, std::nullopt, 4 }, { 200, std::nullopt, 4 },
        { 199, std::nullopt, 3 }, { 140, std::nullopt, 3 }, { 139, std::nullopt, 2 }, { 250, 1, 4 },
        { 100, 6, 6 }, { 300, 2, 2 } };
    for (const Case &entry : cases)
        EXPECT_EQ(overlap::maxOverlapColumnsFor(entry.width, entry.setting), entry.cap)
            << entry.width << " " << entry.setting.value_or(0);
}

TEST(OverlapLayout, overflowGathersIntoTheLastSlot)
{
    // Five events over each other in a 150 px column: cap 3, two cards and "+3".
    const QList<Item> items { { 0, at(9), at(10) }, { 1, at(9), at(10) }, { 2, at(9, 15), at(11) },
        { 3, at(9, 30), at(10, 30) }, { 4, at(8, 45), at(12) } };
    const auto laid = overlap::layoutOverlappingEvents(items);
    const auto column = overlap::placeDayColumn(laid, 150, 100, 3);
    // Index 4 starts first, at 08:45, and index 0 comes next, so these two keep cards. Each slot
    // is 150 / 3 = 50 px wide with 1 px free on either side, hence lefts of 1, 51 and 101 and
    // widths of 48.
    ASSERT_EQ(column.cards.size(), 2);
    EXPECT_EQ(column.cards.at(0).index, 4);
    EXPECT_EQ(column.cards.at(0).rect, QRectF(1, 275, 48, 325));
    EXPECT_EQ(column.cards.at(1).rect.left(), 51);
    ASSERT_EQ(column.chips.size(), 1);
    EXPECT_EQ(column.chips.at(0).hidden, (QList<int> { 1, 2, 3 }));
    // From the earliest hidden start, 09:00, to the latest hidden end, 11:00.
    EXPECT_EQ(column.chips.at(0).rect, QRectF(101, 300, 48, 200));
}

TEST(OverlapLayout, cardsStayOnTheGrid)
{
    struct Case {
        const char *name;
        int start;
        std::optional<qint64> length;
        double top;
        double height;
    };
    // At 100 px an hour, 09:00 lies at 300 and a quarter is 25 px. The 2000 minutes are cut at
    // 1600, which leaves 1300 px, and the last quarter starts at 1575.
    const Case cases[] = {
        { "no length draws an hour", at(9), std::nullopt, 300, 100 },
        { "five minutes draws a quarter", at(9), 5, 300, 25 },
        { "2000 minutes runs to the grid's end", at(9), 2000, 300, 1300 },
        { "before the grid starts at its top", at(5), 60, 0, 25 },
        { "late starts move to the last quarter", at(21, 50), 60, 1575, 25 },
    };
    for (const Case &entry : cases) {
        const int length = overlap::eventLength(entry.length);
        const auto laid
            = overlap::layoutOverlappingEvents({ { 0, entry.start, entry.start + length } });
        const auto column = overlap::placeDayColumn(laid, 200, 100, 4);
        ASSERT_EQ(column.cards.size(), 1) << entry.name;
        EXPECT_EQ(column.cards.at(0).rect.top(), entry.top) << entry.name;
        EXPECT_EQ(column.cards.at(0).rect.height(), entry.height) << entry.name;
    }
}

TEST(OverlapLayout, resizeFollowsTheDrag)
{
    // The resize pair is the event's index, not its place in the list, and the pixels dragged.
    // This card starts at 1400 and is 100 px high, so 40 more gives 140 and the bottom allows 200.
    const auto laid = overlap::layoutOverlappingEvents({ { 7, at(20), at(21) } });
    EXPECT_EQ(overlap::placeDayColumn(laid, 200, 100, 4, { 7, 40 }).cards.at(0).rect.height(), 140);
    // Not past the grid's bottom, nor under 20 px.
    EXPECT_EQ(
        overlap::placeDayColumn(laid, 200, 100, 4, { 7, 900 }).cards.at(0).rect.height(), 200);
    EXPECT_EQ(
        overlap::placeDayColumn(laid, 200, 100, 4, { 7, -900 }).cards.at(0).rect.height(), 20);
}

} // namespace overlaplayouttest
