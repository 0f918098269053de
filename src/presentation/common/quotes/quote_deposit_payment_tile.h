#pragma once

#include "data/models/quotes/quote_deposit_payment.h"

#include <QWidget>

#include <optional>

/// One deposit payment of a quote: its number, status and amount; while it is pending, the
/// actions of its payment link as well.
class QuoteDepositPaymentTile : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool showAmount = true;
        /// Replaces the payment's own payment URL.
        std::optional<QString> paymentUrl;
    };

    QuoteDepositPaymentTile(const QuoteDepositPayment &payment, const QString &quoteId,
        const QString &amountText, const Options &options, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _status;
};
