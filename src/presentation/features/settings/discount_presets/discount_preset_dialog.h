#pragma once

#include "data/models/quotes/discount_preset.h"
#include "presentation/features/settings/discount_presets/discount_preset_rules.h"

#include "ui/dialog.h"

#include <optional>

namespace ui {
class Button;
class SegmentedButton;
class Switch;
class TextField;
} // namespace ui

/// Describes a discount preset: name, fixed amount or percentage, value and whether it is
/// offered. It sends nothing: a valid Add or Save hands the values over and the dialog stays,
/// with what was typed, until its owner closes it after the write; a refused one shows the
/// reason under the field.
class DiscountPresetDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// `currencySymbol` stands before a fixed amount.
    DiscountPresetDialog(
        std::optional<DiscountPreset> preset, QString currencySymbol, QWidget *parent = nullptr);

    void submit();
    /// While a write of the values runs, the submit button is off, so that none is sent twice.
    void setSaving(bool saving);

signals:
    void submitted(const PresetInput &values);

private:
    [[nodiscard]] QString type() const;
    void showType();

    QString _currencySymbol;
    ui::TextField *_name;
    ui::SegmentedButton *_type;
    ui::TextField *_value;
    ui::Switch *_active;
    ui::Button *_submit;
};
