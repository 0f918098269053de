#pragma once

#include "presentation/common/widgets/fields/text_input_formatter.h"

/// Formats the digits of a phone field by its country's mask as they are typed ("#" is one digit).
class PhoneMaskFormatter : public TextInputFormatter {
public:
    explicit PhoneMaskFormatter(QString countryCode);

    void setCountryCode(const QString &countryCode) { _countryCode = countryCode; }
    [[nodiscard]] QString countryCode() const { return _countryCode; }

    [[nodiscard]] static QString stripFormatting(const QString &text);
    /// North American numbers lose a leading 1 when they have more than ten digits.
    [[nodiscard]] static QString dropTrunkPrefix(const QString &digits, const QString &countryCode);
    [[nodiscard]] static QString getMask(const QString &countryCode, qsizetype digitCount);
    /// An example number of the country, or "" where there is none.
    [[nodiscard]] static QString getHint(const QString &countryCode);
    /// Mask characters after the last digit are left out; digits beyond the mask are appended.
    [[nodiscard]] static QString applyMask(const QString &digits, const QString &mask);
    [[nodiscard]] static QString formatNumber(const QString &digits, const QString &countryCode);

    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const override;

private:
    QString _countryCode;
};
