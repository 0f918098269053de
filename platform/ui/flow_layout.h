#pragma once

#include <QLayout>
#include <QList>

namespace ui {

/// Places its items side by side and starts a new row when the next one does not fit.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 8);
    ~FlowLayout() override;

    /// The space between rows; the spacing within a row unless set.
    void setRowSpacing(int spacing) { _rowGap = spacing; }
    /// The space between the items of a row.
    void setItemSpacing(int spacing)
    {
        _gap = spacing;
        invalidate();
    }
    /// Spreads each row's free width evenly around its items (half a share at either end) and
    /// centres the items of a row on the row's height; by default rows start at the left edge
    /// with their items at the top.
    void setSpreadAround(bool spread) { _spreadAround = spread; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Row {
        QList<QLayoutItem *> items;
        int width = 0;
        int height = 0;
    };

    [[nodiscard]] QList<Row> rowsFor(int width) const;
    void placeRow(const Row &row, const QRect &area, int y) const;
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> _items;
    int _gap;
    int _rowGap;
    bool _spreadAround = false;
};

} // namespace ui
