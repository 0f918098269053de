#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// A country of the phone field: ISO 3166-1 alpha-2 code, E.164 calling code (digits without
/// "+") and the shortest and longest national number.
struct PhoneCountry {
    QString code;
    QString dialCode;
    int minLength = 0;
    int maxLength = 0;

    [[nodiscard]] QString englishName() const;
    /// The name in the language of the user interface ("en", "pt", "es", ...).
    [[nodiscard]] QString nameIn(const QString &languageTag) const;
    [[nodiscard]] QString flag() const;
};

/// The phone field's countries in the order of their English names; where several share a
/// calling code, the first in this order wins.
const QList<PhoneCountry> &phoneCountries();
const PhoneCountry *phoneCountry(const QString &code);

/// The code of the country whose code or name, in English or one of the other languages of the
/// list, equals the text (ignoring case and surrounding blanks); none for no match.
std::optional<QString> isoCountryCode(const std::optional<QString> &text);

/// The country whose calling code starts `digits` (three, two, then one digit, always shorter
/// than the digits), with the length of that code; the usual country of a shared code first.
std::optional<std::pair<QString, int>> countryForDialDigits(const QString &digits);
