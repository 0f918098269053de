/*
 * Turns a stored area into the text its edit fields show, and turns the typed text back into
 * changes to save. The check formats the stored area a second time to recognise a radius the user
 * left alone. One refused field is enough for no changes to be returned.
 */
#include "presentation/features/facilities/service_areas/service_area_form_rules.h"

#include "core/utils/numbers/typed_amount.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/service_areas.h"
#include "presentation/features/facilities/service_areas/service_area_editor.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Typed with the language's decimal comma or with a point, as a centre pasted from elsewhere is.
std::optional<double> typedNumber(const QString &text)
{
    const std::optional<double> value = parseTypedAmount(text);
    // Infinity and NaN are refused here because NaN would slip through the range tests below: each
    // comparison with it is false.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace

ServiceAreaForm serviceAreaFormOf(
    const ServiceArea &area, bool metric, const AppLocalizations &l10n)
{
    // Without thousands separators: the field holds a number to edit, not one to read.
    QLocale numbers(l10n.languageCode());
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return { .label = area.label.value_or(QString()),
        .radius = numbers.toString(radiusInUserUnits(area.radiusMiles, metric), 'f', 1),
        .latitude = numbers.toString(area.latitude, 'f', 6),
        .longitude = numbers.toString(area.longitude, 'f', 6),
        .color = area.color };
}

ServiceAreaFormCheck checkServiceAreaForm(
    const ServiceArea &area, const ServiceAreaForm &form, bool metric, const AppLocalizations &l10n)
{
    ServiceAreaFormCheck check;
    ServiceAreaChanges changes;
    const QString label = form.label.trimmed();
    if (!label.isEmpty())
        changes.label = label;
    changes.color = form.color;
    // The number fields are neither read nor checked for a polygon, so whatever they hold cannot
    // block its save.
    if (area.type != u"polygon"_s) {
        // A stored 10 miles is shown as 16.1 kilometres, which would convert back to about 10.004
        // miles. That is why the field is compared as text before its number is used.
        const std::optional<double> radius = typedNumber(form.radius);
        if (!radius || *radius <= 0)
            check.radiusError = texts::serviceAreaRadiusAboveZero(l10n);
        // The field shows the radius rounded: left as shown, the stored radius stands.
        if (form.radius.trimmed() == serviceAreaFormOf(area, metric, l10n).radius)
            changes.radiusMiles = area.radiusMiles;
        else if (radius)
            changes.radiusMiles = radiusMilesFromUserUnits(*radius, metric);
        const std::optional<double> latitude = typedNumber(form.latitude);
        const std::optional<double> longitude = typedNumber(form.longitude);
        if (!latitude || std::abs(*latitude) > 90)
            check.latitudeError = texts::serviceAreaLatitudeRange(l10n);
        if (!longitude || std::abs(*longitude) > 180)
            check.longitudeError = texts::serviceAreaLongitudeRange(l10n);
        // Comes after all three checks so that every refused field gets its reason at once. Past
        // this point latitude and longitude hold values and can be read without another test.
        if (!check.radiusError.isEmpty() || !check.latitudeError.isEmpty()
            || !check.longitudeError.isEmpty())
            return check;
        // Both coordinates are sent even when only one of them differs.
        if (*latitude != area.latitude || *longitude != area.longitude) {
            changes.latitude = latitude;
            changes.longitude = longitude;
        }
    }
    check.changes = changes;
    return check;
}
