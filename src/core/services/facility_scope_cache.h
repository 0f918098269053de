#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

/// The active facility that scopes the user's view: in memory for every request to read at
/// once, and in the preferences so that it survives a restart.
class FacilityScopeCache {
public:
    /// The saved facility; reads the preferences only the first time.
    static QCoro::Task<std::optional<QString>> load();
    /// The value in memory: nothing before `load` or when none is set.
    [[nodiscard]] static std::optional<QString> activeFacilityId();
    /// Memory changes at once, before the preferences are written; an empty id means none.
    static QCoro::Task<> setActiveFacility(std::optional<QString> facilityId);
    static QCoro::Task<> clear();

    /// Forgets memory and the loaded mark (tests).
    static void reset();
};

/// Whether a failure to open the preferences is another instance holding the file (Windows lock
/// violations, in English and Portuguese), worth a few more tries.
[[nodiscard]] bool isRetryablePreferencesError(const std::exception &error);
