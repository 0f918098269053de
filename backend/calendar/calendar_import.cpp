/*
 * Brings visits from a PDF into the calendar in two separate requests. `parse` reads the file into
 * events and proposes a client and an assignee for each by name, storing nothing. `commit` takes a
 * list of events from the request body, turns each into a checked activity, and inserts those not
 * yet booked. No state is kept between the two, so `commit` relies only on what it is sent.
 */
#include "backend/calendar/calendar_import.h"

#include "backend/calendar/calendar_lines.h"
#include "backend/server/database.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/server/uploaded_pdf.h"
#include "backend/team/people.h"
#include "backend/team/rights.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The limit given when listing clients and activities for comparison. A client beyond it would not
// be matched, and a visit beyond it would not be recognised as already booked.
constexpr std::int64_t kEveryImportRecord = 100000;

RecordScope importedActivities(std::int64_t companyId)
{
    return { companyId, "activities", std::nullopt };
}

// Names and addresses are compared in this form, so case and outer spaces do not matter. Anything
// but text gives an empty string, which callers treat as nothing to compare.
std::string lowerTrimmed(const Json &value)
{
    return value.is_string() ? toStd(fromStd(value.get<std::string>()).trimmed().toLower())
                             : std::string();
}

std::string activityDayOf(const Json &value)
{
    return value.is_string() ? value.get<std::string>().substr(0, 10) : std::string();
}

// Whether `existing` books the same visit: same day and start, and the same client or address.
bool sameVisit(const Json &existing, const Json &planned)
{
    // Start times are compared as stored, so "9:00" and "09:00" count as different, while two
    // visits without a time count as equal. `planned` must hold a `scheduled_date`, as
    // `newActivity` ensures.
    if (activityDayOf(existing.value("scheduled_date", Json()))
            != activityDayOf(planned["scheduled_date"])
        || existing.value("scheduled_time", Json()) != planned.value("scheduled_time", Json()))
        return false;
    // The same client settles it, but a different or missing one does not: the address is still
    // compared. Empty values never match, or all visits lacking both at one time would count as
    // the same.
    const std::string client = idText(planned.value("client_id", Json()));
    if (!client.empty() && idText(existing.value("client_id", Json())) == client)
        return true;
    const std::string address = lowerTrimmed(planned.value("address", Json()));
    return !address.empty() && lowerTrimmed(existing.value("address", Json())) == address;
}

std::string trimmedTextOf(const Json &event, const char *key)
{
    // The key is tested first because indexing a constant JSON object with a missing key is
    // undefined.
    const Json &value = event.contains(key) ? event[key] : Json();
    return value.is_string() ? toStd(fromStd(value.get<std::string>()).trimmed()) : std::string();
}

// The street line with the city, state and zip the review kept apart.
std::string fullAddress(const Json &event)
{
    // `sameVisit` compares this text with stored addresses, so another order or separator here
    // would stop earlier imports from being recognised by address.
    QStringList parts;
    for (const char *key : { "address", "city" }) {
        if (const std::string text = trimmedTextOf(event, key); !text.empty())
            parts.append(fromStd(text));
    }
    const QString stateZip
        = (fromStd(trimmedTextOf(event, "state")) + u' ' + fromStd(trimmedTextOf(event, "zip")))
              .trimmed();
    if (!stateZip.isEmpty())
        parts.append(stateZip);
    return toStd(parts.join(u", "_s));
}

} // namespace

void CalendarImport::matchNames(std::int64_t companyId, Json &event)
{
    // Both ids are set to null first, so each event carries the two keys whether or not a name
    // matches.
    event["client_id"] = nullptr;
    event["assigned_to"] = nullptr;
    const std::string client = lowerTrimmed(event["client_name"]);
    if (!client.empty()) {
        ListQuery all;
        all.limit = kEveryImportRecord;
        for (const Json &record :
            _records.list({ companyId, "clients", std::nullopt }, all).items) {
            // The first client of that name wins; later ones with the same name are not
            // considered.
            if (lowerTrimmed(record.value("name", Json())) == client) {
                event["client_id"] = record["id"];
                break;
            }
        }
    }
    const std::string assignee = lowerTrimmed(event["assignee_name"]);
    if (assignee.empty())
        return;
    // Blocked members are not proposed. When two members share a name, the one with the earlier
    // membership is taken, and the user id decides a tie.
    auto members = _db.prepare("SELECT user_id FROM memberships WHERE company_id = ? AND "
                               "blocked_at IS NULL ORDER BY created_at, user_id");
    members.bind(1, companyId);
    while (members.step()) {
        const auto person = findPerson(_db, members.integer(0));
        if (person && toStd(fromStd(person->name).trimmed().toLower()) == assignee) {
            event["assigned_to"] = members.integer(0);
            return;
        }
    }
}

Response CalendarImport::parse(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const FormPart &file = uploadedFile(request);
    // The content is checked before any text is read from it, so a file of another kind gets a 422
    // tied to the `file` field.
    if (!looksLikePdf(file.data))
        throw ApiError(422, "unreadable_file", "the local backend reads PDF text only",
            { { "file", "the local backend reads PDF text only" } });
    std::vector<Json> events = readCalendarLines(uploadedPdfText(file.data));
    Json listed = Json::array();
    for (Json &event : events) {
        matchNames(companyId, event);
        listed.push_back(std::move(event));
    }
    return Response::ok(Json { { "events", std::move(listed) } });
}

// `index` serves only to name the field at fault: a bad day in the third event is reported under
// "events.2.date".
Json CalendarImport::newActivity(std::int64_t companyId, const Json &event, std::size_t index)
{
    const std::string prefix = "events." + std::to_string(index) + ".";
    const std::string date = trimmedTextOf(event, "date");
    // The day must exist as well as fit the pattern: "2024-02-30" is refused.
    if (!QDate::fromString(fromStd(date), u"yyyy-MM-dd"_s).isValid())
        throw ApiError::validation({ { prefix + "date", "Give the day as yyyy-MM-dd." } });
    Json activity = Json::object();
    const std::string type = trimmedTextOf(event, "type");
    activity["type"] = type.empty() ? "appointment" : type;
    activity["scheduled_date"] = date;
    if (const std::string start = trimmedTextOf(event, "start_time"); !start.empty())
        activity["scheduled_time"] = start;
    // A fraction is cut to whole minutes, 90.5 to 90; a duration that is not a number is left out.
    if (const Json duration = event.value("duration_minutes", Json()); duration.is_number())
        activity["duration_minutes"] = duration.get<std::int64_t>();
    // The ids come from the request body, so they are checked with the company's id before being
    // copied into the activity. Absent ones are null here and leave their keys unset.
    Json named { { "client_id", event.value("client_id", Json()) },
        { "assigned_to", event.value("assigned_to", Json()) } };
    requireReferences(_db, _records, companyId, named, prefix);
    if (const Json client = referenceOf(named, "client_id"); !client.is_null())
        activity["client_id"] = client;
    if (const auto assignee = referencedId(named["assigned_to"]))
        activity["assigned_to"] = *assignee;
    if (const std::string address = fullAddress(event); !address.empty())
        activity["address"] = address;
    if (const std::string notes = trimmedTextOf(event, "notes"); !notes.empty())
        activity["notes"] = notes;
    // Fixed here, so a status sent with the event has no effect.
    activity["status"] = "scheduled";
    return activity;
}

Response CalendarImport::commit(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    requirePermission(session, "calendar.manage");
    const Json body = parseObjectBody(request.body);
    const Json events = body.value("events", Json());
    if (!events.is_array())
        throw ApiError::validation({ { "events", "Give the events as a list." } });
    // The whole list is checked and planned before the first insert, so a fault in the last event
    // is reported before anything is written.
    std::vector<Json> planned;
    for (std::size_t index = 0; index < events.size(); ++index) {
        if (!events[index].is_object())
            throw ApiError::validation(
                { { "events." + std::to_string(index), "Each event is an object." } });
        planned.push_back(newActivity(companyId, events[index], index));
    }
    // The request runs in one transaction: the events are created together or not at all.
    ListQuery all;
    all.limit = kEveryImportRecord;
    // Read once, then extended in the loop, which spares a new listing for each event.
    std::vector<Json> existing = _records.list(importedActivities(companyId), all).items;
    std::int64_t created = 0;
    std::int64_t skipped = 0;
    for (const Json &activity : planned) {
        const bool known = std::any_of(existing.begin(), existing.end(),
            [&](const Json &booked) { return sameVisit(booked, activity); });
        if (known) {
            ++skipped;
            continue;
        }
        // The new activity joins the list it was compared with, so a repeat within one import is
        // caught too: the same visit sent twice gives one created and one skipped.
        existing.push_back(_records.insert(importedActivities(companyId), activity));
        ++created;
    }
    return Response::ok(Json { { "created_count", created }, { "skipped_count", skipped } });
}

} // namespace backend
