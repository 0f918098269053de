#pragma once

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "support/temporary_data_folder.h"

#include "prefs/preferences.h"
#include "state/container.h"

#include <memory>

namespace providertest {

/// A preferences store of one test's own, in place of the user's.
class ScratchPreferences {
public:
    /// Opens this store, for a container or a service of the test.
    [[nodiscard]] std::shared_ptr<PreferencesSource> source() const { return _source; }
    [[nodiscard]] prefs::Preferences &store() { return _store; }

private:
    testsupport::TemporaryDataFolder _folder;
    prefs::Preferences _store { _folder.filePath(QStringLiteral("prefs.ini")) };
    std::shared_ptr<PreferencesSource> _source
        = std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & { return _store; });
};

/// A container of one test's own over scratch preferences: everything the application keeps
/// for a run starts afresh in it and goes with it.
struct ScratchContainer {
    ScratchContainer()
    {
        container.overrideWithValue(preferencesSourceProvider, preferences.source());
    }

    ScratchPreferences preferences;
    state::Container container;
};

} // namespace providertest
