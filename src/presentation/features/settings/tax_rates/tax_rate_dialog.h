#pragma once

#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"

#include "ui/dialog.h"

#include <optional>

struct TaxRate;

namespace ui {
class Switch;
class TextField;
} // namespace ui

/// Describes a tax rate: name, percentage, state, description and whether it applies. It sends
/// nothing: a valid save closes it with the values; a refused one names the field and stays.
class TaxRateDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// Creates a rate without `rate`, else edits it.
    explicit TaxRateDialog(const std::optional<TaxRate> &rate, QWidget *parent = nullptr);

    /// The values of a valid save; none after Cancel or a dismissal.
    [[nodiscard]] const std::optional<TaxRateInput> &result() const { return _result; }
    void save();

private:
    ui::TextField *_name;
    ui::TextField *_percentage;
    ui::TextField *_state;
    ui::TextField *_description;
    ui::Switch *_active;
    std::optional<TaxRateInput> _result;
};
