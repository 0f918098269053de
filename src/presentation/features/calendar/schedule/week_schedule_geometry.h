#pragma once

#include <QList>

// The sizes of the week schedule's grid, in logical pixels.
namespace schedulegeometry {

inline constexpr int kMemberWidth = 110;
inline constexpr int kHeaderHeight = 64;
inline constexpr int kChipSlot = 120;
inline constexpr int kAddButtonHeight = 24;

// A row fits its busiest cell's chips, the add button and a margin; at least 110.
[[nodiscard]] int rowHeight(int busiestCell);

struct ColumnFit {
    double width = 0;
    bool scrolls = false;
};
// The columns share the width beside the member column when each gets 120; else each is 120
// and the grid scrolls sideways.
[[nodiscard]] ColumnFit fitColumns(int availableWidth, int columns);

// Where each row begins, and after the last the height of them all.
[[nodiscard]] QList<int> rowOffsets(const QList<int> &heights);

} // namespace schedulegeometry
