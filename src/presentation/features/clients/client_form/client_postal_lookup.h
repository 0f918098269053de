#pragma once

#include <QString>

#include <optional>

/// Whether a five-digit code in the client form is looked up as a US ZIP code: for a company in
/// the United States, or, when the company names no country, for a user whose locale is
/// American (e.g. "en-US").
[[nodiscard]] bool clientAllowsUsZipLookup(
    const std::optional<QString> &companyCountry, const QString &settingsLocale);

/// Whether the build settings name the service that would look `code` up.
[[nodiscard]] bool clientPostalServiceNamed(const QString &code, bool allowUs);
