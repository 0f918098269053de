/*
 * Picks the path that follows company setup from the stored onboarding flag. The preferences are
 * read anew on each call, so the answer changes once the tour is recorded as completed.
 */
#include "pages/company_setup_destination.h"

#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/onboarding/onboarding_route_ids.h"
#include "presentation/features/onboarding/providers/fabricator_onboarding_provider.h"

#include "state/container.h"

QString companySetupDestination(state::Container &container)
{
    const bool toured
        = readFabricatorOnboardingCompleted(*container.read(preferencesSourceProvider));
    return (toured ? routeids::dashboard : routeids::fabricatorOnboarding).path.toString();
}
