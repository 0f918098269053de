/*
 * Loads, changes and stores the application's look. preloadTheme puts the stored theme into
 * preloadedThemeProvider and has to run before the notifier's first build, which only picks up
 * what is there. The public setters and applyUserTheme go through the same private write helpers,
 * which skip an unchanged value, store a new one and only then publish it.
 */
#include "presentation/common/providers/theme_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/theme/theme_presets.h"
#include "core/utils/json/json_qstring.h"

#include "prefs/preferences.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// These names tie the stored values to later runs; under a changed name an earlier choice is no
// longer found.
const QString kModeKey = u"theme_mode"_s;
const QString kSeedColorKey = u"theme_seed_color"_s;
const QString kFontScaleKey = u"theme_font_scale"_s;
const QString kPaddingScaleKey = u"theme_padding_scale"_s;
const QString kRadiusScaleKey = u"theme_radius_scale"_s;

// Turns a refused write into an exception, so the setState that follows in the callers is not
// reached.
void ensureWritten(bool written, const QString &key)
{
    if (!written)
        throw ThemePreferenceWriteError(
            "the preference " + key.toStdString() + " could not be written");
}

// Throws prefs::TypeMismatch for a value of another type; none for a mode index out of range.
std::optional<ThemeState> readStoredTheme(const prefs::Preferences &preferences)
{
    // A missing mode counts as 0, System. A stored 2 gives Dark; a stored 3 gives no theme at all,
    // so colour and scales are dropped with it.
    const qint64 index = preferences.getInt(kModeKey).value_or(0);
    if (index < 0 || index > 2)
        return std::nullopt;
    // The cast relies on the enum's order: System 0, Light 1, Dark 2. Reordering it changes the
    // meaning of stored values, and a new mode needs the range check above widened.
    const auto mode = AppThemeMode(index);
    ThemeState stored;
    stored.mode = mode;
    stored.themeMode = themeModeOf(mode);
    stored.seedColor = hexToColor(preferences.getString(kSeedColorKey));
    stored.fontScale = preferences.getDouble(kFontScaleKey).value_or(1.0);
    stored.paddingScale = preferences.getDouble(kPaddingScaleKey).value_or(1.0);
    stored.radiusScale = preferences.getDouble(kRadiusScaleKey).value_or(1.0);
    return stored;
}

// Any other code, "system" included, gives none, and applyUserTheme then leaves the local mode
// alone.
std::optional<AppThemeMode> savedMode(const QString &code)
{
    if (code == u"light")
        return AppThemeMode::Light;
    if (code == u"dark")
        return AppThemeMode::Dark;
    return std::nullopt;
}

// A value that is not a JSON number, such as null or a quoted "1.2", gives none.
std::optional<double> numberAt(const OpaqueJson &map, std::string_view key)
{
    const nlohmann::ordered_json &value = map.at(key);
    if (!value.is_number())
        return std::nullopt;
    return value.get<double>();
}

} // namespace

ui::ThemeMode themeModeOf(AppThemeMode mode)
{
    switch (mode) {
    case AppThemeMode::System:
        return ui::ThemeMode::System;
    case AppThemeMode::Light:
        return ui::ThemeMode::Light;
    case AppThemeMode::Dark:
        return ui::ThemeMode::Dark;
    }
    // Reached only for a value that matches none of the enumerators.
    return ui::ThemeMode::System;
}

ThemeState ThemeState::copyWith(const Changes &changes) const
{
    ThemeState copy = *this;
    copy.mode = changes.mode.value_or(mode);
    copy.themeMode = changes.themeMode.value_or(themeMode);
    // An empty optional in Changes means "leave as it is", so removing the seed colour needs a
    // flag of its own.
    if (changes.clearSeedColor)
        copy.seedColor.reset();
    else if (changes.seedColor)
        copy.seedColor = changes.seedColor;
    copy.fontScale = changes.fontScale.value_or(fontScale);
    copy.paddingScale = changes.paddingScale.value_or(paddingScale);
    copy.radiusScale = changes.radiusScale.value_or(radiusScale);
    return copy;
}

ThemeState AppThemeNotifier::build()
{
    return read(preloadedThemeProvider).value_or(ThemeState {});
}

void AppThemeNotifier::preloadTheme(state::Container &container)
{
    std::optional<ThemeState> stored;
    try {
        stored = readStoredTheme(container.read(preferencesSourceProvider)->open());
    } catch (const std::exception &) {
        // One unreadable value resets the whole look rather than mixing stored and default parts.
    }
    // A mode out of range and an exception both arrive here as none and become the default state.
    container.set(preloadedThemeProvider, stored.value_or(ThemeState {}));
}

// The write runs during the call itself, as in the other setters; a failure is kept in the task
// and thrown when it is awaited.
QCoro::Task<void> AppThemeNotifier::setThemeMode(AppThemeMode mode)
{
    writeThemeMode(mode);
    co_return;
}

QCoro::Task<void> AppThemeNotifier::setSeedColor(std::optional<QColor> color)
{
    writeSeedColor(color);
    co_return;
}

QCoro::Task<void> AppThemeNotifier::setFontScale(double scale)
{
    writeScale(kFontScaleKey, &ThemeState::fontScale, scale);
    co_return;
}

QCoro::Task<void> AppThemeNotifier::setPaddingScale(double scale)
{
    writeScale(kPaddingScaleKey, &ThemeState::paddingScale, scale);
    co_return;
}

QCoro::Task<void> AppThemeNotifier::setRadiusScale(double scale)
{
    writeScale(kRadiusScaleKey, &ThemeState::radiusScale, scale);
    co_return;
}

// Each part is stored and published on its own, so listeners may see up to five changes, and a
// write that throws leaves the parts before it applied.
QCoro::Task<void> AppThemeNotifier::applyUserTheme(UserSettings settings)
{
    const std::optional<AppThemeMode> mode = savedMode(settings.theme);
    if (mode)
        writeThemeMode(*mode);
    if (settings.customTheme) {
        const OpaqueJson &custom = *settings.customTheme;
        const nlohmann::ordered_json &primary = custom.at("primary_color");
        if (primary.is_string()) {
            const std::optional<QColor> seed = hexToColor(primary.get<QString>());
            // Only a readable colour is passed on; a custom theme without one never clears the
            // local seed colour.
            if (seed)
                writeSeedColor(seed);
        }
        if (const auto scale = numberAt(custom, "font_scale"))
            writeScale(kFontScaleKey, &ThemeState::fontScale, *scale);
        if (const auto scale = numberAt(custom, "padding_scale"))
            writeScale(kPaddingScaleKey, &ThemeState::paddingScale, *scale);
        if (const auto scale = numberAt(custom, "radius_scale"))
            writeScale(kRadiusScaleKey, &ThemeState::radiusScale, *scale);
    }
    co_return;
}

void AppThemeNotifier::writeThemeMode(AppThemeMode mode)
{
    if (state().mode == mode)
        return;
    ensureWritten(read(preferencesSourceProvider)->open().setInt(kModeKey, qint64(mode)), kModeKey);
    // Both mode fields change in one step, so they always agree for listeners.
    setState(state().copyWith({ .mode = mode, .themeMode = themeModeOf(mode) }));
}

void AppThemeNotifier::writeSeedColor(std::optional<QColor> color)
{
    const std::optional<QColor> current = state().seedColor;
    // Two empty values are the same, and so are two colours with equal red, green, blue and alpha.
    // The has_value comparison comes first, so `current` is dereferenced only when both are set.
    const bool same
        = current.has_value() == color.has_value() && (!color || current->rgba() == color->rgba());
    if (same)
        return;
    if (color) {
        ensureWritten(
            read(preferencesSourceProvider)->open().setString(kSeedColorKey, colorToHex(*color)),
            kSeedColorKey);
        setState(state().copyWith({ .seedColor = color }));
    } else {
        // No seed colour is stored as an absent key.
        ensureWritten(read(preferencesSourceProvider)->open().remove(kSeedColorKey), kSeedColorKey);
        setState(state().copyWith({ .clearSeedColor = true }));
    }
}

// `key` and `field` must name the same scale, or the next start loads the value into another one.
// With fontScale at 1.0, a call with 1.25 stores and publishes it; a second call with 1.25 returns
// at the check.
void AppThemeNotifier::writeScale(const QString &key, double ThemeState::*field, double scale)
{
    if (state().*field == scale)
        return;
    ensureWritten(read(preferencesSourceProvider)->open().setDouble(key, scale), key);
    ThemeState next = state();
    next.*field = scale;
    setState(next);
}
