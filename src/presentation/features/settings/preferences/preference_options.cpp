/*
 * Holds the choices behind the preference dialogs and turns a look into the custom theme that is
 * stored. The rounding and time zone lists pair a stored value with its shown text.
 * customThemeOf() passes its object through withScale() once per scale, so a default leaves no key
 * behind.
 */
#include "presentation/features/settings/preferences/preference_options.h"

#include "core/theme/theme_presets.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/features/settings/shared/settings_colors.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

QList<ChoiceOption> roundingOptions(const QString &unitCode)
{
    QList<ChoiceOption> options;
    if (unitCode == u"imperial"_s) {
        for (const QString &step : { u"1/16"_s, u"1/8"_s, u"1/4"_s, u"1/2"_s, u"1"_s })
            options.append({ step, step + u"\""_s });
        return options;
    }
    for (const QString &step : { u"0.1"_s, u"0.5"_s, u"1"_s, u"5"_s })
        options.append({ step, step + u" cm"_s });
    return options;
}

QString roundingDisplayName(const QString &rounding, const QString &unitCode)
{
    // "1/8" under a unit other than "imperial" matches no step and shows as "0.1 cm". first()
    // needs a filled list, and roundingOptions() returns at least four steps.
    const QList<ChoiceOption> options = roundingOptions(unitCode);
    for (const ChoiceOption &option : options) {
        if (option.value == rounding)
            return option.text;
    }
    return options.first().text;
}

const QList<ChoiceOption> &timezoneOptions()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<ChoiceOption> zones {
        { u"America/Sao_Paulo"_s, u"São Paulo (GMT-3)"_s },
        { u"America/New_York"_s, u"New York (GMT-5)"_s },
        { u"America/Los_Angeles"_s, u"Los Angeles (GMT-8)"_s },
        { u"America/Chicago"_s, u"Chicago (GMT-6)"_s },
        { u"Europe/London"_s, u"London (GMT+0)"_s },
        { u"Europe/Madrid"_s, u"Madrid (GMT+1)"_s },
        { u"Europe/Paris"_s, u"Paris (GMT+1)"_s },
    };
    return zones;
}

ScalePosition scalePosition(const QList<ScaleStop> &stops, double value)
{
    ScalePosition position;
    double nearest = std::numeric_limits<double>::infinity();
    for (int index = 0; index < stops.size(); ++index) {
        if (stops[index].value == value)
            position.exact = index;
        const double distance = std::abs(stops[index].value - value);
        // Using <= lets a later stop win a tie: 1.25 between 1.0 and 1.5 is 0.25 from both and
        // takes 1.5. With no stops, exact stays empty and badge 0.
        if (distance <= nearest) {
            nearest = distance;
            position.badge = index;
        }
    }
    if (position.exact)
        position.badge = *position.exact;
    return position;
}

Json customThemeOf(const ThemeState &theme)
{
    Json custom = Json::object();
    const QRgb seed = theme.seedColor ? theme.seedColor->rgba() : kDefaultThemeSeed;
    if (seed != kDefaultThemeSeed)
        custom["primary_color"] = colorToHex(QColor::fromRgba(seed)).toStdString();
    // The default seed is looked up too, so "preset" can be present without "primary_color".
    for (const ThemePreset &preset : ThemePreset::presets()) {
        if (preset.color.rgba() == seed) {
            custom["preset"] = preset.id.toStdString();
            break;
        }
    }
    custom = withScale(std::move(custom), "font_scale", theme.fontScale);
    custom = withScale(std::move(custom), "padding_scale", theme.paddingScale);
    custom = withScale(std::move(custom), "radius_scale", theme.radiusScale);
    return custom.empty() ? Json(nullptr) : custom;
}

Json withScale(Json theme, const char *key, double value)
{
    // A null theme becomes an object first, so a key can be set. Removing the last scale leaves
    // {}, which customThemeOf() turns into null.
    if (!theme.is_object())
        theme = Json::object();
    if (value == 1.0)
        theme.erase(key);
    else
        theme[key] = value;
    return theme;
}
