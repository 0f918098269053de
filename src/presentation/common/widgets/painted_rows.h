#pragma once

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>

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
