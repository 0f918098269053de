#pragma once

#include "presentation/common/company/service_area_manager.h"

#include <QString>

#include <optional>

class AppLocalizations;

/// What the area dialog's fields hold when Save is pressed.
struct ServiceAreaForm {
    QString label;
    QString radius;
    QString latitude;
    QString longitude;
    QString color;
};

/// The changes a saved form asks for, or why a field is refused (under that field).
struct ServiceAreaFormCheck {
    std::optional<ServiceAreaChanges> changes;
    QString radiusError;
    QString latitudeError;
    QString longitudeError;
};

/// The fields as the dialog first shows them: the radius with one decimal in the user's units
/// (kilometres when `metric`), the centre with six, each with the decimal mark of the user's
/// language.
[[nodiscard]] ServiceAreaForm serviceAreaFormOf(
    const ServiceArea &area, bool metric, const AppLocalizations &l10n);
/// Checks a saved form, its numbers typed with a point or the language's decimal comma: a circle
/// needs a radius above 0 and a centre within ±90 and ±180. The
/// label is trimmed and left out when empty; the colour is always sent; the radius goes back to
/// miles, the stored one when the field was left as shown; the centre only when it differs from
/// the stored one; a polygon sends only its label and colour.
[[nodiscard]] ServiceAreaFormCheck checkServiceAreaForm(const ServiceArea &area,
    const ServiceAreaForm &form, bool metric, const AppLocalizations &l10n);
