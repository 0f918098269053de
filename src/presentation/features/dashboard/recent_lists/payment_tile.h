#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/billing/payment.h"

#include <QWidget>

#include <functional>

/// A payment of the recent-payments card: its status, who paid and how, when, and the amount
/// ("***" while amounts are hidden). A click opens the payment's invoice or the payments list.
class PaymentTile : public QWidget {
    Q_OBJECT
public:
    PaymentTile(const Payment &payment, bool amountsShown, const CurrencyFormatContext &money,
        const QString &language, std::function<void()> onTap, QWidget *parent = nullptr);

    /// The colour of a payment's status.
    static QColor statusColor(PaymentStatus status);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onTap;
};
