#pragma once

#include "data/models/billing/payment.h"
#include "presentation/common/payments/display_currency.h"

#include "ui/dialog.h"

#include <optional>

namespace ui {
class Button;
class TextField;
} // namespace ui

/// Asks how much of a payment to refund, the whole payment by default. Closes accepted only with
/// an amount between one cent and the payment's amount.
class RefundPaymentDialog : public ui::Dialog {
    Q_OBJECT
public:
    RefundPaymentDialog(const Payment &payment, const DisplayCurrency &currency, QWidget *parent);

    /// The amount chosen; none until the dialog closed accepted.
    [[nodiscard]] std::optional<double> amount() const { return _amount; }

private:
    void confirm();

    qint64 _ceilingCents;
    ui::TextField *_field;
    ui::Button *_refund;
    std::optional<double> _amount;
};
