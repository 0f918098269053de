#pragma once

#include "data/models/accounting/commission_payable.h"

#include "ui/dialog.h"

#include <nlohmann/json.hpp>

class AppDropdownField;
struct CommissionFormats;
namespace ui {
class TextField;
}

/// Asks what was paid of a commission: the amount (the balance due at first), how and with
/// which reference. Confirm closes it accepted; `payment()` then gives the request's body.
class CommissionPaymentDialog : public ui::Dialog {
    Q_OBJECT
public:
    CommissionPaymentDialog(
        const CommissionPayable &commission, const CommissionFormats &formats, QWidget *parent);

    [[nodiscard]] nlohmann::ordered_json payment() const;

    [[nodiscard]] ui::TextField *amountField() const { return _amount; }
    [[nodiscard]] AppDropdownField *methodField() const { return _method; }
    [[nodiscard]] ui::TextField *referenceField() const { return _reference; }

private:
    double _balanceDue;
    ui::TextField *_amount;
    AppDropdownField *_method;
    ui::TextField *_reference;
};
