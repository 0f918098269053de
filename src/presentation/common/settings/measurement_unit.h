#pragma once

#include <QString>

class AppLocalizations;

/// A system of measurement for lengths, areas and weights.
enum class MeasurementUnit { metric, imperial };

/// "metric" or "imperial".
QString measurementUnitCode(MeasurementUnit unit);
/// The unit of exactly this code; any other code, an empty one included, is metric.
MeasurementUnit measurementUnitFromCode(const QString &code);
/// "Metric (cm, m²)" or "Imperial (in, ft²)" in the catalogue's language.
QString measurementUnitDisplayName(MeasurementUnit unit, const AppLocalizations &l10n);
/// The units the system measures in: "cm, m², kg" or "in, ft², lb".
QString measurementUnitExamples(MeasurementUnit unit);
