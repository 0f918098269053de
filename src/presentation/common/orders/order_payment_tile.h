#pragma once

#include "data/models/quotes/order.h"
#include "presentation/common/widgets/pressable_rows.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QStringList>

#include <QWidget>

#include <functional>

class AppLocalizations;
class QPainter;

/// A payment method of an order as its payment history names it; an unknown one as stored.
[[nodiscard]] QString orderPaymentMethodLabel(const QString &method, const AppLocalizations &l10n);
/// The icon of a payment method.
[[nodiscard]] QString orderPaymentMethodIcon(const QString &method);
/// "PIX • via QuickBooks • A1 • Installment 2": the method, the reference, the instalment.
[[nodiscard]] QString orderPaymentDetails(
    const PaymentRecord &payment, const AppLocalizations &l10n);

/// The payments of an order, painted by this one widget: each row a card with the method's
/// icon, the amount (or "***") over the method, reference and instalment, the deposit mark and
/// the date. A row opens its payment when clicked, or with Enter or Space once the keyboard
/// reached it (Tab and the arrows go from row to row), and then runs `afterOpen`; a right click
/// on a row runs `onHold` with its payment. Each row is one accessible button.
class OrderPaymentRows : public PressableRows {
    Q_OBJECT
public:
    struct Options {
        std::function<QString(double)> money;
        /// The payment's day as the user reads it, from the backend's text; none: that text.
        std::function<QString(const QString &)> date;
        bool showMoney = true;
        std::function<void(const PaymentRecord &)> onHold;
        std::function<void()> afterOpen;
    };

    OrderPaymentRows(QList<PaymentRecord> payments, Options options, QWidget *parent = nullptr);

    [[nodiscard]] int rowCount() const { return int(_payments.size()); }
    [[nodiscard]] const PaymentRecord &payment(int index) const { return _payments.at(index); }
    /// The amount the row `index` shows: the money, or "***" when money is hidden.
    [[nodiscard]] QString amountText(int index) const;
    [[nodiscard]] QString detailsText(int index) const { return _details.at(index); }
    [[nodiscard]] QString dateText(int index) const { return _dates.at(index); }
    /// Empty for a payment that is no deposit.
    [[nodiscard]] QString depositText(int index) const;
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
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refreshLook();
    [[nodiscard]] StackedRows rows() const;
    [[nodiscard]] int rowHeight() const;
    [[nodiscard]] int trailingWidth(int index) const;
    void paintRow(QPainter &painter, int index);

    QList<PaymentRecord> _payments;
    QStringList _details;
    QStringList _dates;
    QString _deposit;
    Options _options;
    QFont _amount;
    QFont _detailsFont;
    QFont _badge;
};
