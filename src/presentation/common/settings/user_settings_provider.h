#pragma once

#include "data/models/identity/user_settings.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// The whole settings object that confirms the first-run preferences: the four chosen values,
/// the settings the user already has (defaults when none are loaded), and the confirmation.
nlohmann::ordered_json confirmedSettingsJson(const std::optional<UserSettings> &loaded,
    const QString &currency, const QString &locale, const QString &measurementUnit,
    const QString &timezone);

/// The `notification_prefs` body that turns one channel ("push" or "email") of a group on or
/// off and keeps the group's other channel as the settings hold it.
nlohmann::ordered_json notificationGroupBody(
    const UserSettings &settings, const QString &group, const QString &channel, bool enabled);

/// The signed-in user's settings. Changes are not optimistic: the state takes the backend's
/// reply, and the shared auto-save feedback tells whether the change was kept.
class UserSettingsNotifier final : public state::AsyncNotifier<UserSettings> {
public:
    /// Signed out: the defaults with this machine's time zone. Signed in: the settings the
    /// session start left behind, else those already loaded, else the backend's.
    QCoro::Task<UserSettings> build() override;

    /// Loads the settings from the backend again; the last ones stay readable meanwhile.
    QCoro::Task<void> refresh();

    /// Saves the chosen preferences as confirmed. A failure becomes the state's error and the
    /// answer false; it is never thrown.
    QCoro::Task<bool> confirmSettings(
        QString currency, QString locale, QString measurementUnit, QString timezone);

    // Each stores one setting and answers whether the backend accepted it; none throws.
    QCoro::Task<bool> updateTheme(QString theme);
    QCoro::Task<bool> updateLocale(QString locale);
    QCoro::Task<bool> updateTimezone(QString timezone);
    QCoro::Task<bool> updateTimeFormat(QString timeFormat);
    QCoro::Task<bool> updateCurrency(QString currency);
    QCoro::Task<bool> updateMeasurementUnit(QString unit);
    QCoro::Task<bool> updateDefaultRounding(QString rounding);
    QCoro::Task<bool> updateDetailLayout(QString layout);
    /// Also switches money fields to the new typing once accepted.
    QCoro::Task<bool> updatePriceEntryMode(QString mode);
    QCoro::Task<bool> updateTimeClockEnabled(bool enabled);
    /// None stores no custom theme.
    QCoro::Task<bool> updateCustomTheme(std::optional<OpaqueJson> theme);
    QCoro::Task<bool> updateWhatsNewEnabled(bool enabled);
    QCoro::Task<bool> updateNotificationsEnabled(bool enabled);
    QCoro::Task<bool> updateEmailNotifications(bool enabled);
    QCoro::Task<bool> updatePushNotifications(bool enabled);
    /// False without loaded settings; nothing is sent then.
    QCoro::Task<bool> updateNotificationGroup(QString group, QString channel, bool enabled);

private:
    /// Sends `updates` as they stand; false at once while no settings are held.
    QCoro::Task<bool> updateSetting(nlohmann::ordered_json updates);

    std::optional<QString> _loadedFor; // the user whose settings the state holds
};

inline const auto userSettingsProvider
    = state::asyncNotifierProvider<UserSettingsNotifier>(state::Lifetime::KeepAlive);
