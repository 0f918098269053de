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
/// reply. A refused change throws its failure and leaves the loaded settings as they were; the
/// page that asked for it tells the user.
class UserSettingsNotifier final : public state::AsyncNotifier<UserSettings> {
public:
    /// Signed out: the defaults with this machine's time zone. Signed in: the settings the
    /// session start left behind, else those already loaded, else the backend's.
    QCoro::Task<UserSettings> build() override;

    /// Loads the settings from the backend again; the last ones stay readable meanwhile.
    QCoro::Task<void> refresh();

    /// Saves the chosen preferences as confirmed.
    QCoro::Task<void> confirmSettings(
        QString currency, QString locale, QString measurementUnit, QString timezone);

    // Each stores one setting and announces the background save once it is kept.
    QCoro::Task<void> updateTheme(QString theme);
    QCoro::Task<void> updateLocale(QString locale);
    QCoro::Task<void> updateTimezone(QString timezone);
    QCoro::Task<void> updateTimeFormat(QString timeFormat);
    QCoro::Task<void> updateCurrency(QString currency);
    QCoro::Task<void> updateMeasurementUnit(QString unit);
    QCoro::Task<void> updateDefaultRounding(QString rounding);
    QCoro::Task<void> updateDetailLayout(QString layout);
    /// Also switches money fields to the new typing once accepted.
    QCoro::Task<void> updatePriceEntryMode(QString mode);
    QCoro::Task<void> updateTimeClockEnabled(bool enabled);
    /// None stores no custom theme.
    QCoro::Task<void> updateCustomTheme(std::optional<OpaqueJson> theme);
    QCoro::Task<void> updateWhatsNewEnabled(bool enabled);
    QCoro::Task<void> updateNotificationsEnabled(bool enabled);
    QCoro::Task<void> updateEmailNotifications(bool enabled);
    QCoro::Task<void> updatePushNotifications(bool enabled);
    QCoro::Task<void> updateNotificationGroup(QString group, QString channel, bool enabled);

private:
    /// The settings held now; without them (still loading, or their read failed) nothing can be
    /// changed, and the read's failure, if any, is thrown.
    UserSettings heldSettings() const;
    /// Sends `updates` as they stand.
    QCoro::Task<void> updateSetting(nlohmann::ordered_json updates);

    std::optional<QString> _loadedFor; // the user whose settings the state holds
};

inline const auto userSettingsProvider
    = state::asyncNotifierProvider<UserSettingsNotifier>(state::Lifetime::KeepAlive);
