#pragma once

#include <QWidget>

#include <optional>

namespace prefs {
class Preferences;
}

/// The one-time hint under the facility switcher. Once closed it stays hidden under every
/// switcher for the rest of the run and, once stored, in later runs.
class FacilityScopeHelperText : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kDismissedKey = "facility_scope_helper_dismissed";

    explicit FacilityScopeHelperText(prefs::Preferences *store, QWidget *parent = nullptr);

    /// Forgets the value shared by every hint of the run (a new run in tests).
    static void resetCache();

private:
    void dismiss();

    prefs::Preferences *_store;
};
