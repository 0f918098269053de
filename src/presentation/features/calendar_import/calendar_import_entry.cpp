/*
 * Carries one appointment from the JSON read out of a file to the JSON sent for the import.
 * fromJson fills the names as read and their editable copies alike; toPayload compares the two to
 * decide whether the ids that came with them still hold. Optional values that are unset go out as
 * null, so every payload has the same keys.
 */
#include "presentation/features/calendar_import/calendar_import_entry.h"

#include "core/utils/json/json_io.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Only an unset value becomes null; a text that was read as empty stays an empty string.
Json orNull(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json();
}

Json orNull(const std::optional<qint64> &value)
{
    return value ? Json(*value) : Json();
}

} // namespace

CalendarImportEntry CalendarImportEntry::fromJson(const Json &event)
{
    using namespace jsonio;
    CalendarImportEntry entry;
    // A missing type falls back to the same default the struct starts with.
    entry.type = readOptionalString(event, "type").value_or(u"appointment"_s);
    entry.typeRaw = readOptionalString(event, "type_raw");
    entry.date = readOptionalString(event, "date");
    entry.startTime = readOptionalString(event, "start_time");
    entry.endTime = readOptionalString(event, "end_time");
    entry.durationMinutes = readOptionalInt(event, "duration_minutes");
    entry.assignedTo = readOptionalInt(event, "assigned_to");
    entry.parsedAssigneeName = readOptionalString(event, "assignee_name").value_or(QString());
    entry.clientId = readOptionalString(event, "client_id");
    entry.parsedClientName = readOptionalString(event, "client_name").value_or(QString());
    entry.jobNumber = readOptionalString(event, "job_number");
    entry.accountName = readOptionalString(event, "account_name");
    entry.salespersonName = readOptionalString(event, "salesperson_name");
    entry.zip = readOptionalString(event, "zip");
    // The editable name starts equal to the one read, which is what lets an untouched entry keep
    // its client id.
    entry.clientName = entry.parsedClientName;
    entry.address = readOptionalString(event, "address").value_or(QString());
    entry.city = readOptionalString(event, "city").value_or(QString());
    entry.state = readOptionalString(event, "state").value_or(QString());
    entry.assigneeName = entry.parsedAssigneeName;
    entry.notes = readOptionalString(event, "notes").value_or(QString());
    return entry;
}

Json CalendarImportEntry::toPayload() const
{
    Json event = Json::object();
    event["date"] = orNull(date);
    event["type"] = type.toStdString();
    event["type_raw"] = orNull(typeRaw);
    event["start_time"] = orNull(startTime);
    event["end_time"] = orNull(endTime);
    event["duration_minutes"] = orNull(durationMinutes);
    // The id belongs to the name that was read. With "Ann" read as id 7, a field changed to "Bob"
    // sends a null id and the name alone, while "Ann " still sends 7 because both sides are
    // trimmed. The comparison minds case, so "ann" drops the id.
    const bool sameAssignee = assigneeName.trimmed() == parsedAssigneeName.trimmed();
    event["assigned_to"] = sameAssignee ? orNull(assignedTo) : Json();
    event["assignee_name"] = assigneeName.trimmed().toStdString();
    const bool sameClient = clientName.trimmed() == parsedClientName.trimmed();
    // The same rule for the client. The stored id is not cleared by an edit, so typing the read
    // name again brings it back.
    event["client_id"] = sameClient ? orNull(clientId) : Json();
    event["client_name"] = clientName.trimmed().toStdString();
    event["job_number"] = orNull(jobNumber);
    event["account_name"] = orNull(accountName);
    event["address"] = address.trimmed().toStdString();
    event["city"] = city.trimmed().toStdString();
    event["state"] = state.trimmed().toStdString();
    event["zip"] = orNull(zip);
    event["salesperson_name"] = orNull(salespersonName);
    event["notes"] = notes.trimmed().toStdString();
    return event;
}

QString calendarImportMediaType(const QString &fileName)
{
    // Takes what follows the last dot, so "week.old.PNG" gives "png"; a name without a dot is
    // compared whole. Whatever matches none of the cases below is sent as JPEG, which covers both
    // jpg and jpeg.
    const QString extension = fileName.section(u'.', -1).toLower();
    if (extension == u"png")
        return u"image/png"_s;
    if (extension == u"webp")
        return u"image/webp"_s;
    if (extension == u"pdf")
        return u"application/pdf"_s;
    return u"image/jpeg"_s;
}
