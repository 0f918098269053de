#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class PreferencesSource;

/// What the default choice needs of a company facility.
struct FacilityRef {
    QString id;
    std::optional<DateTime> createdAt;
};

/// The facility last chosen on the project form, offered first for the next new project.
/// Preference failures are printed and never passed on.
class ProjectFacilityPreferenceCache {
public:
    explicit ProjectFacilityPreferenceCache(std::shared_ptr<PreferencesSource> preferences);

    QCoro::Task<std::optional<QString>> load();
    QCoro::Task<> setLastFacility(std::optional<QString> facilityId);
    QCoro::Task<> clear();
    /// The remembered facility when the list still has it, else the one created first.
    [[nodiscard]] std::optional<QString> resolveDefaultFacilityId(
        const QList<FacilityRef> &facilities) const;

private:
    std::shared_ptr<PreferencesSource> _preferences;
    std::optional<QString> _lastFacilityId;
    bool _loaded = false;
};
