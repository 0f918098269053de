#pragma once

#include <QList>
#include <QWidget>

/// KPI cards in rows of four on wide widths and two on narrow ones, all cells the same width.
class KpiCardGrid : public QWidget {
    Q_OBJECT
public:
    explicit KpiCardGrid(QList<QWidget *> children, QWidget *parent = nullptr);

    /// The number of columns at the width the grid has now.
    [[nodiscard]] int columns() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    /// A card whose size changed (built again in a new theme, say) lays the grid out again.
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeChildren();
    [[nodiscard]] int rowHeight(int start, int columns, int cellWidth) const;

    QList<QWidget *> _children;
};
