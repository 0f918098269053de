#include "core/services/preferences_source.h"

#include "prefs/preferences.h"

namespace {

PreferencesSource::Opener &replacement()
{
    static PreferencesSource::Opener opener;
    return opener;
}

prefs::Preferences &userStore()
{
    static prefs::Preferences store(prefs::Preferences::defaultFilePath());
    return store;
}

} // namespace

prefs::Preferences &PreferencesSource::open()
{
    return replacement() ? replacement()() : userStore();
}

void PreferencesSource::setOpener(Opener opener)
{
    replacement() = std::move(opener);
}
