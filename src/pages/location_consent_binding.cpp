/*
 * Connects the shared consent hook to the location tracking feature by overriding its provider
 * with the functions that give and withdraw consent.
 */
#include "pages/location_consent_binding.h"

#include "presentation/common/maps/location_consent_hook.h"
#include "presentation/features/location_tracking/providers/location_consent.h"

#include "state/container.h"

void bindLocationConsent(state::Container &container)
{
    container.overrideWithValue(locationConsentProvider,
        LocationConsent { .give = giveLocationConsent, .withdraw = withdrawLocationConsent });
}
