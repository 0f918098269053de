/*
 * Answers the calendar's reads over stored activities and keeps their photos. The day view and the
 * week schedule both check the range with `rangeOf`, fetch through `between`, which also applies
 * the member's own-only limit, and then group the results by the first ten characters of
 * `scheduled_date`. Activities and photos are separate record collections, joined by the photo's
 * `activity_id`, which is written as text. Failures leave as thrown `ApiError`s, so the code after
 * a check can rely on it.
 */
#include "backend/calendar/calendar.h"

#include "backend/calendar/step_moments.h"

#include "backend/calendar/activity_people.h"
#include "backend/calendar/overdue_roll.h"
#include "backend/calendar/unconfirmed_bump.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/team/activity_rights.h"
#include "backend/team/people.h"

#include <QDate>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Compared with `daysTo`, which leaves out the first day, so a range holds at most 366 days with
// both ends counted. From 2025-01-01, an end of 2026-01-01 is 365 days on and passes, while
// 2026-01-02 is 366 on and is refused.
constexpr qint64 kLongestRange = 366;

RecordScope activityScope(std::int64_t companyId)
{
    return { companyId, "activities", std::nullopt };
}

RecordScope photoScope(std::int64_t companyId)
{
    return { companyId, "activity-photos", std::nullopt };
}

// Gives a string or integer field as text, so an id reads the same whether it is stored as 7 or
// "7". A missing field, null or any other type gives an empty string, which callers treat as no
// value.
std::string field(const Json &record, const char *key)
{
    const auto found = record.find(key);
    if (found == record.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    return found->is_number_integer() ? std::to_string(found->get<std::int64_t>()) : std::string();
}

// The range asked for by `start_date` and `end_date`; 422 when either is missing, unreadable,
// reversed or longer than a year.
std::pair<QDate, QDate> rangeOf(const Request &request)
{
    const QDate start = QDate::fromString(request.queryValue(u"start_date"_s), Qt::ISODate);
    const QDate end = QDate::fromString(request.queryValue(u"end_date"_s), Qt::ISODate);
    // Validity is tested first, since the comparisons after it mean something only for two real
    // dates.
    if (!start.isValid() || !end.isValid() || end < start || start.daysTo(end) >= kLongestRange)
        throw ApiError::validation(
            { { "start_date", "Give start_date and end_date, at most a year apart." } });
    return { start, end };
}

std::string dayText(const QDate &day)
{
    return toStd(day.toString(Qt::ISODate));
}

} // namespace

void Calendar::rollOverdue(const Session &session)
{
    // The bump comes before the roll, so the roll works on the activities as the bump left them.
    const std::int64_t companyId = requireCompany(session);
    bumpUnconfirmedActivities(_db, _records, companyId);
    rollOverdueActivities(_db, _records, companyId);
}

std::vector<Json> Calendar::between(
    const Session &session, const QString &start, const QString &end)
{
    const std::int64_t companyId = requireCompany(session);
    const bool ownOnly = seesOnlyAssignedActivities(session);
    ListQuery query = wholeCollection();
    query.scheduledBetween = ListQuery::Days { toStd(start), toStd(end) };
    query.counted = false;
    std::vector<Json> found;
    for (Json &activity : _records.list(activityScope(companyId), query).items) {
        // Days are compared as text, which works because yyyy-MM-dd sorts in date order. Cutting
        // to ten characters turns "2025-03-04T09:00" into "2025-03-04"; without the cut, a moment
        // on the last day would sort after `end` and be lost. An activity without a date gives an
        // empty day, which sorts before `start` and drops out.
        const QString day = fromStd(field(activity, "scheduled_date")).left(10);
        if (day >= start && day <= end && (!ownOnly || isOwnActivity(session, activity)))
            found.push_back(std::move(activity));
    }
    // Sorts by day, then by time as text, so "09:00" comes before "10:30" and an activity without
    // a time leads its day. The stable sort leaves activities with equal day and time in the order
    // the records gave them.
    std::stable_sort(found.begin(), found.end(), [](const Json &a, const Json &b) {
        return std::pair(field(a, "scheduled_date").substr(0, 10), field(a, "scheduled_time"))
            < std::pair(field(b, "scheduled_date").substr(0, 10), field(b, "scheduled_time"));
    });
    return found;
}

// Both arguments are evaluated before `withProject` runs, so the 404 for an activity out of the
// member's sight comes before any view is built.
std::optional<Response> Calendar::detail(const Session &session, std::int64_t activityId)
{
    // Read alone, an activity carries its project and the project's client.
    return Response::ok(withProject(requireCompany(session), requireVisible(session, activityId)));
}

Json Calendar::requireVisible(const Session &session, std::int64_t activityId)
{
    auto found = _records.find(activityScope(requireCompany(session)), activityId);
    // An activity that does not exist and one that belongs to someone else give the same 404, so
    // the answer does not tell them apart.
    if (!found || (seesOnlyAssignedActivities(session) && !isOwnActivity(session, *found)))
        throw ApiError::notFound();
    return std::move(*found);
}

Response Calendar::days(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto [start, end] = rangeOf(request);
    // Both filters are comma-joined lists of ids matched as text: "3,8" keeps the activities of
    // either. An empty list means no filter. With a filter set, an activity without that field
    // drops out, because empty parts are skipped and its empty text matches nothing.
    const QStringList assignees
        = request.queryValue(u"assigned_to"_s).split(u',', Qt::SkipEmptyParts);
    const QStringList salespeople
        = request.queryValue(u"salesperson_id"_s).split(u',', Qt::SkipEmptyParts);
    Json calendar = Json::object();
    // Every day of the range gets its entry up front, so a day without activities still appears,
    // with an empty list.
    for (QDate day = start; day <= end; day = day.addDays(1))
        calendar[dayText(day)] = Json { { "activities", Json::array() } };
    for (Json &activity :
        between(session, start.toString(Qt::ISODate), end.toString(Qt::ISODate))) {
        if (!assignees.isEmpty() && !assignees.contains(fromStd(field(activity, "assigned_to"))))
            continue;
        if (!salespeople.isEmpty()
            && !salespeople.contains(fromStd(field(activity, "salesperson_id"))))
            continue;
        // The day is copied out first because the next statement moves the activity away.
        const std::string day = field(activity, "scheduled_date").substr(0, 10);
        // A day's card names the people and the job as the activity's own page does.
        calendar[day]["activities"].push_back(withProject(companyId, std::move(activity)));
    }
    return Response::ok(Json { { "calendar", calendar } });
}

Response Calendar::schedule(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto [start, end] = rangeOf(request);
    Json days = Json::array();
    Json emptyDays = Json::object();
    for (QDate day = start; day <= end; day = day.addDays(1)) {
        days.push_back(dayText(day));
        emptyDays[dayText(day)] = Json::array();
    }
    // Blocked members get no row, so an activity worked on only by them ends up under
    // `unassigned`. The user id settles the order of members created at the same moment.
    auto read = _db.prepare(
        "SELECT user_id, details FROM memberships WHERE company_id = ? AND blocked_at IS NULL "
        "ORDER BY created_at, user_id");
    read.bind(1, companyId);
    std::vector<std::pair<std::int64_t, Json>> memberships;
    while (read.step())
        memberships.emplace_back(read.integer(0), parseStored(read.bytes(1)));
    // Maps a user id, as text like the worker ids, to its index in `members`. An index stays right
    // while the array grows, where a pointer to a row would not.
    std::map<std::string, std::size_t> rowOf;
    Json members = Json::array();
    for (const auto &[userId, details] : memberships) {
        const auto person = findPerson(_db, userId);
        // The size is read before the push, so it is the index the new row is about to take.
        rowOf[std::to_string(userId)] = members.size();
        members.push_back(Json { { "user_id", userId }, { "member_id", std::to_string(userId) },
            { "name", person ? person->name : std::string() },
            { "avatar", person ? person->avatar : Json() },
            { "work_hours", details.value("work_hours", Json()) }, { "by_date", emptyDays } });
    }
    Json unassigned = emptyDays;
    for (Json &listed : between(session, start.toString(Qt::ISODate), end.toString(Qt::ISODate))) {
        // Each chip names the job: the project and its client come along.
        Json activity = withProject(companyId, std::move(listed));
        const std::string day = field(activity, "scheduled_date").substr(0, 10);
        // In the row of each member who works on it, assignee or participant.
        bool placed = false;
        // With assignee 3 and participant 8, both holding rows, the activity shows in both. A
        // worker without a row is passed over, and the activity counts as unassigned only when no
        // worker had one.
        for (const std::string &worker : workerIdsOf(activity)) {
            const auto row = rowOf.find(worker);
            if (row == rowOf.end())
                continue;
            // Copied rather than moved, since a later worker's row may need the same activity.
            members[row->second]["by_date"][day].push_back(activity);
            placed = true;
        }
        if (!placed)
            unassigned[day].push_back(std::move(activity));
    }
    return Response::ok(
        Json { { "meta", { { "start_date", dayText(start) }, { "end_date", dayText(end) } } },
            { "days", days }, { "members", members }, { "unassigned", unassigned } });
}

Response Calendar::photos(const Session &session, std::int64_t activityId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    // The record itself is kept, not just its existence checked, because its `created_at` goes
    // into working out when a photo was taken.
    const std::optional<Json> job = _records.find(activityScope(companyId), activityId);
    if (!job)
        throw ApiError::notFound();
    ListQuery query;
    query.equals = { { "activity_id", std::to_string(activityId) } };
    query.limit = 1000;
    if (request.method == "GET") {
        // Photos are grouped under their `type`, and those without one fall under an empty key. An
        // activity without photos gives an empty object.
        Json groups = Json::object();
        for (Json &photo : _records.list(photoScope(companyId), query).items)
            groups[field(photo, "type")].push_back(std::move(photo));
        return Response::ok(groups);
    }
    if (request.method != "POST")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    const FormPart *file = nullptr;
    std::string type = "general";
    std::optional<QString> takenAt;
    std::optional<QString> sentAt;
    // A part with a file name counts only as the photo, and one without only as a text field. A
    // repeated part replaces the earlier one, a blank `type` leaves "general" in place, and
    // overlong values are cut rather than refused.
    for (const FormPart &part : request.form ? *request.form : QList<FormPart>()) {
        if (part.fileName && part.name == u"photo")
            file = &part;
        else if (!part.fileName && part.name == u"type" && !part.data.trimmed().isEmpty())
            type = part.data.trimmed().left(64).toStdString();
        else if (!part.fileName && part.name == u"taken_at")
            takenAt = QString::fromUtf8(part.data.left(40));
        else if (!part.fileName && part.name == u"sent_at")
            sentAt = QString::fromUtf8(part.data.left(40));
    }
    // A photo sent later than it was taken (kept while the server was away) keeps its moment.
    const std::string taken
        = momentMade(takenAt, "taken_at", sentAt, storedMoment(*job, "created_at"), clockNow())
              .toString(Qt::ISODateWithMs)
              .toStdString();
    if (!file)
        throw ApiError::validation({ { "photo", "Attach the photo as the form's photo file." } });
    // The file is stored before the record is made, because the record takes its url and path from
    // the result.
    const Json stored = _uploads.store(companyId, *file, u"activity_photos"_s);
    // `activity_id` is written as text because the photo lists look it up by that same text. The
    // thumbnail is the full picture's own url.
    Json photo = _records.insert(photoScope(companyId),
        Json { { "activity_id", std::to_string(activityId) }, { "type", type },
            { "url", stored["url"] }, { "path", stored["path"] },
            { "thumbnail_url", stored["url"] }, { "uploaded_by", std::to_string(session.userId) },
            { "taken_at", taken } });
    return Response::ok(std::move(photo), 201);
}

Response Calendar::deletePhoto(const Session &session, std::int64_t photoId)
{
    const std::int64_t companyId = requireCompany(session);
    const auto photo = _records.find(photoScope(companyId), photoId);
    if (!photo)
        throw ApiError::notFound();
    // A photo of an activity the member may not see is not there for her either.
    if (const auto activityId = parseId(fromStd(field(*photo, "activity_id"))))
        requireVisible(session, *activityId);
    // The photo was found above, so a failed removal here means it went in the meantime, and the
    // answer is the same 404.
    if (!_records.remove(photoScope(companyId), photoId))
        throw ApiError::notFound();
    return Response::message(u"Deleted"_s);
}

Response Calendar::projectPhotos(const Session &session, std::int64_t projectId)
{
    const std::int64_t companyId = requireCompany(session);
    // Without this check, a project the company does not have would look like one without photos.
    if (!_records.find({ companyId, "projects", std::nullopt }, projectId))
        throw ApiError::notFound();
    ListQuery query;
    query.equals = { { "project_id", std::to_string(projectId) } };
    query.limit = 1000;
    Json groups = Json::array();
    const bool ownOnly = seesOnlyAssignedActivities(session);
    for (const Json &activity : _records.list(activityScope(companyId), query).items) {
        // A member who sees only her own activities sees only their photos.
        if (ownOnly && !isOwnActivity(session, activity))
            continue;
        ListQuery photos;
        photos.equals = { { "activity_id", field(activity, "id") } };
        photos.limit = 1000;
        auto found = _records.list(photoScope(companyId), photos).items;
        // Activities without photos are left out, so each group in the answer holds at least one.
        if (found.empty())
            continue;
        // Missing fields are filled in, `type` with an empty string and the day and status with
        // null, so each group has the same keys.
        groups.push_back(
            Json { { "activity_id", activity["id"] }, { "type", activity.value("type", Json("")) },
                { "scheduled_date", activity.value("scheduled_date", Json()) },
                { "status", activity.value("status", Json()) }, { "photos", found } });
    }
    return Response::ok(groups);
}

} // namespace backend
