#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>

class PreferencesSource;

/// The active facility that scopes the user's view: in memory for every request to read at
/// once, and in the preferences so that it survives a restart.
class FacilityScopeCache {
public:
    explicit FacilityScopeCache(std::shared_ptr<PreferencesSource> preferences);

    /// The saved facility; reads the preferences only the first time.
    QCoro::Task<std::optional<QString>> load();
    /// The value in memory: nothing before `load` or when none is set.
    [[nodiscard]] std::optional<QString> activeFacilityId() const { return _activeFacilityId; }
    /// Memory changes at once, before the preferences are written; an empty id means none.
    QCoro::Task<> setActiveFacility(std::optional<QString> facilityId);
    QCoro::Task<> clear();

private:
    std::shared_ptr<PreferencesSource> _preferences;
    std::optional<QString> _activeFacilityId;
    bool _loaded = false;
};

/// Whether a failure to open the preferences is another instance holding the file (Windows lock
/// violations, in English and Portuguese), worth a few more tries.
[[nodiscard]] bool isRetryablePreferencesError(const std::exception &error);
