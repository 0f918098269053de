#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

struct BusinessHourRow {
    QString label;
    QString hours;
    bool operator==(const BusinessHourRow &) const = default;
};

/// One row per entry, in the order received: known day keys named in the user's language,
/// other keys as they are; an empty or null value reads as closed.
QList<BusinessHourRow> businessHourRows(
    const std::optional<OpaqueJson> &businessHours, const AppLocalizations &l10n);
