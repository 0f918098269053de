#pragma once

#include "data/models/administration/admin_user.h"

#include <QList>

class PreferencesSource;

/// The last users an operator impersonated on this computer, most recent first, kept in the
/// computer's preferences store whoever is signed in. Only the id, name, e-mail and picture are
/// kept: nothing else of a user is stored on the device.
class RecentImpersonations {
public:
    static constexpr qsizetype kMaxEntries = 5;
    static constexpr const char *kKey = "backoffice_recent_impersonations";

    RecentImpersonations() = delete;

    /// The remembered users in stored order; a stored text that is not one user is passed over.
    /// Failures of the store reach the caller.
    static QList<AdminUser> load(PreferencesSource &preferences);
    /// Puts `user` first, once, and keeps the five most recent. Failures of the store reach the
    /// caller.
    static void add(PreferencesSource &preferences, const AdminUser &user);
};
