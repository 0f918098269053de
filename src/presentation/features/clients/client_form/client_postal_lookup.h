#pragma once

#include <QString>

#include <optional>

/// Whether the address being typed in the client form is in Brazil: its own country field names
/// Brazil; left empty, the company is in Brazil; when the company names no country either, the
/// user's locale is Brazilian ("pt-BR").
[[nodiscard]] bool clientAddressInBrazil(const QString &addressCountry,
    const std::optional<QString> &companyCountry, const QString &settingsLocale);

/// Whether `code` is looked up as a Brazilian postal code (a CEP): only for an address in Brazil,
/// only for eight digits, and only when the build names the service.
[[nodiscard]] bool clientLooksUpCep(const QString &code, bool addressInBrazil);
