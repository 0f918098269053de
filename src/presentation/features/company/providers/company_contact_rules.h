#pragma once

#include <QString>

#include <optional>

struct LocaleCode;

/// The company's country (its ISO code) from the country text ("USA" in any case counts), else
/// from the dial code of a phone in international form, else from `appLocale`; none when none
/// of them tells.
std::optional<QString> companyCountryCode(const QString &country,
    const std::optional<LocaleCode> &appLocale, const std::optional<QString> &phone);

/// Whether a company is reached over WhatsApp: true for every country but the United States,
/// an undetermined one included, its country found by `companyCountryCode`.
bool companyUsesWhatsApp(const QString &country, const std::optional<LocaleCode> &appLocale,
    const std::optional<QString> &phone);

/// Whether a company is in Brazil, its country found as for `companyUsesWhatsApp`.
bool companyInBrazil(const QString &country, const std::optional<LocaleCode> &appLocale,
    const std::optional<QString> &phone);

/// True when the text holds at least seven decimal digits, whatever else it holds.
bool isPlausiblePhone(const QString &text);
