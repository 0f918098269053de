/*
 * Checks the linked activities sent with a new activity and returns copies reduced to the known
 * fields. A wrong list as a whole is refused at once, while faults in the entries are gathered and
 * thrown together after the last one.
 */
#include "backend/calendar/linked_activities.h"

#include "backend/server/http_types.h"

#include <QDate>
#include <QString>

namespace backend {

namespace {

// The refusal message spells this number out, so the two must change together.
constexpr std::size_t kMaxLinked = 10;

// Other keys of an entry are left out of the result without an error.
const char *const kLinkedFields[] = { "type", "scheduled_date", "scheduled_time",
    "duration_minutes", "participant_ids", "notes", "sync_to_google" };

std::string keyOf(std::size_t index, const char *field)
{
    // The index counts from zero: the type of the third entry is "linked_activities.2.type".
    return "linked_activities." + std::to_string(index) + "." + field;
}

bool isDate(const Json &value)
{
    return value.is_string()
        && QDate::fromString(QString::fromStdString(value.get<std::string>()), Qt::ISODate)
               .isValid();
}

} // namespace

std::vector<Json> readLinkedActivities(const Json &value)
{
    if (value.is_null())
        return {};
    if (!value.is_array())
        throw ApiError::validation(
            { { "linked_activities", "The linked activities must be a list." } });
    if (value.size() > kMaxLinked)
        throw ApiError::validation(
            { { "linked_activities", "At most 10 linked activities can be created." } });
    FieldErrors errors;
    std::vector<Json> linked;
    for (std::size_t index = 0; index < value.size(); ++index) {
        const Json &entry = value[index];
        if (!entry.is_object()) {
            // An entry that is no object has no fields to check, so it gets this one error.
            errors.emplace_back(keyOf(index, "type"), "The linked activity must be an object.");
            continue;
        }
        const Json type = entry.value("type", Json());
        if (!type.is_string() || type.get<std::string>().empty())
            errors.emplace_back(keyOf(index, "type"), "The type is required.");
        if (!isDate(entry.value("scheduled_date", Json())))
            errors.emplace_back(keyOf(index, "scheduled_date"), "The date is not a valid date.");
        Json kept = Json::object();
        for (const char *field : kLinkedFields) {
            if (entry.contains(field))
                kept[field] = entry[field];
        }
        // A faulty entry is added too, but the throw below then discards the whole list.
        linked.push_back(std::move(kept));
    }
    if (!errors.empty())
        throw ApiError::validation(errors);
    return linked;
}

} // namespace backend
