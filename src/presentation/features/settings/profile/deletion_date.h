#pragma once

#include <QString>

class DateTime;

/// The day an account deletion requested at `requestedAt` takes effect, 30 days later, as
/// day/month/year in the zone the time stamp came with.
QString deletionDateText(const DateTime &requestedAt);
