#pragma once

#include "data/models/billing/payment.h"
#include "presentation/common/payments/payment_detail_sheet.h"

#include <QAbstractButton>

/// A payment in a list: its status mark, method (tagged when it is a quote's deposit) and date,
/// and its amount in the status colour over the status pill. A click opens it.
class PaymentPreviewRow : public QAbstractButton {
    Q_OBJECT
public:
    PaymentPreviewRow(const Payment &payment, const PaymentMoney &money, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool _hovered = false;
};
