/*
 * Plain arithmetic, without state, that turns chip counts and widths into the grid's row heights,
 * column widths and row offsets.
 */
#include "presentation/features/calendar/schedule/week_schedule_geometry.h"

#include <algorithm>

namespace schedulegeometry {

namespace {

constexpr int kRowMargin = 28 + 8;
constexpr int kShortestRow = 110;
constexpr int kNarrowestColumn = 120;

} // namespace

int rowHeight(int busiestCell)
{
    // Three chips need 3 * 120 + 36 = 396; an empty row's 36 is raised to 110.
    return std::max(kShortestRow, busiestCell * kChipSlot + kRowMargin);
}

ColumnFit fitColumns(int availableWidth, int columns)
{
    const int beside = availableWidth - kMemberWidth;
    // A width of 950 leaves 840, exactly enough for seven columns.
    if (columns > 0 && beside >= columns * kNarrowestColumn)
        return { double(beside) / columns, false };
    return { double(kNarrowestColumn), true };
}

QList<int> rowOffsets(const QList<int> &heights)
{
    // Heights 110 and 156 give 0, 110, 266. The leading 0 keeps `last()` valid without rows.
    QList<int> offsets { 0 };
    for (const int height : heights)
        offsets.append(offsets.last() + height);
    return offsets;
}

} // namespace schedulegeometry
