#pragma once

#include <QAccessible>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

/// What assistive tools read of a widget that paints its rows itself: how many there are, each
/// one's texts and place, and what pressing one does. The widget derives from it and from
/// QWidget; once `installPaintedRowsAccessibility` ran, its rows are read as the items of a list,
/// each its own accessible item that answers for whichever row stands at its place.
class PaintedRows {
public:
    virtual ~PaintedRows() = default;

    [[nodiscard]] virtual int paintedRowCount() const = 0;
    [[nodiscard]] virtual QString paintedRowText(int index, QAccessible::Text kind) const = 0;
    /// In the widget's own coordinates.
    [[nodiscard]] virtual QRect paintedRowRect(int index) const = 0;
    [[nodiscard]] virtual int paintedRowAt(QPoint point) const = 0;
    [[nodiscard]] virtual QAccessible::Role paintedRowRole() const { return QAccessible::ListItem; }
    /// Whether a row takes the focus and is pressed through `pressPaintedRow`: a button's does.
    [[nodiscard]] virtual bool paintedRowsPressable() const
    {
        return paintedRowRole() == QAccessible::Button;
    }
    [[nodiscard]] virtual bool paintedRowEnabled(int) const { return true; }
    [[nodiscard]] virtual bool paintedRowFocused(int) const { return false; }
    virtual void pressPaintedRow(int) { }
};

/// Rows of one height one under another, `gap` apart, as wide as their widget.
struct StackedRows {
    int count = 0;
    int height = 0;
    int gap = 0;
    int width = 0;

    /// Where the row `index` stands; empty for none.
    [[nodiscard]] QRect rect(int index) const;
    /// The row at `point`; -1 over none or over a gap.
    [[nodiscard]] int at(QPoint point) const;
    /// The height of them all.
    [[nodiscard]] int totalHeight() const
    {
        return count == 0 ? 0 : count * height + (count - 1) * gap;
    }
};

/// Lets assistive tools read every widget derived from PaintedRows. Installed once.
void installPaintedRowsAccessibility();

/// What assistive tools read of one thing a widget paints itself (a row, a cell): the `index`th
/// of them while the widget lives, a child of the widget's own item, with no children of its
/// own.
class PaintedItem : public QAccessibleInterface {
public:
    PaintedItem(QWidget *widget, int index)
        : _widget(widget)
        , _index(index)
    { }

    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return _widget ? QAccessible::queryAccessibleInterface(_widget.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
    /// The painted place on the screen; empty once the item is no longer valid.
    QRect rect() const override;

protected:
    /// Where the item is painted, in the widget's own coordinates.
    [[nodiscard]] virtual QRect localRect() const = 0;
    [[nodiscard]] QWidget *widget() const { return _widget.data(); }
    [[nodiscard]] int index() const { return _index; }

private:
    QPointer<QWidget> _widget;
    int _index;
};

/// The painted items a widget's accessible item hands out: each made once, when first asked for,
/// and registered with the accessibility framework until this goes.
class PaintedItems {
public:
    PaintedItems() = default;
    PaintedItems(const PaintedItems &) = delete;
    PaintedItems &operator=(const PaintedItems &) = delete;
    ~PaintedItems();

    /// The item of `index`, made by `make` the first time.
    QAccessibleInterface *item(int index, const std::function<QAccessibleInterface *()> &make);
    /// The index `item` was made for; -1 for an item not made here.
    [[nodiscard]] int indexOf(const QAccessibleInterface *item) const;

private:
    std::map<int, QAccessible::Id> _ids;
};
