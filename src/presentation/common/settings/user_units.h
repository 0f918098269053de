#pragma once

#include <QString>

class AppLocalizations;

namespace state {
class Container;
}

/// Whether the signed-in user measures in metres and kilometres rather than feet and miles:
/// their own setting, metric until it is read.
bool usesMetric(state::Container &scope);

/// How finely an area is written in each system. A square metre holds almost eleven square
/// feet, so the metric figure carries one decimal more to keep the same resolution.
struct AreaDecimals {
    int squareFeet = 1;
    int squareMetres = 2;
    /// Drops the zeros after the last significant decimal ("1,5 m²", "0 m²").
    bool trimZeros = false;
};

/// An area given in square feet as a number of the user's unit of area.
[[nodiscard]] double areaInUnits(double squareFeet, bool metric);
/// The figure of an area given in square feet, in the user's system and in the decimal form
/// of the catalogue's language: "12.5", or "1,16" for a metric Portuguese user.
[[nodiscard]] QString areaFigure(
    double squareFeet, bool metric, const AppLocalizations &l10n, AreaDecimals decimals = {});
/// The unit an area is shown in: "sq ft" or "sq m" in English, "pés²" or "m²" in Portuguese.
[[nodiscard]] QString areaUnit(bool metric, const AppLocalizations &l10n);
/// An area given in square feet in the user's units: "12.5 sq ft", "1,16 m²".
[[nodiscard]] QString areaText(
    double squareFeet, bool metric, const AppLocalizations &l10n, AreaDecimals decimals = {});
/// A price per square foot as the price per the user's unit of area.
[[nodiscard]] double pricePerArea(double perSquareFoot, bool metric);
