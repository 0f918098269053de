/*
 * Answers the task requests of a signed-in user: listing, creating and changing tasks, the short
 * lists and counts for one person, and the comments with their mentions. Reads build a ListQuery,
 * run it within the company's scope and, where tasks are listed, pass the result through one step
 * that adds people and project details. Writes read the body, check its references and derive the
 * holder before the record is stored. User ids may arrive as numbers or text, so they are turned
 * into text before they are compared. The comment requests first confirm that the task exists in
 * the session's company.
 */
#include "backend/calendar/tasks.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

#include <QDate>

#include <algorithm>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

RecordScope taskScope(std::int64_t companyId)
{
    return { companyId, "tasks", std::nullopt };
}

// A user id as a task holds it: a number or its text.
std::string userIdText(const Json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    // Null, a missing value or any other type gives empty text, which matches no user's id.
    return {};
}

// A task without a status counts as pending. Snoozed, completed and dismissed tasks are not open,
// so they are not counted as overdue.
bool isOpen(const Json &task)
{
    const std::string status = task.value("status", std::string("pending"));
    return status == "pending" || status == "in_progress";
}

// The task's due day as yyyy-MM-dd, or empty.
std::string dueDay(const Json &task)
{
    const Json due = task.value("due_date", Json());
    // Cuts the time off, so 2024-05-09T16:00:00Z gives 2024-05-09. Days in this form sort as text
    // in date order, which lets callers compare them with < and <=.
    return due.is_string() ? due.get<std::string>().substr(0, 10) : std::string();
}

std::string today()
{
    // The day is taken in the server's local time zone and written in the same form as dueDay.
    return toStd(QDate::currentDate().toString(Qt::ISODate));
}

// A task for several people named one by one is held by the first of them, as the lists find
// a task by who holds it.
void holderFromList(Json &fields)
{
    const Json ids = fields.value("assigned_to_ids", Json::array());
    // A holder named outright wins over the list, and a null holder counts as none. With ids [7,
    // 9] and no holder, the task goes to "7". On an update, sending the list alone therefore moves
    // the task to its first person.
    const bool held = fields.contains("assigned_to") && !fields["assigned_to"].is_null();
    if (!held && ids.is_array() && !ids.empty() && !userIdText(ids.front()).empty())
        fields["assigned_to"] = userIdText(ids.front());
}

} // namespace

// Adds assigned_user, creator and project to each task beside the stored ids. A key is added only
// when its record was found, so a task with an unknown or missing id goes out without it.
Json Tasks::shown(std::int64_t companyId, std::vector<Json> tasks)
{
    // A list names the same few people and jobs over and over: each is read once.
    std::map<std::int64_t, Json> people, projects;
    const auto once = [](std::map<std::int64_t, Json> &read, std::int64_t id, auto find) {
        const auto found = read.find(id);
        // A failed lookup is kept as null too, so a missing person or project is not searched for
        // again in the same list.
        return found != read.end() ? found->second : read.emplace(id, find()).first->second;
    };
    Json listed = Json::array();
    for (Json &task : tasks) {
        for (const auto &[key, shownAs] : { std::pair { "assigned_to", "assigned_user" },
                 std::pair { "created_by", "creator" } }) {
            const auto id = parseId(fromStd(userIdText(task.value(key, Json()))));
            const Json person = id ? once(people, *id,
                                    [&] {
                                        const auto found = findPerson(_db, *id);
                                        return found ? found->toJson() : Json();
                                    })
                                   : Json();
            if (!person.is_null())
                task[shownAs] = person;
        }
        const auto projectId = parseId(fromStd(userIdText(task.value("project_id", Json()))));
        const Json project = projectId ? once(projects, *projectId,
                                 [&] {
                                     const auto found = _records.find(
                                         { companyId, "projects", std::nullopt }, *projectId);
                                     return found ? Json { { "id", (*found)["id"] },
                                         { "name", found->value("title", Json()) },
                                         { "code", found->value("code", Json()) } }
                                                  : Json();
                                 })
                                       : Json();
        if (!project.is_null())
            task["project"] = project;
        listed.push_back(std::move(task));
    }
    return listed;
}

// Runs the query and keeps the tasks for which keep(task, mine) is true, where mine says that the
// user holds the task. The filter works on the records the query returns, so a query with a limit
// would be cut before it is filtered; both callers ask for the whole collection.
template <typename Keep>
Response Tasks::tasksWhere(const Session &session, const ListQuery &query, Keep keep)
{
    const std::string me = std::to_string(session.userId);
    const std::int64_t companyId = requireCompany(session);
    std::vector<Json> picked;
    for (Json &task : _records.list(taskScope(companyId), query).items) {
        const bool mine = userIdText(task.value("assigned_to", Json())) == me;
        if (keep(task, mine))
            picked.push_back(std::move(task));
    }
    return Response::ok(shown(companyId, std::move(picked)));
}

Response Tasks::dueToday(const Session &session)
{
    ListQuery open = heldOrMadeBy(session, { "assigned_to" });
    open.taskStatuses = { "pending", "in_progress" };
    return tasksWhere(session, open, [](const Json &task, bool mine) {
        // Overdue tasks are included, not just those due today. The check for an empty day is
        // needed because empty text sorts before any date and would let undated tasks in.
        return mine && !dueDay(task).empty() && dueDay(task) <= today();
    });
}

Response Tasks::requestedOfOthers(const Session &session)
{
    // Not mine also covers tasks that nobody holds, so the user's own unassigned tasks are listed
    // here as well.
    return tasksWhere(session, heldOrMadeBy(session, { "created_by" }),
        [](const Json &, bool mine) { return !mine; });
}

// Reduces the ids to members of the company, as text and without duplicates. If 12 is not a
// member, [7, "7", 12] becomes ["7"]. Unknown ids are dropped silently, while a value that is not
// a list is refused.
Json Tasks::mentionedMembers(std::int64_t companyId, const Json &ids)
{
    if (!ids.is_array())
        throw ApiError::validation({ { "mentioned_user_ids", "The mentions must be a list." } });
    Json members = Json::array();
    for (const Json &id : ids) {
        const auto userId = parseId(fromStd(userIdText(id)));
        const std::string text = userId ? std::to_string(*userId) : std::string();
        if (userId && membershipOf(_db, *userId, companyId)
            && std::find(members.begin(), members.end(), Json(text)) == members.end())
            members.push_back(text);
    }
    return members;
}

void Tasks::notifyMentioned(
    const Session &session, std::int64_t taskId, const Json &mentioned, const std::string &text)
{
    const auto person = findPerson(_db, session.userId);
    for (const Json &id : mentioned) {
        // Authors who mention themselves get no notification. The comparison relies on the ids
        // being text, as mentionedMembers leaves them.
        if (id == std::to_string(session.userId))
            continue;
        // The session's company is read without a check here; addComment has already passed
        // requireCompany through commentsOf.
        _records.insert({ *session.companyId, "notifications", std::nullopt },
            Json { { "user_id", id }, { "type", "task_comment_mention" },
                { "title", person ? person->name : std::string() }, { "body", text },
                { "data", Json { { "task_id", std::to_string(taskId) } } },
                { "read_at", nullptr } });
    }
}

ListQuery Tasks::heldOrMadeBy(const Session &session, std::vector<std::string> keys)
{
    ListQuery query = wholeCollection();
    // No total is asked for, as none of the callers reads one.
    query.counted = false;
    query.naming.push_back({ std::move(keys), std::to_string(session.userId) });
    return query;
}

Response Tasks::list(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::string me = std::to_string(session.userId);
    ListQuery query;
    for (const QString &status : request.queryValue(u"status"_s).split(u',', Qt::SkipEmptyParts))
        query.taskStatuses.push_back(toStd(status));
    if (const QString project = request.queryValue(u"project_id"_s); !project.isEmpty())
        query.naming.push_back({ { "project_id" }, toStd(project) });
    // created_by_me takes precedence over all. With neither set to true, the list is limited to
    // tasks the user holds or made.
    if (request.queryValue(u"created_by_me"_s) == u"true")
        query.naming.push_back({ { "created_by" }, me });
    else if (request.queryValue(u"all"_s) != u"true")
        query.naming.push_back({ { "assigned_to", "created_by" }, me });
    // Field issues: what was raised after a visit.
    if (request.queryValue(u"follow_ups"_s) == u"true")
        query.equals.push_back({ "source_action", "follow_up" });
    bool ok = false;
    const auto perPage
        = std::clamp<qint64>(request.queryValue(u"per_page"_s).toLongLong(&ok), 1, 100);
    // The call above sets ok, so a missing or unreadable per_page gives 20, although the clamp has
    // already turned its 0 into 1. A readable 500 becomes 100, and a readable 0 becomes 1.
    const qint64 size = ok ? perPage : 20;
    // Missing, unreadable and negative pages all become page 1. Page 3 of size 20 then starts at
    // offset 40.
    const auto page = std::max<qint64>(1, request.queryValue(u"page"_s).toLongLong());
    query.limit = size;
    // A page past any there could be is empty rather than an overflow.
    query.offset = page - 1 > std::numeric_limits<qint64>::max() / size
        ? std::numeric_limits<qint64>::max()
        : (page - 1) * size;
    Records::Page found = _records.list(taskScope(companyId), query);
    Json listed = shown(companyId, std::move(found.items));
    Response response;
    // The last page is rounded up: 41 tasks at 20 a page give (41 + 19) / 20 = 3. An empty list
    // still reports one page.
    const qint64 total = found.total;
    response.body = Json { { "success", true }, { "data", std::move(listed) },
        { "meta",
            { { "current_page", page },
                { "last_page", std::max<qint64>(1, (total + size - 1) / size) },
                { "per_page", size }, { "total", total } } } };
    return response;
}

Response Tasks::create(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = _resources.readBody(request, companyId, "tasks");
    FieldReader reader(fields);
    reader.requiredText("title");
    reader.throwIfFailed();
    requireReferences(_db, _records, companyId, fields);
    holderFromList(fields);
    // Who made a task is the server's fact, like its id and times.
    fields["created_by"] = std::to_string(session.userId);
    return Response::ok(_records.insert(taskScope(companyId), fields), 201);
}

Response Tasks::update(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json changes = _resources.readBody(request, companyId, "tasks");
    // The maker stays as create recorded it, whatever the body says.
    changes.erase("created_by");
    requireReferences(_db, _records, companyId, changes);
    holderFromList(changes);
    if (const auto status = changes.find("status"); status != changes.end()) {
        static const QStringList kStatuses
            = { u"pending"_s, u"in_progress"_s, u"completed"_s, u"snoozed"_s, u"dismissed"_s };
        if (!status->is_string() || !kStatuses.contains(fromStd(status->get<std::string>())))
            throw ApiError::validation({ { "status", "The selected status is invalid." } });
        // Copied: a member added to the changes may move them, and `status` with them.
        const std::string given = status->get<std::string>();
        // Any status other than completed clears the completion time, so reopening a task removes
        // it, and completing a task again renews it. A body without a status skips this whole
        // block.
        changes["completed_at"] = given == "completed" ? Json(nowText()) : Json();
        if (given != "snoozed")
            changes["snoozed_until"] = nullptr;
    }
    auto updated = _records.update(taskScope(companyId), id, changes);
    if (!updated)
        throw ApiError::notFound();
    return Response::ok(std::move(*updated));
}

Response Tasks::stats(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    std::int64_t pending = 0, inProgress = 0, completedToday = 0, overdue = 0, snoozed = 0,
                 total = 0;
    // The counts cover tasks the user holds, and they overlap: a pending task due yesterday adds
    // to pending, overdue and total. A dismissed task, or one completed on an earlier day, adds to
    // total alone.
    for (const Json &task :
        _records.list(taskScope(companyId), heldOrMadeBy(session, { "assigned_to" })).items) {
        ++total;
        const std::string status = task.value("status", std::string("pending"));
        pending += status == "pending";
        inProgress += status == "in_progress";
        snoozed += status == "snoozed";
        const Json completedAt = task.value("completed_at", Json());
        completedToday += status == "completed" && completedAt.is_string()
            && completedAt.get<std::string>().substr(0, 10) == today();
        // A task due today is not overdue yet, although dueToday lists it.
        overdue += isOpen(task) && !dueDay(task).empty() && dueDay(task) < today();
    }
    return Response::ok(Json { { "pending", pending }, { "in_progress", inProgress },
        { "completed_today", completedToday }, { "overdue", overdue }, { "snoozed", snoozed },
        { "total", total } });
}

// Gives the scope of a task's comments once the task is found in the session's company. The
// comment methods start here, so an id from another company ends as not found before any comment
// is read or written.
RecordScope Tasks::commentsOf(const Session &session, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    if (!_records.find(taskScope(companyId), id))
        throw ApiError::notFound();
    return { companyId, "tasks/comments", id };
}

Response Tasks::addComment(const Session &session, std::int64_t id, const Request &request)
{
    const RecordScope scope = commentsOf(session, id);
    const std::int64_t companyId = scope.companyId;
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto text = reader.requiredText("body", 10000);
    // Must come before text is dereferenced below, as it stops a request whose body text failed
    // the check.
    reader.throwIfFailed();
    const auto person = findPerson(_db, session.userId);
    // The author's name and avatar are copied into the comment, so it can be shown without looking
    // the person up.
    Json fields = Json { { "body", *text }, { "user_id", std::to_string(session.userId) },
        { "user",
            person ? Json { { "name", person->name }, { "avatar", person->avatar } } : Json() } };
    if (body.contains("mentioned_user_ids"))
        fields["mentioned_user_ids"] = mentionedMembers(companyId, body["mentioned_user_ids"]);
    Json comment = _records.insert(scope, fields);
    // Added after the insert, so the task id is part of the answer but not of the fields passed
    // for storage.
    comment["task_id"] = std::to_string(id);
    // Notifications follow the insert, so a comment that fails to be stored notifies nobody.
    // Without mentions the list is empty and nothing is sent.
    notifyMentioned(session, id, fields.value("mentioned_user_ids", Json::array()), *text);
    return Response::ok(std::move(comment), 201);
}

Response Tasks::comments(const Session &session, std::int64_t id, const Request &request)
{
    return _resources.collection(commentsOf(session, id), request);
}

Response Tasks::comment(
    const Session &session, std::int64_t id, const QString &commentId, const Request &request)
{
    const RecordScope scope = commentsOf(session, id);
    // A comment id that is not a number is answered like one that does not exist.
    const auto number = parseId(commentId);
    const auto comment = number ? _records.find(scope, *number) : std::nullopt;
    if (!comment)
        throw ApiError::notFound();
    // Reading is open to whoever can reach the task; every other method needs the author. The
    // stored user_id is text, as addComment writes it, so it is compared with text.
    if (request.method != "GET"
        && comment->value("user_id", std::string()) != std::to_string(session.userId))
        throw ApiError(403, "forbidden", "Only the author can change this comment.");
    return _resources.item(scope, *number, request, session.userId);
}

} // namespace backend
