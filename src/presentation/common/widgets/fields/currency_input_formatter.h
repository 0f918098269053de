#pragma once

#include "presentation/common/widgets/fields/text_input_formatter.h"

/// The edit filter of money fields and the one place where their text becomes an amount and back.
/// As-typed (`wholeUnitMode`, the default) takes the amount as written; cents-first, for a user
/// who asks for it, reads the digits typed as cents. Either writes the separators of the user's
/// language (English without a catalogue), whatever the currency: a euro amount reads "1,000.00" in
/// English and "1.000,00" in Portuguese. The currency code callers give names what the field holds;
/// its symbol is the field's prefix. A field of more than two `decimals` (a unit price: the line's
/// total is rounded to cents, the price is kept as typed) takes them as typed, and shows and reads
/// back an amount set with them; cents-first still reads an edit's digits as cents.
class CurrencyInputFormatter : public TextInputFormatter {
public:
    /// The decimals of a unit price.
    static constexpr int kUnitPriceDecimals = 4;

    explicit CurrencyInputFormatter(
        const QString &currencyCode, bool allowNegative = false, int decimals = 2);

    /// Off exactly when the signed-in user enters prices cents first; read at every edit and parse.
    static bool wholeUnitMode;

    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const override;

    /// A money field's text as an amount, read by the mode in force now; a field of more than two
    /// `decimals` reads its text as written, in either mode.
    [[nodiscard]] static double parse(const QString &text, int decimals = 2);
    /// An amount as a money field's text: two decimals, or up to `decimals` as far as the amount
    /// has them, grouped, without a currency symbol.
    [[nodiscard]] static QString format(
        const QString &currencyCode, double amount, int decimals = 2);

private:
    [[nodiscard]] TextEditValue formatCentsFirst(const TextEditValue &newValue) const;
    [[nodiscard]] TextEditValue formatWholeUnit(const TextEditValue &newValue) const;

    bool _allowNegative;
    int _decimals;
};
