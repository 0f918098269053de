/*
 * Converts schedule templates and their items between JSON and structs, and builds the separate
 * request body for an item. Reading, writing, text and hash go through one field table per type,
 * with the template's table reading its items as nested records. The request body is assembled by
 * hand because it carries fewer keys than toJson. A template's span is worked out from its items
 * on demand.
 */
#include "data/models/calendar/schedule_template.h"

#include "data/models/calendar/calendar_record_failure.h"

#include <algorithm>

using jsonio::Json;

namespace {

QList<qint64> readParticipantIds(const Json &object, std::string_view key)
{
    QList<qint64> ids;
    const Json *value = jsonio::find(object, key);
    // A missing list and an empty one both give an empty list, so the difference is lost once the
    // item is read.
    if (!value)
        return ids;
    if (!value->is_array())
        jsonio::failType(key, "a list");
    for (const Json &element : *value)
        ids.append(jsonio::intFromNumber(element, key));
    return ids;
}

const auto &templateItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ScheduleTemplateItem;
    // The id, activity type and participant ids have no fallback value in the table. An item that
    // does not mention sync_to_google is read as synced.
    static const auto fields = describe("ScheduleTemplateItem", field("id", &R::id, readIdText),
        field("activity_type", &R::activityType, readString),
        field("offset_days", &R::offsetDays, readIntOr, 0),
        field("start_time", &R::startTime, readOptionalString),
        field("duration_minutes", &R::durationMinutes, readOptionalInt),
        field("participant_ids", &R::participantIds, readParticipantIds),
        field("notes", &R::notes, readOptionalString),
        field("sync_to_google", &R::syncToGoogle, readBoolOr, true),
        field("sort_order", &R::sortOrder, readIntOr, 0));
    return fields;
}

const auto &templateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ScheduleTemplate;
    // Items keep their own sort_order, and nothing here sorts the list by it.
    static const auto fields = describe("ScheduleTemplate", field("id", &R::id, readIdText),
        field("name", &R::name, readString),
        field("description", &R::description, readOptionalString),
        field("sort_order", &R::sortOrder, readIntOr, 0),
        field("is_active", &R::isActive, readBoolOr, true),
        field("items", &R::items, readRecordList<ScheduleTemplateItem>));
    return fields;
}

} // namespace

ScheduleTemplateItem ScheduleTemplateItem::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, templateItemFields());
}

Json ScheduleTemplateItem::toJson() const
{
    return recordfields::writeFields(*this, templateItemFields());
}

QString ScheduleTemplateItem::toText() const
{
    return recordfields::textFields(*this, templateItemFields());
}

std::size_t qHash(const ScheduleTemplateItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, templateItemFields());
}

// The item's id and sort_order are left out of the body, so a change to either does not travel
// with this payload. A member added to the field table does not appear here by itself.
Json scheduleTemplateItemPayload(const ScheduleTemplateItem &item)
{
    Json body = Json::object();
    body["activity_type"] = item.activityType.toStdString();
    body["offset_days"] = item.offsetDays;
    // A missing optional leaves its key out instead of sending null, while text that is present
    // but empty is still sent.
    if (item.startTime)
        body["start_time"] = item.startTime->toStdString();
    if (item.durationMinutes)
        body["duration_minutes"] = *item.durationMinutes;
    // Starts as an array, so an item without participants sends [] and not null, and the key is
    // present in each body.
    Json participants = Json::array();
    for (const qint64 id : item.participantIds)
        participants.push_back(id);
    body["participant_ids"] = std::move(participants);
    if (item.notes)
        body["notes"] = item.notes->toStdString();
    body["sync_to_google"] = item.syncToGoogle;
    return body;
}

qint64 ScheduleTemplate::spanDays() const
{
    // Starting at 0 makes the result 0 for a template without items or with negative offsets
    // alone. It is the largest offset, not a number of days: offsets 0, 3 and 7 give 7, though the
    // work touches eight calendar days counted from the first.
    qint64 span = 0;
    for (const ScheduleTemplateItem &item : items)
        span = std::max(span, item.offsetDays);
    return span;
}

ScheduleTemplate ScheduleTemplate::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, templateFields());
}

Json ScheduleTemplate::toJson() const
{
    return recordfields::writeFields(*this, templateFields());
}

QString ScheduleTemplate::toText() const
{
    return recordfields::textFields(*this, templateFields());
}

std::size_t qHash(const ScheduleTemplate &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, templateFields());
}
