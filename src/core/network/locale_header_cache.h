#pragma once

#include <QString>

#include <optional>

/// The language tag sent as "Accept-Language" ("pt-BR"), kept for every request to read at once.
class LocaleHeaderCache {
public:
    /// Stores `locale` with every "_" turned into "-".
    static void setLocale(const QString &locale);
    /// The stored tag; when none, the saved "app_locale" preference's tag (then stored).
    [[nodiscard]] static std::optional<QString> getLocale();
    /// The stored tag only, without looking at the preferences.
    [[nodiscard]] static std::optional<QString> cached();

    static void reset();
};
