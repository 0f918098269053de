/*
 * Hands out the replacement opener's store when one is set, otherwise the user's.
 */
#include "core/services/preferences_source.h"

#include "prefs/preferences.h"

namespace {

PreferencesSource::Opener &replacementOpener()
{
    static PreferencesSource::Opener opener;
    return opener;
}

prefs::Preferences &userStore()
{
    // Constructed on first use; if construction throws, the next call tries again.
    static prefs::Preferences store(prefs::Preferences::defaultFilePath());
    return store;
}

} // namespace

prefs::Preferences &PreferencesSource::open()
{
    return replacementOpener() ? replacementOpener()() : userStore();
}

void PreferencesSource::setOpener(Opener opener)
{
    replacementOpener() = std::move(opener);
}
