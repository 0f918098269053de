#pragma once

#include <QMargins>
#include <QWidget>

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class NearViewBlocks;
class QScrollArea;

/// The heights of the kinds of cards as measured, by card width and kind. A grid laid out
/// passes through a few widths (with and without its scroll bar); a window resized by hand
/// passes through many, and those are dropped.
struct ResponsiveCardKindHeights {
    QHash<int, QHash<QString, int>> byWidth;
};

struct ResponsiveCardGridOptions {
    int itemCount = 0;
    /// The card of the item at this index.
    std::function<QWidget *(int index)> itemBuilder;
    /// Items of one kind are as tall at one width: one card of each kind is built to measure
    /// them, and a row is as tall as its tallest card. Asked with the width a card has, for
    /// kinds that wrap their texts. Without it every row is taken to be as tall as the first
    /// one built until it is built itself.
    std::function<QString(int index, int cardWidth)> itemKind;
    /// The kinds measured, shared by the grids a list is shown in one after another (each
    /// search builds its grid anew) so that no kind is measured twice; the grid's own when not
    /// given.
    std::shared_ptr<ResponsiveCardKindHeights> kindHeights;
    int minCardWidth = 380;
    int maxColumns = 5;
    QMargins padding { 16, 16, 16, 16 };
    std::optional<QMargins> mobilePadding;
    /// Between the cards of a row and between the rows.
    int spacing = 8;
};

/// The number of card columns for a width: one per `minCardWidth`, from 1 to `maxColumns`.
[[nodiscard]] int responsiveColumns(int width, int minCardWidth, int maxColumns);

/// A scrolling list of cards in as many columns as the width allows; only the rows near the view
/// are built, and those that scroll far away are removed again. A grid shown or resized builds
/// the rows in view first and those around it once the view is painted.
class ResponsiveCardGrid : public QWidget {
    Q_OBJECT
public:
    explicit ResponsiveCardGrid(ResponsiveCardGridOptions options, QWidget *parent = nullptr);
    ~ResponsiveCardGrid() override;

    [[nodiscard]] int columns() const { return _columns; }
    [[nodiscard]] int builtRows() const;
    [[nodiscard]] QMargins currentPadding() const;
    [[nodiscard]] QScrollArea *scrollArea() const { return _scroll; }

    /// More items came after the ones there were: the cards built stay, a last row short of
    /// cards is built again, and rows come into view as before. Fewer items start again.
    void setItemCount(int itemCount);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    /// Builds the rows in view and, of those around it, `marginAtMost` (all when negative).
    void fillView(int marginAtMost = -1);
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] int cellWidth() const;
    [[nodiscard]] int rowHeight(int row);
    [[nodiscard]] int kindHeight(int index);
    [[nodiscard]] QWidget *buildRow(int row, QWidget *content);
    /// A built row taller or shorter than it was taken to be moves the rows under it.
    void correctHeights(const QList<int> &builtRows);

    ResponsiveCardGridOptions _options;
    QScrollArea *_scroll;
    QWidget *_content;
    std::unique_ptr<NearViewBlocks> _rows;
    QList<int> _rowHeights;
    /// What a row of items without a kind is taken to be before it is built: the last one
    /// measured. Any positive first guess serves.
    int _rowGuess = 120;
    int _columns = 0;
    int _laidOutWidth = -1;
    /// Rows around the view wait for the view's next paint.
    bool _marginAfterPaint = false;
};
