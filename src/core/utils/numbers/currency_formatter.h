#pragma once

#include "core/constants/localization_constants.h"
#include "core/utils/numbers/app_currency.h"

#include <QString>

#include <optional>

/// A screen's money format: the user's currency in the user's language.
struct CurrencyFormatContext {
    AppCurrency currency = AppCurrency::usd;
    LocaleCode locale;

    [[nodiscard]] QString format(double amount, std::optional<int> decimalDigits = {}) const;
    /// A document's amount in its own currency `code`, in this locale; in this context's
    /// currency when the document names none.
    [[nodiscard]] QString formatIn(const QString &code, double amount) const;
};

/// Money in the locale's currency pattern with the currency's symbol.
class CurrencyFormatter {
public:
    /// The settings' currency and language; US dollars in the fallback locale without settings.
    /// Works on any settings record with `currency` and `locale` texts.
    template <typename Settings>
    static CurrencyFormatContext resolve(
        const LocaleCode &fallback, const std::optional<Settings> &settings)
    {
        if (!settings)
            return resolve(fallback);
        return { AppCurrency::fromCode(settings->currency),
            LocalizationConstants::getLocaleFromAppLocale(AppLocale::fromCode(settings->locale)) };
    }

    /// Without settings: US dollars in the fallback locale.
    static CurrencyFormatContext resolve(const LocaleCode &fallback);

    /// The currency's standard decimals unless `decimalDigits` is given.
    [[nodiscard]] static QString format(AppCurrency currency, const LocaleCode &locale,
        double amount, std::optional<int> decimalDigits = {});
    /// As `format`, for any currency code, one of the supported ones or not.
    [[nodiscard]] static QString formatWithCode(const QString &code, const LocaleCode &locale,
        double amount, std::optional<int> decimalDigits = {});
    template <typename Settings>
    [[nodiscard]] static QString formatFromSettings(
        const LocaleCode &fallback, const std::optional<Settings> &settings, double amount)
    {
        return resolve(fallback, settings).format(amount);
    }
    /// The locale's short compact form: thousands and millions abbreviated.
    [[nodiscard]] static QString formatCompact(
        AppCurrency currency, const LocaleCode &locale, double amount);
};
