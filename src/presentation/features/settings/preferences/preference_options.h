#pragma once

#include "presentation/common/widgets/dialogs/choice_option.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct ThemeState;

/// The rounding steps of a unit: inches for "imperial", centimetres for any other code.
QList<ChoiceOption> roundingOptions(const QString &unitCode);
/// The shown text of `rounding` in the unit's steps; the first step's when it is none of them.
QString roundingDisplayName(const QString &rounding, const QString &unitCode);
/// The time zones the time zone dialog offers.
const QList<ChoiceOption> &timezoneOptions();

/// One position of a scale slider.
struct ScaleStop {
    double value;
    QString label;
};

/// Where a scale's current value stands among its stops (sorted ascending).
struct ScalePosition {
    std::optional<int> exact; // the stop equal to the value, none when it is no stop
    int badge = 0; // the stop whose label the badge shows: exact, else the nearest, the larger
                   // one winning a tie
};
ScalePosition scalePosition(const QList<ScaleStop> &stops, double value);

/// The custom theme the backend keeps for a look: the seed colour unless it is the default, the
/// preset it matches, and each scale that is not 1.0; null when nothing is left.
nlohmann::ordered_json customThemeOf(const ThemeState &theme);
/// The custom theme with one scale set, or removed when `value` is 1.0.
nlohmann::ordered_json withScale(nlohmann::ordered_json theme, const char *key, double value);
