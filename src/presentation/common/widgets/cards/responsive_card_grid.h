#pragma once

#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

struct ResponsiveCardGridOptions {
    int itemCount = 0;
    /// The card of the item at this index.
    std::function<QWidget *(int index)> itemBuilder;
    int minCardWidth = 380;
    int maxColumns = 5;
    QMargins padding { 16, 16, 16, 16 };
    std::optional<QMargins> mobilePadding;
    int spacing = 8;
};

/// The number of card columns for a width: one per `minCardWidth`, from 1 to `maxColumns`.
[[nodiscard]] int responsiveColumns(int width, int minCardWidth, int maxColumns);

/// A scrolling list of cards in as many columns as the width allows; rows are built only as they
/// scroll into view.
class ResponsiveCardGrid : public QWidget {
    Q_OBJECT
public:
    explicit ResponsiveCardGrid(ResponsiveCardGridOptions options, QWidget *parent = nullptr);

    [[nodiscard]] int columns() const { return _columns; }
    [[nodiscard]] int builtRows() const { return _builtRows; }
    [[nodiscard]] QMargins currentPadding() const;
    [[nodiscard]] QScrollArea *scrollArea() const { return _scroll; }

    /// More items came after the ones there were: the cards built stay, a last row short of
    /// cards is built again, and rows come into view as before. Fewer items start again.
    void setItemCount(int itemCount);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restart(int columns);
    void fillView();
    void buildRow(int row);

    ResponsiveCardGridOptions _options;
    QScrollArea *_scroll;
    QWidget *_rows = nullptr;
    QVBoxLayout *_rowLayout = nullptr;
    int _columns = 0;
    int _builtRows = 0;
};
