/*
 * Brings ids held in JSON as numbers or texts to one text form, so that an assignee and
 * participants compare as plain strings. The assignee rule writes only to the changes it is given,
 * not to the activity.
 */
#include "backend/calendar/activity_people.h"

#include "backend/server/references.h"

#include <algorithm>
#include <cstdint>

namespace backend {

std::vector<std::string> idTexts(const Json &values)
{
    std::vector<std::string> ids;
    if (!values.is_array())
        return ids;
    // Null, fractions and other kinds are skipped, so the result can be shorter than the list.
    for (const Json &value : values) {
        if (value.is_string())
            ids.push_back(value.get<std::string>());
        else if (value.is_number_integer())
            ids.push_back(std::to_string(value.get<std::int64_t>()));
    }
    return ids;
}

std::vector<std::string> workerIdsOf(const Json &activity)
{
    // Wrapped in an array, a missing or null assignee adds no id.
    std::vector<std::string> ids = idTexts(Json::array({ activity.value("assigned_to", Json()) }));
    for (const std::string &participant : idTexts(activity.value("participant_ids", Json()))) {
        if (std::find(ids.begin(), ids.end(), participant) == ids.end())
            ids.push_back(participant);
    }
    return ids;
}

bool worksOn(const Json &activity, const std::string &userId)
{
    const std::vector<std::string> workers = workerIdsOf(activity);
    return std::find(workers.begin(), workers.end(), userId) != workers.end();
}

void assignFromParticipants(const Json &activity, Json &changes)
{
    const auto participants = changes.find("participant_ids");
    // An explicit null counts as given, so a requested clearing stands.
    if (participants == changes.end() || changes.contains("assigned_to"))
        return;
    const std::vector<std::string> ids = idTexts(*participants);
    const std::vector<std::string> current
        = idTexts(Json::array({ activity.value("assigned_to", Json()) }));
    // With assignee 7, participants [9, 7] keep 7; [9, 4] make it 9.
    if (!current.empty() && std::find(ids.begin(), ids.end(), current.front()) != ids.end())
        return;
    const std::optional<std::int64_t> first
        = ids.empty() ? std::nullopt : referencedId(Json(ids.front()));
    // Null also results when the first id gives no reference; later ones are not tried.
    changes["assigned_to"] = first ? Json(*first) : Json();
}

} // namespace backend
