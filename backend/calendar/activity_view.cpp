/*
 * Fills out a stored activity for display by looking up the people, project and client behind its
 * ids. `shownActivity` adds people first and the project last, and an id that leads nowhere leaves
 * its part out instead of failing the whole view.
 */
#include "backend/calendar/activity_view.h"

#include "backend/files/project_uploads.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/records.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

#include <QString>

namespace backend {

namespace {

std::optional<std::int64_t> activityUserId(const Json &value)
{
    // An id may be held as a number or as text, so 7 and "7" name the same user.
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return parseId(QString::fromStdString(value.get<std::string>()));
    return std::nullopt;
}

// The cabinet boxes of the project's kitchen drawing: appliances and fillers are not boxes.
Json boxCountOf(Database &db, std::int64_t companyId, std::int64_t projectId)
{
    const auto layout
        = loadCompanyDocument(db, companyId, "projects/" + std::to_string(projectId) + "/layout");
    // Null tells a project without a drawing from one whose drawing holds no boxes, which gives 0.
    if (!layout)
        return nullptr;
    std::int64_t boxes = 0;
    // Of three placements, one with an "appliance" key, one with the id "filler-2" and one with
    // the id "base-1", only the last counts, so the result is 1.
    for (const Json &placement : layout->value("placements", Json::array())) {
        if (placement.is_object() && !placement.contains("appliance")
            && !textOf(placement, "id").starts_with("filler-"))
            ++boxes;
    }
    return boxes;
}

Json participantsOf(Database &db, const Json &activity)
{
    Json people = Json::array();
    for (const Json &id : activity.value("participant_ids", Json::array())) {
        // An unreadable id or an unknown person is skipped, so the result can be shorter than
        // `participant_ids`; the order is kept.
        if (const auto userId = activityUserId(id))
            if (const auto person = findPerson(db, *userId))
                people.push_back(person->toJson());
    }
    return people;
}

} // namespace

Json shownActivity(Database &db, Records &records, std::int64_t companyId, Json activity)
{
    // A key already on the activity wins over the lookup.
    if (!activity.contains("assigned_user"))
        if (const auto assignee = idOf(activity, "assigned_to"))
            if (const auto person = findPerson(db, *assignee))
                activity["assigned_user"] = person->toJson();
    if (!activity.contains("creator"))
        if (const auto creatorId = idOf(activity, "created_by"))
            if (const auto person = findPerson(db, *creatorId))
                activity["creator"] = person->toJson();
    if (!activity.contains("participants") && activity.contains("participant_ids"))
        activity["participants"] = participantsOf(db, activity);
    const auto projectId = idOf(activity, "project_id");
    if (!projectId)
        return activity;
    auto project = records.find({ companyId, "projects", std::nullopt }, *projectId);
    if (!project)
        return activity;
    if (const auto clientId = idOf(*project, "client_id"))
        if (auto client = records.find({ companyId, "clients", std::nullopt }, *clientId))
            (*project)["client"] = std::move(*client);
    (*project)["latest_countertop_drawing"]
        = ProjectUploads::latestCountertopDrawing(records, companyId, *projectId);
    (*project)["box_count"] = boxCountOf(db, companyId, *projectId);
    // The project is moved in last, after its client, drawing and box count have been set on it.
    activity["project"] = std::move(*project);
    return activity;
}

} // namespace backend
