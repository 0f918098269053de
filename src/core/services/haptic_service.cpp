/*
 * Sends each gesture's fixed strength through one function, which calls the process-wide facility
 * if one is set; the coroutines finish without suspending.
 */
#include "core/services/haptic_service.h"

namespace {

// A function-local static is built on first use, so it is ready whenever setFacility runs.
HapticService::Facility &installedFacility()
{
    static HapticService::Facility facility;
    return facility;
}

} // namespace

void HapticService::setFacility(Facility facility)
{
    installedFacility() = std::move(facility);
}

void HapticService::impact(HapticImpact strength)
{
    if (const Facility &facility = installedFacility())
        facility(strength);
}

QCoro::Task<> HapticService::buttonPress()
{
    impact(HapticImpact::light);
    co_return;
}

QCoro::Task<> HapticService::refreshTrigger()
{
    impact(HapticImpact::medium);
    co_return;
}

QCoro::Task<> HapticService::deleteImpact()
{
    impact(HapticImpact::heavy);
    co_return;
}
