#pragma once

#include "presentation/common/widgets/fields/text_input_formatter.h"

/// The edit filter of money fields and the one place where their text becomes an amount and back.
/// Cents-first (the default) reads the digits typed as cents; as-typed (`wholeUnitMode`) takes the
/// amount as written. Either writes the separators of the user's language (English without a
/// catalogue), whatever the currency: a euro amount reads "1,000.00" in English and "1.000,00" in
/// Portuguese. The currency code callers give names what the field holds; its symbol is the
/// field's prefix.
class CurrencyInputFormatter : public TextInputFormatter {
public:
    explicit CurrencyInputFormatter(const QString &currencyCode, bool allowNegative = false);

    /// On exactly when the signed-in user enters prices as written; read at every edit and parse.
    static bool wholeUnitMode;

    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const override;

    /// A money field's text as an amount, read by the mode in force now.
    [[nodiscard]] static double parse(const QString &text);
    /// An amount as a money field's text: two decimals, grouped, without a currency symbol.
    [[nodiscard]] static QString format(const QString &currencyCode, double amount);

private:
    [[nodiscard]] TextEditValue formatCentsFirst(const TextEditValue &newValue) const;
    [[nodiscard]] TextEditValue formatWholeUnit(const TextEditValue &newValue) const;

    bool _allowNegative;
};
