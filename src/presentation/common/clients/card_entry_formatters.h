#pragma once

#include "presentation/common/widgets/fields/text_input_formatter.h"

#include <QDate>
#include <QString>

/// Writes a card number's digits in groups of four, the caret at the end.
class CardNumberFormatter : public TextInputFormatter {
public:
    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const override;
};

/// Writes an expiry as "MM/YY" once two characters are typed, the caret at the end.
class ExpiryDateFormatter : public TextInputFormatter {
public:
    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const override;
};

/// A card number of 12 to 19 digits (blanks ignored) that passes the Luhn check.
bool isCardNumber(const QString &text);
/// An expiry "MM/YY" of a month from 01 to 12 that has not passed on `today`.
bool isCardExpiry(const QString &text, const QDate &today);
