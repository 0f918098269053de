#pragma once

#include "data/models/billing/payment.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// The colour a payment's status is drawn in on the payments list.
QColor paymentListStatusColor(PaymentStatus status);
/// The colour as text and icons read it on the current theme (warm colours darkened on light).
QColor readablePaymentStatusColor(PaymentStatus status);
/// The icon of a payment method, by the first of its words the method's text holds.
QString paymentCardMethodIcon(const QString &method);
/// The method, and " · " with the gateway's name when the payment went through one.
QString paymentCardMethodLine(const Payment &payment, const AppLocalizations &l10n);

/// How the list writes a payment's amount and dates.
struct PaymentListFormats {
    /// An amount in a payment's own currency (none: the user's).
    std::function<QString(double, const std::optional<QString> &)> money;
    std::function<QString(const DateTime &)> date;
    bool showAmounts = true;
};

/// A payment at a glance: who paid, how, when, how much and its status; a press opens it.
class PaymentListCard : public QWidget {
    Q_OBJECT
public:
    PaymentListCard(const Payment &payment, const PaymentListFormats &formats,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    void opened();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
