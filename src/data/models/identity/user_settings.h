#pragma once

#include "core/utils/json/opaque_json.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The signed-in user's personal preferences. A default-built record equals one read from {}.
struct UserSettings {
    QString locale = QStringLiteral("en-US");
    QString timezone = QStringLiteral("UTC");
    QString currency = QStringLiteral("USD");
    QString measurementUnit = QStringLiteral("imperial");
    bool notificationsEnabled = true;
    bool emailNotifications = true;
    bool pushNotifications = true;
    bool notifyNewMessages = true;
    bool notifyFavorites = true;
    std::optional<OpaqueJson> notificationPrefs;
    QString theme = QStringLiteral("system");
    bool needsSettingsConfirmation = false;
    bool autoSaveEnabled = true;
    QString defaultRounding = QStringLiteral("1/8");
    double defaultCounterDepth = 25.5;
    bool timeClockEnabled = false;
    std::optional<QString> lastSeenChangelogVersion;
    bool whatsNewEnabled = true;
    // Until the user chooses a clock, the clock of the language: en-US's by default.
    QString timeFormat = QStringLiteral("12h");
    // Money is typed as written unless the user asks for cents first.
    QString priceEntryMode = QStringLiteral("whole");
    QString detailLayout = QStringLiteral("auto");
    std::optional<OpaqueJson> customTheme;

    static UserSettings fromJson(const nlohmann::ordered_json &json);
    // Every key but the notification preferences, which change only through partial updates.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    UserSettings();
    UserSettings(const UserSettings &);
    UserSettings(UserSettings &&) noexcept;
    UserSettings &operator=(const UserSettings &);
    UserSettings &operator=(UserSettings &&) noexcept;
    ~UserSettings();
    bool operator==(const UserSettings &) const;

    // Whether a notification group is on for a channel ("push" or "email").
    [[nodiscard]] bool notificationGroupEnabled(const QString &group, const QString &channel) const;
    // Whether a group follows the company's default.
    [[nodiscard]] bool notificationGroupInherited(const QString &group) const;
};

// A real number from a number or a text spelling one; anything else gives the fallback.
double counterDepthFromJson(const nlohmann::ordered_json &value, double fallback);
