/*
 * Both functions read the clock and the zone once without watching them, so a caller must ask
 * again for a later time.
 */
#include "presentation/common/settings/user_clock.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/company/company_timezone_provider.h"

#include "state/container.h"

QDateTime userNow(state::Container &scope)
{
    return TimezoneService::convertToTimezone(
        scope.read(appClockProvider)->now(), scope.read(companyTimezoneProvider));
}

QDate userToday(state::Container &scope)
{
    // The date is taken after the conversion: 23:30 UTC on the 1st is already the 2nd at UTC+2.
    return userNow(scope).date();
}
