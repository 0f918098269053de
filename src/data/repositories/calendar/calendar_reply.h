#pragma once

#include "data/repositories/calendar/calendar_repository.h"

#include <nlohmann/json_fwd.hpp>

// The readings of the calendar's replies.
namespace calendarreply {

// An activity read from the reply's `data`, which must be an object.
ScheduledActivity activity(const nlohmann::ordered_json &body);
// The activities of a list reply: `data` as a list, or the list inside a `data` object; a
// `data` of any other kind reads as no activities.
QList<ScheduledActivity> activityList(const nlohmann::ordered_json &body);
// The groups of the `data` object whose value is a list; an empty list keeps its group.
ActivityPhotoGroups photosByGroup(const nlohmann::ordered_json &body);
// The phases of `data.items` whose list is not empty.
ChecklistPhases checklistByPhase(const nlohmann::ordered_json &body);
// The body itself, which must be an object.
nlohmann::ordered_json bodyObject(const nlohmann::ordered_json &body);

} // namespace calendarreply
