#pragma once

#include "data/models/billing/payment_method.h"

#include "ui/dialog.h"

#include <optional>

class PaymentMethodSelectorField;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class TextField;
}

/// A payment recorded on an order that has no invoice yet, as the dialog holds it.
struct OrderPaymentInput {
    QString amount; // as typed
    std::optional<PaymentMethod> method;
    QString reference;
};

/// "Record Payment" on an order: the amount in the order's currency (its balance at first), the
/// company's payment method and a reference. "Save" closes the dialog only with an amount above
/// 0 and a method.
class OrderPaymentDialog : public ui::Dialog {
    Q_OBJECT
public:
    OrderPaymentDialog(
        state::Scope &scope, const QString &currency, OrderPaymentInput input, QWidget *parent);

    [[nodiscard]] OrderPaymentInput input() const;
    /// The amount typed, when it is above 0.
    [[nodiscard]] std::optional<double> amount() const;
    void trySave();

private:
    ui::TextField *_amount = nullptr;
    PaymentMethodSelectorField *_method = nullptr;
    ui::TextField *_reference = nullptr;
    QLabel *_problem = nullptr;
};
