#pragma once

#include "data/models/billing/payment_method.h"

#include "ui/dialog.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <optional>

class PaymentMethodSelectorField;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class TextField;
}

/// A day within the estimate's validity range, starting from `initial`; none when cancelled.
QCoro::Task<std::optional<QDate>> askEstimateValidity(
    QWidget *context, QDate initial, QDate first, QDate last);

/// What the payment dialog collected.
struct EstimatePaymentAnswer {
    double amount = 0;
    std::optional<PaymentMethod> method;
    QString reference;
};

/// Amount, method and reference of a payment toward an estimate, in its currency.
class EstimatePaymentDialog : public ui::Dialog {
    Q_OBJECT
public:
    EstimatePaymentDialog(state::Scope &scope, const QString &currency, double total,
        const QString &currencySymbol, QWidget *parent);

    [[nodiscard]] EstimatePaymentAnswer answer() const;

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    ui::TextField *_amount;
    PaymentMethodSelectorField *_method;
    ui::TextField *_reference;
    std::optional<PaymentMethod> _chosen;
};

/// Opens the payment dialog; the answer once saved, none otherwise.
QCoro::Task<std::optional<EstimatePaymentAnswer>> askEstimatePayment(
    QWidget *context, state::Scope &scope, QString currency, double total, QString currencySymbol);
