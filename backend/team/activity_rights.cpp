/*
 * Decides from a session and the JSON of an activity or route whether a member is on it, and
 * refuses access with a 403 where they are not. The two `require` functions build on the ownership
 * tests and return silently when access is allowed.
 */
#include "backend/team/activity_rights.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;

namespace backend {

bool seesOnlyAssignedActivities(const Session &session)
{
    // The owner leaves first, so neither visibility permission can narrow what they see.
    if (session.role == u"owner")
        return false;
    // The wider permission wins: a member holding both `visibility.assigned_only` and
    // `visibility.schedule_all` is not restricted.
    return grants(session.role, session.permissions, "visibility.assigned_only")
        && !grants(session.role, session.permissions, "visibility.schedule_all");
}

// The member may appear as the assignee, as a bare id in `participant_ids` or as an object in
// `participants`. One match is enough, and a list that is absent or not an array is passed over.
bool isOwnActivity(const Session &session, const nlohmann::ordered_json &activity)
{
    const std::string me = std::to_string(session.userId);
    if (activity.contains("assigned_to") && idText(activity["assigned_to"]) == me)
        return true;
    const auto participants = activity.find("participant_ids");
    if (participants != activity.end() && participants->is_array()) {
        for (const auto &id : *participants) {
            if (idText(id) == me)
                return true;
        }
    }
    const auto people = activity.find("participants");
    if (people != activity.end() && people->is_array()) {
        for (const auto &person : *people) {
            if (person.is_object() && idText(person.value("id", nlohmann::ordered_json())) == me)
                return true;
        }
    }
    return false;
}

bool isOwnRoute(const Session &session, const nlohmann::ordered_json &route)
{
    const std::string me = std::to_string(session.userId);
    if (route.contains("assigned_to") && idText(route["assigned_to"]) == me)
        return true;
    const auto crew = route.find("crew_user_ids");
    return crew != route.end() && crew->is_array()
        && std::any_of(
            crew->begin(), crew->end(), [&](const auto &id) { return idText(id) == me; });
}

void requireRouteAccess(const Session &session, const nlohmann::ordered_json &route)
{
    // A member who is not restricted passes whoever the route belongs to.
    if (seesOnlyAssignedActivities(session) && !isOwnRoute(session, route))
        throw ApiError(403, "forbidden", "This route is another person's.");
}

void requireJobChange(const Session &session, const nlohmann::ordered_json &activity)
{
    // Being on the job replaces the permission, which is asked only of others.
    if (!isOwnActivity(session, activity))
        requirePermission(session, "calendar.edit");
}

} // namespace backend
