#pragma once

#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"

#include "ui/dialog.h"

#include <optional>

struct TaxRate;

namespace ui {
class Button;
class Switch;
class TextField;
} // namespace ui

/// Describes a tax rate: name, percentage, state, description and whether it applies. It sends
/// nothing: a valid save hands the values over and the dialog stays, with what was typed, until
/// its owner closes it after the write; a refused one names the field.
class TaxRateDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// Creates a rate without `rate`, else edits it; its hints are those of the company's
    /// `country` (a two-letter code).
    TaxRateDialog(const std::optional<TaxRate> &rate, const std::optional<QString> &country,
        QWidget *parent = nullptr);

    void save();
    /// While a write of the values runs, Save is off, so that none is sent twice.
    void setSaving(bool saving);

signals:
    void submitted(const TaxRateInput &values);

private:
    ui::TextField *_name;
    ui::TextField *_percentage;
    ui::TextField *_state;
    ui::TextField *_description;
    ui::Switch *_active;
    ui::Button *_save;
};
