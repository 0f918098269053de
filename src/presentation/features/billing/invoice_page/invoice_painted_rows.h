#pragma once

#include <QAccessible>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

/// What assistive tools read of a widget that paints its rows itself: how many there are, each
/// one's texts and place, and what pressing one does. The widget derives from it and from
/// QWidget; its rows are then read as items of a list, each its own accessible item.
class QPainter;

class InvoicePaintedRows {
public:
    virtual ~InvoicePaintedRows() = default;

    [[nodiscard]] virtual int paintedRowCount() const = 0;
    [[nodiscard]] virtual QString paintedRowText(int index, QAccessible::Text kind) const = 0;
    /// In the widget's own coordinates.
    [[nodiscard]] virtual QRect paintedRowRect(int index) const = 0;
    [[nodiscard]] virtual int paintedRowAt(QPoint point) const = 0;
    /// The role of each row; a button's row is pressed through `pressPaintedRow`.
    [[nodiscard]] virtual QAccessible::Role paintedRowRole() const { return QAccessible::ListItem; }
    [[nodiscard]] virtual bool paintedRowFocused(int) const { return false; }
    virtual void pressPaintedRow(int) { }
};

/// Lets assistive tools read every widget derived from InvoicePaintedRows. Installed once.
void installInvoicePaintedRowsAccessibility();

/// The whole pixels `text` needs in `font` to be drawn without an ellipsis.
[[nodiscard]] int invoiceTextWidth(const QFont &font, const QString &text);
/// Draws `text` in `font` into `box`, ending in an ellipsis where it does not fit.
void drawInvoiceText(QPainter &painter, const QRect &box, const QString &text, const QFont &font,
    Qt::Alignment alignment);
