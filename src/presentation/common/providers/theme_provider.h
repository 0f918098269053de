#pragma once

#include "data/models/identity/user_settings.h"

#include "state/state.h"
#include "ui/theme_mode.h"

#include <QColor>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

/// The user's choice of brightness; its index is what the preferences keep.
enum class AppThemeMode { System, Light, Dark };

/// The mode the component kit applies for a choice.
ui::ThemeMode themeModeOf(AppThemeMode mode);

/// How the application looks for this user on this machine.
struct ThemeState {
    AppThemeMode mode = AppThemeMode::System;
    ui::ThemeMode themeMode = ui::ThemeMode::System;
    std::optional<QColor> seedColor; // none: the brand colour scheme
    double fontScale = 1.0;
    double paddingScale = 1.0;
    double radiusScale = 1.0;

    struct Changes {
        std::optional<AppThemeMode> mode;
        std::optional<ui::ThemeMode> themeMode;
        std::optional<QColor> seedColor;
        bool clearSeedColor = false; // wins over seedColor
        std::optional<double> fontScale;
        std::optional<double> paddingScale;
        std::optional<double> radiusScale;
    };
    [[nodiscard]] ThemeState copyWith(const Changes &changes) const;
    bool operator==(const ThemeState &) const = default;
};

/// A theme preference could not be written; the theme state stays as it was.
class ThemePreferenceWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds the theme state and keeps it in the preferences, so that the next run starts with it.
class AppThemeNotifier final : public state::Notifier<ThemeState> {
public:
    /// The state the preload found, or the default state when it has not run.
    ThemeState build() override;

    /// Reads the stored theme once at start-up into `container`, for its theme holder's first
    /// build; any unreadable value gives the default state.
    static void preloadTheme(state::Container &container);

    // Each writes the preference first and then publishes; the same value again does nothing.
    // A store that cannot write throws ThemePreferenceWriteError.
    QCoro::Task<void> setThemeMode(AppThemeMode mode);
    QCoro::Task<void> setSeedColor(std::optional<QColor> color);
    QCoro::Task<void> setFontScale(double scale);
    QCoro::Task<void> setPaddingScale(double scale);
    QCoro::Task<void> setRadiusScale(double scale);

    /// Applies the theme the user saved on the backend: a "light" or "dark" mode, and the seed
    /// colour and scales of the custom theme; what is absent or unreadable keeps the local choice.
    QCoro::Task<void> applyUserTheme(UserSettings settings);

private:
    // The setters' work; the store answers at once, so nothing here waits.
    void writeThemeMode(AppThemeMode mode);
    void writeSeedColor(std::optional<QColor> color);
    void writeScale(const QString &key, double ThemeState::*field, double scale);
};

/// What the start-up's preload read; none until it has run.
inline const auto preloadedThemeProvider
    = state::stateProvider([](state::Ref &) -> std::optional<ThemeState> { return std::nullopt; },
        state::Lifetime::KeepAlive);

inline const auto appThemeProvider = state::notifierProvider<AppThemeNotifier>();
