#pragma once

#include "data/models/company/facility_request.h"

#include <QColor>
#include <QString>

#include <optional>

/// A code made from a facility's name: its letters and digits in upper case, at most 20.
QString codeFromName(const QString &name);

/// A colour written as `#RRGGBB`, `RRGGBB` or `AARRGGBB`; opaque grey when it cannot be read.
QColor parseColor(const QString &text);

/// What the facility form holds, as typed.
struct FacilityFormValues {
    QString name;
    QString code;
    QString address;
    QString addressLine2;
    QString city;
    QString state;
    QString postalCode;
    QString country;
    std::optional<double> latitude;
    std::optional<double> longitude;
    bool isMain = false;
    bool isActive = true;
};

/// The request the form sends: texts trimmed, an empty one as none.
FacilityRequestFields facilityRequestFrom(const FacilityFormValues &values);
