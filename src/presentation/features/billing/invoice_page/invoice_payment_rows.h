#pragma once

#include "presentation/common/widgets/pressable_rows.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

/// What one payment of an invoice's history shows, in the texts of the user's settings.
struct InvoicePaymentLine {
    QString id;
    QString method; // the payment method's name, which picks its mark
    QString methodText;
    QString deposit; // empty for a payment that is no deposit
    QString date;
    QString amount;
    QString status;
    QColor statusColor;
};

/// The payments of an invoice's history, painted by this one widget: each row the method's mark,
/// the method and deposit mark over the date, and the amount over the status, in the status's
/// colour. A row opens its payment when clicked, or with Enter or Space once the keyboard
/// reached it (Tab and the arrows go from row to row); the row under the pointer or the
/// keyboard shows the state layer. Each row is one accessible button.
class InvoicePaymentRows : public PressableRows {
    Q_OBJECT
public:
    InvoicePaymentRows(QList<InvoicePaymentLine> lines, std::function<void(const QString &)> open,
        QWidget *parent = nullptr);

    [[nodiscard]] int rowCount() const { return int(_lines.size()); }
    [[nodiscard]] const InvoicePaymentLine &line(int index) const { return _lines.at(index); }
    /// Where the row `index` stands.
    [[nodiscard]] QRect rowRect(int index) const;
    /// The row at `point`; -1 over none.
    [[nodiscard]] int rowAt(QPoint point) const;
    /// Opens the payment of the row `index`.
    void open(int index);

    [[nodiscard]] int paintedRowCount() const override { return rowCount(); }
    [[nodiscard]] QString paintedRowText(int index, QAccessible::Text kind) const override;
    [[nodiscard]] QRect paintedRowRect(int index) const override { return rowRect(index); }
    [[nodiscard]] int paintedRowAt(QPoint point) const override { return rowAt(point); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void pressRow(int index) override { open(index); }
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshLook();
    [[nodiscard]] StackedRows rows() const;
    [[nodiscard]] int rowHeight() const;
    [[nodiscard]] int rightWidth(int index) const;
    [[nodiscard]] QSize pillSize(int index) const;
    [[nodiscard]] const QPixmap &methodMark(const QString &method);
    void paintRow(QPainter &painter, int index);

    QList<InvoicePaymentLine> _lines;
    std::function<void(const QString &)> _open;
    QFont _method;
    QFont _deposit;
    QFont _date;
    QFont _amount;
    QFont _pill;
    QHash<QString, QPixmap> _marks;
};
