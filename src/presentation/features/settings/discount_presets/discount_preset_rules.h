#pragma once

#include <QString>

#include <optional>

class AppLocalizations;
struct CurrencyFormatContext;
struct DiscountPreset;

/// A preset's value as the table shows it: a fixed amount as money in the user's currency, a
/// percentage with two decimals when it has a fraction and none when whole ("10%", "7.50%").
QString presetValueText(const DiscountPreset &preset, const CurrencyFormatContext &money);

/// What the value field keeps of a typed text: the leading digits, one decimal mark (a point, or
/// the comma of the languages that write it) and at most two decimals.
QString keptPresetValue(const QString &typed);

/// A stored value as the edit dialog starts with it: a whole number with ".0" ("300.0").
QString editablePresetValue(double value);

/// The dialog's fields as read: the trimmed name, the type, the value and the active switch.
struct PresetInput {
    QString name;
    QString type;
    double value = 0;
    bool isActive = true;
    bool operator==(const PresetInput &) const = default;
};

/// The dialog's fields checked: each refusal for the field it names, or the input.
struct PresetCheck {
    std::optional<QString> nameError;
    std::optional<QString> valueError;
    std::optional<PresetInput> input;
};

/// A name is required; a value is a number from 0, at most 100 for a percentage; a fixed amount
/// is taken to the cent.
PresetCheck checkPresetInput(const AppLocalizations &l10n, const QString &name, const QString &type,
    const QString &valueText, bool isActive);
