/*
 * Works out what a stage's automatic actions amount to for one project: an action's settings and a
 * day go in, and activities, tasks or a field's new value come out with their dates filled in. The
 * functions that plan take `today` from the caller, so that one reply or move can count every date
 * from the same day, which `companyToday` supplies. The others look up the members, client, quote
 * and names that the actions need. Everything here reads or computes; carrying out the plans is
 * left to the callers.
 */
#include "backend/projects/stage_plans.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

std::int64_t planWholeOr(const Json &object, const char *key, std::int64_t fallback)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>()
                                                               : fallback;
}

// An action without the list is its own single entry. A list that is there but empty gives no
// entries, and members of it that are not objects are dropped.
std::vector<Json> planEntriesOf(const Json &action, const char *listKey)
{
    const auto list = action.find(listKey);
    if (list == action.end() || !list->is_array())
        return { action };
    std::vector<Json> entries;
    for (const Json &entry : *list) {
        if (entry.is_object())
            entries.push_back(entry);
    }
    return entries;
}

std::string planDateText(QDate day)
{
    return day.toString(Qt::ISODate).toStdString();
}

} // namespace

std::vector<Json> enabledActions(const Json &stage)
{
    std::vector<Json> enabled;
    const auto actions = stage.find("auto_actions");
    if (actions == stage.end() || !actions->is_array())
        return enabled;
    for (const Json &action : *actions) {
        // An action that does not mention `enabled` counts as switched on. The type must be text,
        // since actions are picked by comparing it.
        if (action.is_object() && action.value("enabled", true) == true && action.contains("type")
            && action["type"].is_string())
            enabled.push_back(action);
    }
    return enabled;
}

QDate companyToday(Database &db, std::int64_t companyId)
{
    auto read = db.prepare("SELECT json_extract(data, '$.timezone') FROM companies WHERE id = ?");
    read.bind(1, companyId);
    QString zoneName;
    if (read.step() && !read.isNull(0))
        zoneName = read.text(0);
    read.run();
    const QTimeZone zone(zoneName.toUtf8());
    // The company's day can differ from the clock's: at 23:30 UTC a company in Tokyo, nine hours
    // ahead, is already on the next day. A name that yields no valid zone leaves the clock's own
    // date.
    return zone.isValid() ? clockNow().toTimeZone(zone).date() : clockNow().date();
}

std::vector<Json> plannedActivities(const Json &action, QDate today)
{
    std::vector<Json> planned;
    // Each entry is a copy, so the changes below do not reach the stage's stored settings.
    for (Json activity : planEntriesOf(action, "activities")) {
        // When the action itself is the entry it still carries its own `type` and `enabled`, which
        // are settings of the action and not of the activity.
        activity.erase("type");
        activity.erase("enabled");
        // Counted from 10 March, 3 gives 13 March, a missing number gives 11 March, and -2 is
        // raised to 0 and gives 10 March. The number used is written back, so it agrees with the
        // date.
        const std::int64_t days
            = std::max<std::int64_t>(0, planWholeOr(activity, "days_from_now", 1));
        activity["days_from_now"] = days;
        activity["scheduled_date"] = planDateText(today.addDays(days));
        if (!activity.contains("title") || !activity["title"].is_string())
            activity["title"] = "";
        if (!activity.contains("activity_type") || !activity["activity_type"].is_string())
            activity["activity_type"] = "appointment";
        // The members the stage names take the activity: the first is the one it is assigned to.
        const auto members = activity.find("member_ids");
        if (textOf(activity, "assign_to") == "specific_members" && members != activity.end()
            && members->is_array() && !members->empty()) {
            activity["assigned_to"] = members->front();
            activity["participant_ids"] = *members;
        }
        planned.push_back(std::move(activity));
    }
    return planned;
}

std::vector<Json> plannedTasks(const Json &action, QDate today)
{
    std::vector<Json> planned;
    for (Json task : planEntriesOf(action, "tasks")) {
        task.erase("type");
        task.erase("enabled");
        // `due_days` goes before `days_from_now`: 2 and 5 together make the task due in two days.
        // A `due_days` that is not a whole number is passed over in the same way as a missing one,
        // and a negative result becomes today.
        const std::int64_t days = std::max<std::int64_t>(
            0, planWholeOr(task, "due_days", planWholeOr(task, "days_from_now", 0)));
        task["due_date"] = planDateText(today.addDays(days));
        if (!task.contains("priority") || !task["priority"].is_string())
            task["priority"] = "medium";
        planned.push_back(std::move(task));
    }
    return planned;
}

StageFieldUpdate stageFieldUpdateOf(const Json &action, QDate today)
{
    static const std::set<std::string> kPriorities = { "low", "medium", "high", "urgent" };
    static const std::set<std::string> kStages = { "lead", "design", "quoted", "approved",
        "production", "installation", "completed", "cancelled", "lost" };
    std::string field = textOf(action, "field");
    // An action that names no field sets the priority. The older names are translated before the
    // check below, which knows only the present ones.
    if (field.empty())
        field = "priority";
    else if (field == "notes")
        field = "internal_notes";
    else if (field == "estimated_completion_date")
        field = "deadline";
    if (field != "priority" && field != "stage" && field != "internal_notes" && field != "deadline")
        throw refusal("field", "A stage sets only the priority, status, notes or deadline.");
    const Json value = action.value("value", Json());
    // The field has been checked by now, so one that is not offered is refused even when the
    // action gives no value. An empty optional tells the caller that there is nothing to set.
    if (value.is_null())
        return { field, std::nullopt };
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    // Every value must be text. Priority and stage must also be in their lists, while notes take
    // any text.
    if (!value.is_string() || (field == "priority" && !kPriorities.contains(text))
        || (field == "stage" && !kStages.contains(text)))
        throw refusal("value", "The value does not suit the field " + field + ".");
    if (field != "deadline")
        return { field, value };
    // A deadline is a number of days from the day the project enters the stage, or a day.
    static const QRegularExpression kDays(u"^\\s*\\+?\\s*(\\d{1,4})\\s*$"_s);
    // "+3" and " 3 " both match and, on 10 March, give 13 March. At most four digits are read, and
    // "-3" does not match, so such texts go on to the test for a day.
    if (const auto days = kDays.match(fromStd(text)); days.hasMatch())
        return { field, Json(planDateText(today.addDays(days.captured(1).toLongLong()))) };
    if (isDateText(text))
        return { field, value };
    throw refusal("value", "A deadline is a number of days such as +3, or a day.");
}

std::vector<std::int64_t> departmentMembers(
    Database &db, std::int64_t companyId, const std::string &departmentId)
{
    std::vector<std::int64_t> members;
    // Without a department there is nobody to find, and the query is not run.
    if (departmentId.empty())
        return members;
    // The cast lets a department id stored as the number 4 match the text "4"; SQLite would
    // otherwise hold a number and a text to be different.
    auto read = db.prepare(
        "SELECT user_id FROM memberships WHERE company_id = ? AND blocked_at IS NULL "
        "AND CAST(json_extract(details, '$.department_id') AS TEXT) = ? ORDER BY user_id");
    read.bind(1, companyId).bind(2, departmentId);
    while (read.step())
        members.push_back(read.integer(0));
    read.run();
    return members;
}

std::vector<std::int64_t> teamMembersOf(
    Database &db, std::int64_t companyId, const Json &roles, const Json &memberIds)
{
    // A list that is missing or malformed counts as empty, so it adds nobody.
    const Json named = memberIds.is_array() ? memberIds : Json::array();
    const Json byRole = roles.is_array() ? roles : Json::array();
    auto read = db.prepare("SELECT user_id, role FROM memberships WHERE company_id = ? "
                           "AND blocked_at IS NULL ORDER BY created_at, user_id");
    read.bind(1, companyId);
    std::vector<std::int64_t> members;
    while (read.step()) {
        const std::int64_t id = read.integer(0);
        const bool isNamed = std::any_of(named.begin(), named.end(),
            [id](const Json &given) { return idText(given) == std::to_string(id); });
        const Json role(read.text(1).toStdString());
        // Being named and having a listed role are one condition on the membership row, so a
        // member who meets both is not added twice.
        if (isNamed || std::find(byRole.begin(), byRole.end(), role) != byRole.end())
            members.push_back(id);
    }
    read.run();
    return members;
}

std::string clientNameOf(const Json &client)
{
    if (!client.is_object())
        return {};
    const std::string name = textOf(client, "name");
    if (!name.empty())
        return name;
    // Trimming removes the joining space when one part is missing: an empty first name with "Berg"
    // gives "Berg", and two empty parts give an empty text.
    return toStd(
        fromStd(textOf(client, "first_name") + " " + textOf(client, "last_name")).trimmed());
}

std::string projectNameOf(const Json &project)
{
    const std::string name = textOf(project, "name");
    return name.empty() ? textOf(project, "title") : name;
}

Json clientOf(Records &records, std::int64_t companyId, const Json &project)
{
    // A project without a client and one whose client record is not found both give null, so
    // callers test the result with `is_object`.
    const auto clientId = idOf(project, "client_id");
    if (!clientId)
        return nullptr;
    const auto client = records.find(scopeOf(companyId, "clients"), *clientId);
    return client ? *client : Json();
}

Json latestQuote(Records &records, std::int64_t companyId, std::int64_t projectId)
{
    const auto quotes = recordsWhere(
        records, scopeOf(companyId, "quotes"), "project_id", std::to_string(projectId));
    // Latest means last in the order in which `recordsWhere` returns the quotes; no date is
    // compared here.
    return quotes.empty() ? Json() : quotes.back();
}

double depositOf(const Json &action, const Json &quote)
{
    if (!quote.is_object())
        return 0.0;
    // A percentage of 30 on a total of 1250.50 asks for 375.15. A percentage of 0 that is given
    // counts as given, so the deposit is 0 and the quote's own is not used.
    if (const auto percentage = numberOf(action, "percentage"))
        return roundedToCents(amountOf(quote, "total") * *percentage / 100.0);
    return requiredDeposit(quote);
}

} // namespace backend
