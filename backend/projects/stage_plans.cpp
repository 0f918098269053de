#include "backend/projects/stage_plans.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"

#include <QTimeZone>

namespace backend {

namespace {

std::int64_t planWholeOr(const Json &object, const char *key, std::int64_t fallback)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>()
                                                               : fallback;
}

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
    return zone.isValid() ? clockNow().toTimeZone(zone).date() : clockNow().date();
}

std::vector<Json> plannedActivities(const Json &action, QDate today)
{
    std::vector<Json> planned;
    for (Json activity : planEntriesOf(action, "activities")) {
        activity.erase("type");
        activity.erase("enabled");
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
    for (const Json &entry : planEntriesOf(action, "tasks")) {
        const std::string title = textOf(entry, "title");
        Json task { { "title", title.empty() ? "Untitled task" : title },
            { "priority", entry.value("priority", Json("medium")) }, { "due_date", nullptr } };
        const std::int64_t days
            = planWholeOr(entry, "due_days", planWholeOr(entry, "days_from_now", -1));
        if (days >= 0)
            task["due_date"] = planDateText(today.addDays(days));
        planned.push_back(std::move(task));
    }
    return planned;
}

Json clientOf(Records &records, std::int64_t companyId, const Json &project)
{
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
    return quotes.empty() ? Json() : quotes.back();
}

double depositOf(const Json &action, const Json &quote)
{
    if (!quote.is_object())
        return 0.0;
    if (const auto percentage = numberOf(action, "percentage"))
        return roundedToCents(amountOf(quote, "total") * *percentage / 100.0);
    return requiredDeposit(quote);
}

} // namespace backend
