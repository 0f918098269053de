/*
 * Converts areas and area prices from square feet and writes them in the number format of the
 * catalogue's language. Only `usesMetric` reads state; the other functions take its answer as a
 * flag, so one read can serve a figure, its unit and its price alike.
 */
#include "presentation/common/settings/user_units.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "state/container.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kShownSquareFeetPerSquareMetre = 10.76391041671; // (1 / 0.3048)²

} // namespace

bool usesMetric(state::Container &scope)
{
    const auto settings = scope.read(userSettingsProvider);
    return !settings.hasValue() || settings.value().measurementUnit == u"metric"_s;
}

double areaInUnits(double squareFeet, bool metric)
{
    return metric ? squareFeet / kShownSquareFeetPerSquareMetre : squareFeet;
}

QString areaFigure(
    double squareFeet, bool metric, const AppLocalizations &l10n, AreaDecimals decimals)
{
    const double value = areaInUnits(squareFeet, metric);
    const int places = std::max(0, metric ? decimals.squareMetres : decimals.squareFeet);
    const double scale = std::pow(10.0, places);
    double rounded = std::round(value * scale) / scale;
    // With one decimal, -0.04 rounds to negative zero, which compares equal to 0 and is replaced
    // here.
    if (rounded == 0)
        rounded = 0; // no "-0"
    const QLocale locale(l10n.languageCode());
    // The shortest form sets no limit on decimals itself; the rounding above does.
    if (decimals.trimZeros)
        return locale.toString(rounded, 'f', QLocale::FloatingPointShortest);
    return locale.toString(rounded, 'f', places);
}

QString areaUnit(bool metric, const AppLocalizations &l10n)
{
    return metric ? texts::sqm(l10n) : texts::sqft(l10n);
}

QString areaText(
    double squareFeet, bool metric, const AppLocalizations &l10n, AreaDecimals decimals)
{
    return areaFigure(squareFeet, metric, l10n, decimals) + u' ' + areaUnit(metric, l10n);
}

// Multiplies where `areaInUnits` divides, so totals agree: 100 sq ft at 5 is about 9.29 sq m at
// 53.82, both 500.
double pricePerArea(double perSquareFoot, bool metric)
{
    return metric ? perSquareFoot * kShownSquareFeetPerSquareMetre : perSquareFoot;
}
