#include "presentation/common/session/job_change_right.h"

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "state/container.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool signedInMayChangeJob(state::Scope &scope, const ScheduledActivity &activity)
{
    if (signedInMay(scope, u"calendar.edit"_s))
        return true;
    const std::optional<QString> me = scope.read(signedInUserIdProvider);
    if (!me)
        return false;
    if (activity.assignedTo && QString::number(*activity.assignedTo) == *me)
        return true;
    return std::any_of(activity.participants.begin(), activity.participants.end(),
        [&](const User &person) { return person.id == *me; });
}
