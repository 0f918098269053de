#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

PreferencesSource::PreferencesSource(Opener opener)
    : _opener(std::move(opener))
{ }

PreferencesSource::~PreferencesSource() = default;

prefs::Preferences &PreferencesSource::open()
{
    if (_opener)
        return _opener();
    if (!_userStore)
        _userStore = std::make_unique<prefs::Preferences>(prefs::Preferences::defaultFilePath());
    return *_userStore;
}
