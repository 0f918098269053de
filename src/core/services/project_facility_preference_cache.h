#pragma once

#include "core/utils/date_time.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// What the default choice needs of a company facility.
struct FacilityRef {
    QString id;
    std::optional<DateTime> createdAt;
};

/// The facility last chosen on the project form, offered first for the next new project.
/// Preference failures are printed and never passed on.
class ProjectFacilityPreferenceCache {
public:
    static QCoro::Task<std::optional<QString>> load();
    static QCoro::Task<> setLastFacility(std::optional<QString> facilityId);
    static QCoro::Task<> clear();
    /// The remembered facility when the list still has it, else the one created first.
    [[nodiscard]] static std::optional<QString> resolveDefaultFacilityId(
        const QList<FacilityRef> &facilities);

    static void reset();
};
