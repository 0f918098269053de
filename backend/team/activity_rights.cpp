#include "backend/team/activity_rights.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <string>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The specific right a write to the activities needs, or none for a path it does not guard.
const char *rightFor(const Request &request, const QStringList &path)
{
    if (path.isEmpty() || path.at(0) != u"activities")
        return nullptr;
    const QByteArray &method = request.method;
    if (path.size() == 1 && method == "POST")
        return "calendar.create";
    if (path.size() == 2 && parseId(path.at(1))) {
        if (method == "PUT" || method == "PATCH")
            return "calendar.edit";
        if (method == "DELETE")
            return "calendar.delete";
    }
    if (path.size() == 2 && path.at(1) == u"bulk-delete" && method == "POST")
        return "calendar.delete";
    if (path.size() == 3 && path.at(2) == u"notes" && method == "PATCH")
        return "calendar.edit";
    if (path.size() == 3 && path.at(1) == u"batch" && path.at(2) == u"reschedule")
        return "calendar.edit";
    if (path.size() == 3 && method == "POST"
        && (path.at(2) == u"reschedule" || path.at(2) == u"reschedule-cascade"))
        return "calendar.edit";
    return nullptr;
}

} // namespace

void checkActivityRights(const Session &session, const Request &request, const QStringList &path)
{
    const char *right = rightFor(request, path);
    if (!right || !session.companyId
        || grants(session.role, session.permissions, "calendar.manage"))
        return;
    requirePermission(session, right);
}

bool seesOnlyAssignedActivities(const Session &session)
{
    if (session.role == u"owner")
        return false;
    return grants(session.role, session.permissions, "visibility.assigned_only")
        && !grants(session.role, session.permissions, "visibility.schedule_all");
}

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

} // namespace backend
