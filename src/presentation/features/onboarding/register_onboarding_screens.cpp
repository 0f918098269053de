/*
 * Registers the tour's path with a builder that makes a new screen over the container on request.
 */
#include "presentation/features/onboarding/register_onboarding_screens.h"

#include "core/router/screen_registry.h"
#include "presentation/features/onboarding/screens/fabricator_onboarding_screen.h"

using namespace Qt::StringLiterals;

void registerOnboardingScreens(state::Container &container)
{
    // Captured as a pointer because the registered builder stays in use after this call.
    state::Container *scope = &container;
    ScreenRegistry::registerScreen(u"/fabricator-onboarding"_s,
        [scope](const router::RouteState &) { return new FabricatorOnboardingScreen(*scope); });
}
