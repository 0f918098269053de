#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

/// A locale as the application keeps it: a language code and an optional country code, exactly
/// as given (Qt's own locale type would turn "iw" into "he" and lose what the caller passed).
struct LocaleCode {
    QString languageCode;
    QString countryCode; // empty: none

    /// Reads "pt_BR", "pt-BR" or "pt": two parts give language and country; any other number of
    /// parts gives the first part alone as the language.
    static LocaleCode parse(const QString &text);

    [[nodiscard]] bool hasCountry() const { return !countryCode.isEmpty(); }
    /// The codes with deprecated subtags replaced by their preferred ones ("iw" -> "he").
    [[nodiscard]] QString canonicalLanguage() const;
    [[nodiscard]] QString canonicalCountry() const;
    /// The canonical codes joined by "_" ("pt_BR", or "en" without a country).
    [[nodiscard]] QString canonicalText() const;
    [[nodiscard]] QLocale toQLocale() const;

    bool operator==(const LocaleCode &) const = default;
};

/// One of the application's three languages, in the order the language pickers offer them.
class AppLocale {
public:
    enum Value { ptBR, enUS, esES };

    constexpr AppLocale(Value value)
        : _value(value)
    { }

    /// The language whose code matches exactly, else the one of the same language, else enUS.
    static AppLocale fromCode(const QString &code);
    static QList<AppLocale> values();

    [[nodiscard]] constexpr Value value() const { return _value; }
    [[nodiscard]] QString code() const;
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString flag() const;

    constexpr bool operator==(const AppLocale &) const = default;

private:
    Value _value;
};

/// Defaults that follow from a locale or a country.
class LocalizationConstants {
public:
    static LocaleCode getLocaleFromAppLocale(AppLocale locale);
    /// The locale's own country when it is an assigned country code, else the language's usual
    /// country, else "US".
    static QString getDefaultCountryCode(const LocaleCode &locale);
    /// The country's currency when known, else "USD".
    static QString getDefaultCurrency(const QString &countryCode);
    /// The country's currency, or none for a country outside the table.
    static std::optional<QString> currencyOfCountry(const QString &countryCode);
    /// Whether `countryCode` is an assigned ISO 3166-1 alpha-2 code (upper case).
    static bool isCountryCode(const QString &countryCode);
};
