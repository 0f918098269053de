/*
 * Turns a measurement unit into its code and back and builds its labels; codes are compared
 * exactly, so "Imperial" with a capital reads as metric.
 */
#include "presentation/common/settings/measurement_unit.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"

using namespace Qt::StringLiterals;

QString measurementUnitCode(MeasurementUnit unit)
{
    return unit == MeasurementUnit::imperial ? u"imperial"_s : u"metric"_s;
}

MeasurementUnit measurementUnitFromCode(const QString &code)
{
    return code == u"imperial"_s ? MeasurementUnit::imperial : MeasurementUnit::metric;
}

QString measurementUnitDisplayName(MeasurementUnit unit, const AppLocalizations &l10n)
{
    // Only the system's name comes from the catalogue; the unit symbols are the same in every
    // language.
    if (unit == MeasurementUnit::imperial)
        return texts::imperial(l10n) + u" (in, ft²)"_s;
    return texts::metric(l10n) + u" (cm, m²)"_s;
}

QString measurementUnitExamples(MeasurementUnit unit)
{
    return unit == MeasurementUnit::imperial ? u"in, ft², lb"_s : u"cm, m², kg"_s;
}
