#include "presentation/features/onboarding/providers/fabricator_onboarding_provider.h"

#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <stdexcept>

bool readFabricatorOnboardingCompleted(PreferencesSource &preferences)
{
    try {
        return preferences.open().getBool(kFabricatorOnboardingCompletedKey).value_or(false);
    } catch (const std::exception &) {
        return false;
    }
}

bool FabricatorOnboardingNotifier::build()
{
    return readFabricatorOnboardingCompleted(*read(preferencesSourceProvider));
}

QCoro::Task<> FabricatorOnboardingNotifier::completeOnboarding()
{
    if (!read(preferencesSourceProvider)->open().setBool(kFabricatorOnboardingCompletedKey, true))
        throw std::runtime_error("the onboarding completed flag could not be stored");
    setState(true);
    co_return;
}
