/*
 * Turns a day's events into rectangles in two steps. layoutOverlappingEvents works in minutes
 * only, giving each event a column and a cluster; placeDayColumn then turns that result into pixel
 * cards and overflow chips. The second step walks the list cluster by cluster, so it needs the
 * order the first one produced, with a cluster's events next to each other.
 */
#include "presentation/features/calendar/widgets/overlap_layout.h"

#include "presentation/features/calendar/widgets/time_grid_geometry.h"

#include <algorithm>

namespace overlap {

namespace {

void flushCluster(QList<LaidEvent> &out, qsizetype first, int columns)
{
    for (qsizetype i = first; i < out.size(); ++i)
        out[i].columnCount = columns;
}

} // namespace

QList<LaidEvent> layoutOverlappingEvents(QList<Item> items)
{
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        return a.startMin != b.startMin ? a.startMin < b.startMin : a.endMin > b.endMin;
    });
    QList<LaidEvent> out;
    out.reserve(items.size());
    qsizetype clusterFirst = 0;
    QList<int> columnEnds;
    int clusterEnd = 0;
    int cluster = 0;
    for (const Item &item : items) {
        // An event that starts exactly when the cluster ends opens a new one, so back-to-back
        // events keep the full width. The list must be sorted by start for this test to hold.
        if (!out.isEmpty() && item.startMin >= clusterEnd) {
            flushCluster(out, clusterFirst, int(columnEnds.size()));
            clusterFirst = out.size();
            columnEnds.clear();
            clusterEnd = 0;
            ++cluster;
        }
        // Takes the leftmost column whose last event has ended. With 540-600, 540-570 and 570-630,
        // the third reuses column 1, so the cluster has two columns, not three.
        const auto free = std::find_if(columnEnds.begin(), columnEnds.end(),
            [&item](int end) { return end <= item.startMin; });
        int column = int(columnEnds.size());
        if (free == columnEnds.end()) {
            columnEnds.append(item.endMin);
        } else {
            column = int(free - columnEnds.begin());
            *free = item.endMin;
        }
        // The column count of 1 is a placeholder until flushCluster writes the cluster's final
        // number.
        out.append({ item.index, item.startMin, item.endMin, column, 1, cluster });
        clusterEnd = std::max(clusterEnd, item.endMin);
    }
    // No later event closes the last cluster, so it is flushed here; an empty list passes through
    // untouched.
    flushCluster(out, clusterFirst, int(columnEnds.size()));
    return out;
}

int maxOverlapColumnsFor(double innerWidth, std::optional<int> companyCap)
{
    if (companyCap && *companyCap >= 2)
        return *companyCap;
    if (innerWidth >= 200)
        return 4;
    return innerWidth >= 140 ? 3 : 2;
}

int eventLength(std::optional<qint64> minutes)
{
    // Clamped as 64 bits before narrowing, so a huge length becomes 1440 instead of overflowing
    // the int.
    return int(std::clamp<qint64>(minutes.value_or(60), 15, 1440));
}

DayColumn placeDayColumn(
    const QList<LaidEvent> &laid, double width, double hourHeight, int cap, Resize resize)
{
    using timegrid::topFor;
    const double gridHeight = timegrid::kHourRows * hourHeight;
    DayColumn column;
    qsizetype at = 0;
    while (at < laid.size()) {
        const int cluster = laid.at(at).cluster;
        const int columns = laid.at(at).columnCount;
        // The cap must be at least 1, since the width is divided by this number. With a cap of 3
        // and 5 columns, columns 0 and 1 stay cards and columns 2 to 4 share the chip in the third
        // slot.
        const int visible = std::min(cap, columns);
        const bool overflowing = cap < columns;
        const double slot = width / visible;
        const double cardWidth = std::clamp(slot - 2, std::min(20.0, width), width);
        PlacedChip chip;
        int firstHidden = timegrid::kLastMinute;
        int lastHidden = timegrid::kFirstMinute;
        for (; at < laid.size() && laid.at(at).cluster == cluster; ++at) {
            const LaidEvent &event = laid.at(at);
            if (overflowing && event.column >= visible - 1) {
                chip.hidden.append(event.index);
                firstHidden = std::min(firstHidden, event.startMin);
                lastHidden = std::max(lastHidden, event.endMin);
                continue;
            }
            const int start
                = std::clamp(event.startMin, timegrid::kFirstMinute, timegrid::kLatestStart);
            const int end = std::clamp(event.endMin, start + 15, timegrid::kLastMinute);
            const double top = topFor(start, hourHeight);
            // At least 20, so the lower bound of the height clamps never exceeds the upper one.
            const double room = std::max(20.0, gridHeight - top);
            double height = std::clamp(topFor(end, hourHeight) - top, 20.0, room);
            if (event.index == resize.index)
                height = std::clamp(height + resize.delta, 20.0, room);
            // The minutes are the event's own length, without the day's limits or the resize
            // delta.
            column.cards.append(
                { event.index, QRectF(event.column * slot + 1, top, cardWidth, height),
                    event.endMin - event.startMin });
        }
        if (!chip.hidden.isEmpty()) {
            const int last = std::clamp(lastHidden, timegrid::kFirstMinute, timegrid::kLastMinute);
            const double top = std::clamp(topFor(firstHidden, hourHeight), 0.0, gridHeight - 20);
            const double height
                = std::clamp(topFor(last, hourHeight) - top, 20.0, gridHeight - top);
            chip.rect = QRectF((visible - 1) * slot + 1, top, cardWidth, height);
            column.chips.append(chip);
        }
    }
    return column;
}

} // namespace overlap
