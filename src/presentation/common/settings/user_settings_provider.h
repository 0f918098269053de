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

/// The signed-in user's settings.
class UserSettingsNotifier final : public state::AsyncNotifier<UserSettings> {
public:
    /// Takes the settings the session start left behind when signed in, else asks the backend.
    QCoro::Task<UserSettings> build() override;

    /// Saves the chosen preferences as confirmed. A failure becomes the state's error and the
    /// answer false; it is never thrown.
    QCoro::Task<bool> confirmSettings(
        QString currency, QString locale, QString measurementUnit, QString timezone);
    /// Stores whether the "What's New" popup opens after an update. Shown at once; a failure
    /// restores the previous settings and answers false.
    QCoro::Task<bool> updateWhatsNewEnabled(bool enabled);
};

inline const auto userSettingsProvider
    = state::asyncNotifierProvider<UserSettingsNotifier>(state::Lifetime::KeepAlive);
