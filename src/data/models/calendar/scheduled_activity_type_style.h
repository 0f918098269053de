#pragma once

#include "data/models/calendar/scheduled_activity_enums.h"

#include <QString>

// The display colour (0xAARRGGBB) and icon name of a built-in activity type; a company's own
// colour for a type, when set, comes first.
quint32 activityTypeColor(ScheduledActivityType type);
QString activityTypeIcon(ScheduledActivityType type);
