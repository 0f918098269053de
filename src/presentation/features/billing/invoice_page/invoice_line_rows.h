#pragma once

#include "presentation/common/widgets/painted_rows.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

/// The widths of a wide line's columns after its description and tax mark.
inline constexpr int kInvoiceQuantityColumn = 96;
inline constexpr int kInvoicePriceColumn = 80;
inline constexpr int kInvoiceAmountColumn = 90;

/// What one line of an invoice shows, in the texts of the user's settings.
struct InvoiceLineRow {
    QString description;
    /// On a wide page the quantity; on a narrow one the quantity and the price it is charged at.
    QString quantity;
    QString price;
    QString amount;
    bool taxable = false;
};

/// How the lines of one group stand: the page's width class, whether they are indented under
/// their group's heading, the tax, price and amount columns' widths and the tax mark's tips.
struct InvoiceLineLook {
    bool narrow = false;
    bool indented = false;
    int taxColumn = 36;
    int priceColumn = kInvoicePriceColumn;
    int amountColumn = kInvoiceAmountColumn;
    QString taxableTip;
    QString untaxedTip;
};

/// The price and amount columns' widths that show every line's price and amount whole, at
/// least the usual ones.
[[nodiscard]] std::pair<int, int> invoiceLineFigureColumns(const QList<InvoiceLineRow> &rows);

/// The lines of one group of an invoice, painted by this one widget. On a wide page each line is
/// its description, the tax mark, quantity, price and amount in their columns; on a narrow one the
/// description over the quantity and the tax mark, the amount beside them. A description wraps to
/// the room it has; the other texts end in an ellipsis where they do not fit. The tax mark tells
/// in its tool tip, and each line is one accessible item for assistive tools.
class InvoiceLineRows : public QWidget, public PaintedRows {
    Q_OBJECT
public:
    InvoiceLineRows(QList<InvoiceLineRow> rows, InvoiceLineLook look, QWidget *parent = nullptr);

    [[nodiscard]] int rowCount() const { return int(_rows.size()); }
    [[nodiscard]] const InvoiceLineRow &row(int index) const { return _rows.at(index); }
    [[nodiscard]] const InvoiceLineLook &look() const { return _look; }
    /// Where the line `index` stands at the current width.
    [[nodiscard]] QRect rowRect(int index) const;
    /// Where the line's tax mark stands at the current width.
    [[nodiscard]] QRect taxMarkRect(int index) const;
    /// The line at `point`; -1 over none.
    [[nodiscard]] int rowAt(QPoint point) const;
    /// The description's lines as painted at the current width.
    [[nodiscard]] QStringList descriptionLines(int index) const;

    [[nodiscard]] int paintedRowCount() const override { return rowCount(); }
    [[nodiscard]] QString paintedRowText(int index, QAccessible::Text kind) const override;
    [[nodiscard]] QRect paintedRowRect(int index) const override { return rowRect(index); }
    [[nodiscard]] int paintedRowAt(QPoint point) const override { return rowAt(point); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The lines laid out for one width.
    struct Laid {
        std::vector<int> tops;
        std::vector<int> heights;
        std::vector<QStringList> descriptions;
        int height = 0;
    };

    void refreshLook();
    [[nodiscard]] const Laid &laidOut(int width) const;
    [[nodiscard]] int descriptionWidth(int width, int row) const;
    [[nodiscard]] int amountWidth(int row) const;
    void paintRow(QPainter &painter, int index, const Laid &laid);

    QList<InvoiceLineRow> _rows;
    InvoiceLineLook _look;
    QFont _body;
    QFont _bold;
    QFont _small;
    QPixmap _taxableMark;
    QPixmap _untaxedMark;
    // A layout asks for a few widths on its way to the one the lines stand at.
    mutable QHash<int, Laid> _laid;
};
