/*
 * Reads tasks and their photos from JSON, and answers a few questions about a task, such as
 * whether it is overdue and which icon to show. Reading first checks keys the record does not
 * keep, then fills the fields through a static table that text and hash share. Several fields have
 * their own readers, because a name, id or avatar may come in a nested object or under a flat key
 * of the task. Most wrong kinds of value fail the read, while dates and metadata have lenient
 * forms that keep what could not be understood.
 */
#include "data/models/calendar/task.h"

#include "core/utils/time/app_clock.h"
#include "data/models/calendar/calendar_record_failure.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A text that is no date reads as none and is kept as it came; a value that is not a text fails.
jsonio::Lenient<std::optional<DateTime>> readTaskDate(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    const auto date = jsonio::readLenientDateTime(object, key);
    // The flag tells whether the value was understood. False marks a value that was present but
    // gave no date, which is what keeps it from being lost.
    return { date, date.has_value() };
}

jsonio::Lenient<std::optional<OpaqueJson>> readMetadata(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    // Metadata of another kind is marked as not understood rather than failing the whole task.
    if (!value->is_object())
        return { std::nullopt, false };
    return { OpaqueJson(*value) };
}

// Strict about the kind but lenient about the content: a priority sent as the number 3 fails,
// while an unknown text gives the fallback. Only the value is taken from the lenient result, so an
// unknown text is not kept for writing back.
template <typename Table, typename E>
E readTextEnum(const Json &object, std::string_view key, const Table &table, E fallback)
{
    const Json *value = jsonio::find(object, key);
    if (value && !value->is_string())
        jsonio::failType(key, "a text");
    return jsonio::readEnumOrFallback(object, key, table, fallback).value;
}

TaskPriority readPriority(const Json &object, std::string_view key)
{
    return readTextEnum(object, key, kTaskPriorityNames, TaskPriority::Medium);
}

TaskStatus readStatus(const Json &object, std::string_view key)
{
    return readTextEnum(object, key, kTaskStatusNames, TaskStatus::Pending);
}

// The nested object under `key`, which must be an object when present.
const Json *nested(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (value && !value->is_object())
        jsonio::failType(key, "an object");
    return value;
}

// `inner` of the first of `objects` present, else the flat key.
std::optional<QString> nestedText(const Json &json, std::initializer_list<const char *> objects,
    const char *inner, const char *flat)
{
    // The order of the names is their precedence, and the first object present decides alone. With
    // an "assignee" that has no name, the result is none, even if "assigned_user" or the flat key
    // holds one.
    for (const char *name : objects) {
        if (const Json *owner = nested(json, name))
            return jsonio::readOptionalString(*owner, inner);
    }
    // A null flat key means there is no flat form, as with the avatars.
    return flat ? jsonio::readOptionalString(json, flat) : std::nullopt;
}

// The project's client when the project is an object holding an object `client`.
const Json *projectClient(const Json &json)
{
    // Unlike nested, this reports nothing and just gives null for an odd shape, so a client that
    // is not an object leads to the flat keys. The pointer refers into the given JSON and is valid
    // only while that lives.
    const auto project = json.find("project");
    if (project == json.end() || !project->is_object())
        return nullptr;
    const auto client = project->find("client");
    return client != project->end() && client->is_object() ? &*client : nullptr;
}

// The key handed in by the table is left unnamed because the places to look are fixed here; the
// readers below do the same.
std::optional<QString> readProjectName(const Json &json, std::string_view)
{
    return nestedText(json, { "project" }, "name", "project_name");
}

std::optional<QString> readProjectCode(const Json &json, std::string_view)
{
    return nestedText(json, { "project" }, "code", "project_code");
}

std::optional<QString> readClientId(const Json &json, std::string_view)
{
    const Json *client = projectClient(json);
    // Object and key have to switch together: "id" belongs to the nested client, "client_id" to
    // the task. When a nested client exists, its id is used and the flat one is not consulted,
    // even if the nested id is missing.
    return jsonio::readOptionalIdText(client ? *client : json, client ? "id" : "client_id");
}

std::optional<QString> readClientName(const Json &json, std::string_view)
{
    const Json *client = projectClient(json);
    return jsonio::readOptionalString(client ? *client : json, client ? "name" : "client_name");
}

std::optional<QString> readAssigneeName(const Json &json, std::string_view)
{
    // "assignee" goes before "assigned_user", and the flat name is used only when neither object
    // is present.
    return nestedText(json, { "assignee", "assigned_user" }, "name", "assigned_to_name");
}

std::optional<QString> readAssigneeAvatar(const Json &json, std::string_view)
{
    return nestedText(json, { "assignee", "assigned_user" }, "avatar", nullptr);
}

std::optional<QString> readCreatorName(const Json &json, std::string_view)
{
    return nestedText(json, { "creator" }, "name", "created_by_name");
}

std::optional<QString> readCreatorAvatar(const Json &json, std::string_view)
{
    return nestedText(json, { "creator" }, "avatar", nullptr);
}

// The elements that are objects; the others are skipped.
QList<TaskPhoto> readPhotos(const Json &object, std::string_view key)
{
    QList<TaskPhoto> photos;
    const Json *value = jsonio::find(object, key);
    if (!value)
        return photos;
    // A value that is not a list fails, unlike an odd element inside the list, which is skipped.
    if (!value->is_array())
        jsonio::failType(key, "a list");
    for (const Json &element : *value) {
        // An object that cannot be read as a photo is not skipped: its failure passes through to
        // the task.
        if (element.is_object())
            photos.append(TaskPhoto::fromJson(element));
    }
    return photos;
}

// Keys that must have the right kind although the record does not keep them.
void checkUnkeptKeys(const Json &json)
{
    // The results are dropped on purpose; the calls are made for the failure they raise on a wrong
    // kind of value.
    jsonio::readString(json, "company_id");
    for (const char *key : { "source_id", "source_action", "color" })
        jsonio::readOptionalString(json, key);
    for (const char *key : { "snoozed_until", "updated_at" })
        jsonio::readLenientDateTime(json, key);
}

const auto &taskPhotoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TaskPhoto;
    static const auto fields = describe("TaskPhoto", field("id", &R::id, readIdText),
        field("url", &R::url, readStringOr, QString()),
        field("thumb_url", &R::thumbUrl, readOptionalString),
        field("name", &R::name, readOptionalString));
    return fields;
}

// The one description of a task for reading, text and hash, built on first use. The keys from
// project_name to creator_avatar name the fields, while their readers look into the nested objects
// first where there is one.
const auto &taskFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Task;
    // The source type falls back to "manual", the same text that isManual compares with, so a task
    // sent without a source counts as manual.
    static const auto fields = describe("Task", field("id", &R::id, readString),
        field("project_id", &R::projectId, readOptionalString),
        field("assigned_to", &R::assignedTo, readOptionalIdText),
        field("source_type", &R::sourceType, readStringOr, u"manual"_s),
        field("title", &R::title, readStringOr, QString()),
        field("description", &R::description, readOptionalString),
        field("icon", &R::icon, readOptionalString),
        field("priority", &R::priority, readPriority)
            .as(enumNames("TaskPriority", kTaskPriorityNames)),
        field("status", &R::status, readStatus).as(enumNames("TaskStatus", kTaskStatusNames)),
        lenientField("due_date", &R::dueDate, readTaskDate),
        lenientField("completed_at", &R::completedAt, readTaskDate),
        lenientField("metadata", &R::metadata, readMetadata),
        field("url", &R::url, readOptionalString),
        lenientField("created_at", &R::createdAt, readTaskDate),
        field("project_name", &R::projectName, readProjectName),
        field("project_code", &R::projectCode, readProjectCode),
        field("client_id", &R::clientId, readClientId),
        field("client_name", &R::clientName, readClientName),
        field("assignee_name", &R::assigneeName, readAssigneeName),
        field("assignee_avatar", &R::assigneeAvatar, readAssigneeAvatar),
        field("creator_name", &R::creatorName, readCreatorName),
        field("creator_avatar", &R::creatorAvatar, readCreatorAvatar),
        field("photos", &R::photos, readPhotos));
    return fields;
}

} // namespace

// Matches the wire names exactly, including case. No text and an unknown text both give Pending,
// the same fallback that readStatus uses.
TaskStatus taskStatusFromString(const std::optional<QString> &text)
{
    if (text) {
        for (const auto &entry : kTaskStatusNames) {
            if (*text == QLatin1StringView(entry.wire))
                return entry.value;
        }
    }
    return TaskStatus::Pending;
}

TaskPhoto TaskPhoto::fromJson(const Json &json)
{
    return calendarrecords::readNamingRecord("TaskPhoto", [&] {
        jsonio::requireObject(json, "TaskPhoto");
        // The size is checked but not kept, so a photo with a size of the wrong kind fails
        // although the record has no such field. The object check stands before it because the
        // lookup needs an object.
        jsonio::readOptionalDouble(json, "size");
        return recordfields::readFields(json, taskPhotoFields());
    });
}

QString TaskPhoto::toText() const
{
    return recordfields::textFields(*this, taskPhotoFields());
}

std::size_t qHash(const TaskPhoto &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, taskPhotoFields());
}

bool Task::isOverdue(const AppClock &clock) const
{
    // A task without a due date cannot be late, and a completed one no longer counts as late.
    if (!dueDate || status == TaskStatus::Completed)
        return false;
    // Taken from the local date, with startOfDay giving the first valid moment even on a day when
    // a clock change skips midnight.
    const QDateTime startOfToday = clock.now().toLocalTime().date().startOfDay();
    // Compares moments in microseconds, so anything due today is not overdue: a due time of 00:00
    // today gives false, 23:59 yesterday gives true.
    return dueDate->microsecondsSinceEpoch() < startOfToday.toMSecsSinceEpoch() * 1000;
}

QString Task::resolvedIcon() const
{
    // Built once and kept. An icon outside this list, like an absent one, shows as "task_alt", so
    // a new icon name has to be added here before it appears.
    static const QStringList known { u"assignment"_s, u"email"_s, u"schedule"_s, u"build"_s,
        u"home_repair_service"_s, u"receipt_long"_s, u"attach_money"_s, u"checklist"_s,
        u"inventory"_s, u"warning"_s, u"task_alt"_s, u"description"_s, u"send"_s, u"straighten"_s,
        u"precision_manufacturing"_s, u"local_shipping"_s };
    return icon && known.contains(*icon) ? *icon : u"task_alt"_s;
}

bool Task::isManual() const
{
    return sourceType == u"manual"_s;
}

std::optional<QString> Task::activityId() const
{
    if (!metadata)
        return std::nullopt;
    const Json &value = metadata->at("activity_id");
    // The id may come as a text or a number, and both are given as text. Any other kind of value
    // gives none.
    if (value.is_string() || value.is_number())
        return jsonio::textForm(value);
    return std::nullopt;
}

Task Task::fromJson(const Json &json)
{
    return calendarrecords::readNamingRecord("Task", [&] {
        jsonio::requireObject(json, "Task");
        // Runs after the object check, since it looks up keys, and before the fields are read, so
        // a wrong unkept key is reported first. All of it stays inside the wrapper, so that each
        // failure passes through readNamingRecord.
        checkUnkeptKeys(json);
        return recordfields::readFields(json, taskFields());
    });
}

QString Task::toText() const
{
    return recordfields::textFields(*this, taskFields());
}

// Uses the same table as reading, so a field added there enters the hash without a change here.
std::size_t qHash(const Task &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, taskFields());
}
