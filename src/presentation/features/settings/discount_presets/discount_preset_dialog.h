#pragma once

#include "data/models/quotes/discount_preset.h"
#include "presentation/features/settings/discount_presets/discount_preset_rules.h"

#include "ui/dialog.h"

#include <optional>

namespace ui {
class SegmentedButton;
class Switch;
class TextField;
} // namespace ui

/// Describes a discount preset: name, fixed amount or percentage, value and whether it is
/// offered. It sends nothing: a valid Add or Save closes it with the values; a refused one keeps
/// it open with the reason under the field.
class DiscountPresetDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// `currencySymbol` stands before a fixed amount.
    DiscountPresetDialog(
        std::optional<DiscountPreset> preset, QString currencySymbol, QWidget *parent = nullptr);

    /// The values of a valid submit; none after Cancel or a dismissal.
    [[nodiscard]] const std::optional<PresetInput> &result() const { return _result; }
    void submit();

private:
    [[nodiscard]] QString type() const;
    void showType();

    QString _currencySymbol;
    ui::TextField *_name;
    ui::SegmentedButton *_type;
    ui::TextField *_value;
    ui::Switch *_active;
    std::optional<PresetInput> _result;
};
