#pragma once

#include "presentation/common/widgets/fields/text_input_formatter.h"

#include <QDate>
#include <QString>

/// Writes a card number's digits in groups of four, the caret at the end; anything else typed
/// or pasted (blanks, hyphens) is dropped, and an edit that would give more than 19 digits
/// leaves the field as it was.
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

/// Keeps only the characters `allowed` matches, and at most `maximum` of them.
class CardCharactersFilter : public TextInputFormatter {
public:
    CardCharactersFilter(QString allowed, qsizetype maximum);
    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const override;

private:
    QString _allowed;
    qsizetype _maximum;
};

/// A card number of 12 to 19 digits (blanks ignored) that passes the Luhn check.
bool isCardNumber(const QString &text);

/// What is wrong with a typed expiry, if anything.
enum class CardExpiryProblem { none, notMonthYear, badMonth, past };
/// "MM/YY" (trimmed) of a month from 01 to 12 that has not passed on `today`.
CardExpiryProblem cardExpiryProblem(const QString &text, const QDate &today);
bool isCardExpiry(const QString &text, const QDate &today);
