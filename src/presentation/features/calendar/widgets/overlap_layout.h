#pragma once

#include <QList>
#include <QRectF>

#include <optional>

// Where the events of one day column go: overlapping events side by side, those beyond the
// cap gathered into a chip. Events are named by their index in the caller's list, so the same
// geometry serves painting and hit tests.
namespace overlap {

struct Item {
    int index = 0;
    int startMin = 0;
    // May pass midnight.
    int endMin = 0;
};

struct LaidEvent {
    int index = 0;
    int startMin = 0;
    int endMin = 0;
    int column = 0;
    int columnCount = 1;
    int cluster = 0;
    bool operator==(const LaidEvent &) const = default;
};

// Sorted by start, the longer first; a cluster is a run of events chained by overlap, and all
// its events share its number of columns.
[[nodiscard]] QList<LaidEvent> layoutOverlappingEvents(QList<Item> items);

// The company's cap when it sets one of at least 2, else by the column's width.
[[nodiscard]] int maxOverlapColumnsFor(double innerWidth, std::optional<int> companyCap);

struct PlacedCard {
    int index = 0;
    QRectF rect;
    // The length the card is drawn with, in minutes.
    int minutes = 0;
};

struct PlacedChip {
    QRectF rect;
    QList<int> hidden;
};

struct DayColumn {
    QList<PlacedCard> cards;
    QList<PlacedChip> chips;
};

struct Resize {
    int index = -1;
    double delta = 0;
};

// The cards and chips of a column `width` wide and `hourHeight` per hour; the card being resized
// grows by the resize's delta.
[[nodiscard]] DayColumn placeDayColumn(
    const QList<LaidEvent> &laid, double width, double hourHeight, int cap, Resize resize = {});

// An event's length on the grid: 60 minutes when unknown, 15 minutes to a day.
[[nodiscard]] int eventLength(std::optional<qint64> minutes);

} // namespace overlap
