#pragma once

#include "data/models/quotes/order.h"

#include <QWidget>

#include <functional>

class AppLocalizations;

/// A payment method of an order as its payment history names it; an unknown one as stored.
[[nodiscard]] QString orderPaymentMethodLabel(const QString &method, const AppLocalizations &l10n);
/// The icon of a payment method.
[[nodiscard]] QString orderPaymentMethodIcon(const QString &method);
/// "PIX • via QuickBooks • A1 • Installment 2": the method, the reference, the instalment.
[[nodiscard]] QString orderPaymentDetails(
    const PaymentRecord &payment, const AppLocalizations &l10n);

/// One payment of an order: its amount (or "***"), method, reference, instalment, deposit mark
/// and date. A click opens the payment and then runs `afterOpen`; a right click runs `onHold`.
class OrderPaymentTile : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::function<QString(double)> money;
        bool showMoney = true;
        std::function<void()> onHold;
        std::function<void()> afterOpen;
    };

    OrderPaymentTile(const PaymentRecord &payment, Options options, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void open();

    PaymentRecord _payment;
    Options _options;
};
