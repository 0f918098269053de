/*
 * Converts calendar replies from JSON into activities, photo groups and checklist phases. The
 * public functions first unwrap the reply's envelope, then recordsOf builds the typed list element
 * by element. Groups and phases keep the reply's order, because ordered_json iterates in insertion
 * order.
 */
#include "data/repositories/calendar/calendar_reply.h"

#include "core/utils/json_io.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/repositories/repository_reply.h"

namespace calendarreply {

using Json = nlohmann::ordered_json;

namespace {

// what names the element in the failure raised when one isn't an object; one bad element fails the
// whole list.
template <typename Record> QList<Record> recordsOf(const Json &list, std::string_view what)
{
    QList<Record> records;
    for (const Json &element : list)
        records.append(Record::fromJson(jsonio::requireObject(element, what)));
    return records;
}

// Accepts both {"data": [...]} and the nested {"data": {"data": [...]}}. A null result means there
// is no list: {"data": 5} gives null, while {"data": {"data": 5}} is reported through failType.
const Json *activityElements(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "the reply"), "data");
    if (data && data->is_object())
        data = jsonio::find(*data, "data");
    else if (data && !data->is_array())
        return nullptr;
    if (data && !data->is_array())
        jsonio::failType("data", "a list");
    return data;
}

} // namespace

ScheduledActivity activity(const Json &body)
{
    return ScheduledActivity::fromJson(repositoryreply::requiredData(body));
}

QList<ScheduledActivity> activityList(const Json &body)
{
    const Json *elements = activityElements(body);
    return elements ? recordsOf<ScheduledActivity>(*elements, "an activity")
                    : QList<ScheduledActivity> {};
}

ActivityPhotoGroups photosByGroup(const Json &body)
{
    ActivityPhotoGroups groups;
    for (const auto &[group, photos] : repositoryreply::requiredData(body).items()) {
        // Entries that aren't lists are skipped, but an empty list still yields a group, unlike in
        // checklistByPhase.
        if (photos.is_array())
            groups.append(
                { QString::fromStdString(group), recordsOf<ActivityPhoto>(photos, "a photo") });
    }
    return groups;
}

ChecklistPhases checklistByPhase(const Json &body)
{
    ChecklistPhases phases;
    const Json *items = jsonio::find(repositoryreply::requiredData(body), "items");
    if (!items || !items->is_object())
        return phases;
    for (const auto &[phase, list] : items->items()) {
        // Phases without items are left out, so callers can't expect an entry for each phase in
        // the reply.
        if (list.is_array() && !list.empty())
            phases.append({ QString::fromStdString(phase),
                recordsOf<ActivityChecklistItem>(list, "a checklist item") });
    }
    return phases;
}

// Returns the whole reply, not its data, as a value independent of body.
Json bodyObject(const Json &body)
{
    return jsonio::requireObject(body, "the reply");
}

} // namespace calendarreply
