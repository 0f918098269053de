#pragma once

#include <QList>
#include <QWidget>

/// The client page shows its cards in a grid from this width on, in one column below it.
inline constexpr int kClientPageWideWidth = 900;

/// The grid's columns for the page's width: one when the user keeps detail pages in rows,
/// else one per 380 of width with 16 between columns and 24 of padding each side, from 1 to 4.
[[nodiscard]] int clientPageColumns(int width, bool rowsLayout);

/// The column each card goes to, in order: the one whose cards reach least far down so far
/// (the first of equals), counting `spacing` between cards.
[[nodiscard]] QList<int> shortestColumnPlaces(const QList<int> &heights, int columns, int spacing);

/// The wide page's cards in equal columns, each card under the column that was shortest when
/// it came; the grid grows with its cards and does not scroll by itself.
class ClientCardsMasonry : public QWidget {
    Q_OBJECT
public:
    ClientCardsMasonry(
        const QList<QWidget *> &cards, int columns, int columnWidth, QWidget *parent = nullptr);

    [[nodiscard]] int columns() const { return _columns; }

private:
    int _columns;
};
