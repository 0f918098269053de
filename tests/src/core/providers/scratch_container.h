#pragma once

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "support/temporary_data_folder.h"

#include "prefs/preferences.h"
#include "state/container.h"

#include <memory>

namespace providertest {

/// A preferences store of one test's own, in place of the user's. The folder and its store go
/// with the last holder of the source, not with the test: work the application leaves for the
/// next turn of the event loop keeps the source it was given and may open it after the test.
class ScratchPreferences {
public:
    /// Opens this store, for a container or a service of the test.
    [[nodiscard]] std::shared_ptr<PreferencesSource> source() const { return _source; }
    [[nodiscard]] prefs::Preferences &store() { return _scratch->store; }

private:
    struct Scratch {
        testsupport::TemporaryDataFolder folder;
        prefs::Preferences store { folder.filePath(QStringLiteral("prefs.ini")) };
    };

    std::shared_ptr<Scratch> _scratch = std::make_shared<Scratch>();
    std::shared_ptr<PreferencesSource> _source = std::make_shared<PreferencesSource>(
        [scratch = _scratch]() -> prefs::Preferences & { return scratch->store; });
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
