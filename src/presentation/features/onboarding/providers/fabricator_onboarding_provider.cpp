#include "presentation/features/onboarding/providers/fabricator_onboarding_provider.h"

#include "core/services/preferences_source.h"

#include "prefs/preferences.h"

#include <stdexcept>

bool readFabricatorOnboardingCompleted()
{
    try {
        return PreferencesSource::open().getBool(kFabricatorOnboardingCompletedKey).value_or(false);
    } catch (const std::exception &) {
        return false;
    }
}

bool FabricatorOnboardingNotifier::build()
{
    return readFabricatorOnboardingCompleted();
}

QCoro::Task<> FabricatorOnboardingNotifier::completeOnboarding()
{
    if (!PreferencesSource::open().setBool(kFabricatorOnboardingCompletedKey, true))
        throw std::runtime_error("the onboarding completed flag could not be stored");
    setState(true);
    co_return;
}
