#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;

/// The client and account pages show their cards in a grid from this width on, in one column
/// below it.
inline constexpr int kDetailPageWideWidth = 900;

/// The grid's columns for the page's width: one when the user keeps detail pages in rows,
/// else one per 380 of width with 16 between columns and 24 of padding each side, from 1 to 4.
[[nodiscard]] int detailPageColumns(int width, bool rowsLayout);

/// The column each card goes to, in order: the one whose cards reach least far down so far
/// (the first of equals), counting `spacing` between cards.
[[nodiscard]] QList<int> shortestColumnPlaces(const QList<int> &heights, int columns, int spacing);

/// A wide page's cards in equal columns, each card under the column that was shortest when
/// it came; the grid grows with its cards and does not scroll by itself.
class DetailCardsMasonry : public QWidget {
    Q_OBJECT
public:
    explicit DetailCardsMasonry(QWidget *parent = nullptr);
    DetailCardsMasonry(
        const QList<QWidget *> &cards, int columns, int columnWidth, QWidget *parent = nullptr);

    /// Places the cards anew by their heights at `columnWidth`; a card hidden on purpose keeps
    /// a place in the first column and counts for nothing. Nothing moves when every
    /// card would stay where it is.
    void arrange(const QList<QWidget *> &cards, int columns, int columnWidth);

    [[nodiscard]] int columns() const { return _columns; }

private:
    QHBoxLayout *_row;
    int _columns = 0;
    QList<QWidget *> _cards;
    QList<int> _places;
};
