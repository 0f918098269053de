#pragma once

#include <QString>

#include <memory>
#include <optional>

class PreferencesSource;

/// The language tag sent as "Accept-Language" ("pt-BR"), kept for every request to read at once.
class LocaleHeaderCache {
public:
    explicit LocaleHeaderCache(std::shared_ptr<PreferencesSource> preferences);

    /// Stores `locale` with every "_" turned into "-".
    void setLocale(const QString &locale);
    /// The stored tag; when none, the saved "app_locale" preference's tag (then stored).
    [[nodiscard]] std::optional<QString> getLocale();
    /// The stored tag only, without looking at the preferences.
    [[nodiscard]] std::optional<QString> cached() const { return _locale; }

private:
    std::shared_ptr<PreferencesSource> _preferences;
    std::optional<QString> _locale;
};
