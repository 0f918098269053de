/*
 * Compares a project with the requirements its current kanban stage lists, and lets single
 * requirements be overridden. Nothing about being met is stored: stageWarningsOf works it out from
 * activities and quotes on each call, and both request handlers build on it. The overrides live on
 * the project, so skip writes them there and then computes the warnings again from the updated
 * record. pendingWarnings runs the same computation over the company's projects and pages through
 * those with something open.
 */
#include "backend/projects/stage_requirements.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kMostPending = 100;
constexpr std::int64_t kDefaultPending = 15;

// Gives nothing both for a project without a stage and for a stage id that finds no record;
// callers treat the two alike.
std::optional<Json> stageOf(Records &records, std::int64_t companyId, const Json &project)
{
    const auto stageId = idOf(project, "kanban_stage_id");
    if (!stageId)
        return std::nullopt;
    return records.find(scopeOf(companyId, "kanban-stages"), *stageId);
}

// Requirements without a `key` are known by their type, so two such requirements of one type in a
// stage share a single override.
std::string requirementKey(const Json &requirement)
{
    const std::string key = textOf(requirement, "key");
    return key.empty() ? textOf(requirement, "type") : key;
}

bool anyRecord(const std::vector<Json> &records, const std::function<bool(const Json &)> &test)
{
    return std::any_of(records.begin(), records.end(), test);
}

// Expects a stored project whose `id` is a string. Overrides play no part here: a skipped
// requirement can still be reported as not met.
bool isMet(Records &records, std::int64_t companyId, const Json &project, const Json &requirement)
{
    const std::string type = textOf(requirement, "type");
    const std::string projectId = project["id"].get<std::string>();
    if (type == "activity") {
        const std::string wanted = textOf(requirement, "activity_type");
        return anyRecord(
            recordsWhere(records, scopeOf(companyId, "activities"), "project_id", projectId),
            [&wanted](const Json &activity) {
                // An activity need not be completed to count, only not cancelled. Without an
                // `activity_type` in the requirement, an activity of any type will do.
                return textOf(activity, "status") != "cancelled"
                    && (wanted.empty() || textOf(activity, "type") == wanted);
            });
    }
    if (type == "quote_accepted" || type == "deposit_paid") {
        const bool needsDeposit = type == "deposit_paid";
        return anyRecord(
            recordsWhere(records, scopeOf(companyId, "quotes"), "project_id", projectId),
            [needsDeposit](const Json &quote) {
                // Both conditions must hold on the same quote: an accepted quote without a deposit
                // next to an unaccepted one with its deposit paid does not meet "deposit_paid".
                return textOf(quote, "status") == "accepted"
                    && (!needsDeposit || flagOf(quote, "deposit_paid"));
            });
    }
    return false;
}

bool isOpenWarning(const Json &warning)
{
    return !warning["met"].get<bool>() && !warning["skipped"].get<bool>();
}

// Missing, unreadable and negative values give the fallback, while zero passes through. For
// `limit`, -5 therefore becomes 15, whereas 0 is raised to 1 and 500 lowered to 100 by the
// caller's clamp.
std::int64_t pendingQueryNumber(const Request &request, const QString &key, std::int64_t fallback)
{
    bool ok = false;
    const std::int64_t value = request.queryValue(key).toLongLong(&ok);
    return ok && value >= 0 ? value : fallback;
}

} // namespace

Json stageWarningsOf(Records &records, std::int64_t companyId, const Json &project)
{
    Json warnings = Json::array();
    const auto stage = stageOf(records, companyId, project);
    if (!stage || !(*stage).value("requirements", Json()).is_array())
        return warnings;
    const Json skips = project.value("stage_requirement_skips", Json::object());
    for (const Json &requirement : (*stage)["requirements"]) {
        if (!requirement.is_object())
            continue;
        const std::string key = requirementKey(requirement);
        // Overrides are looked up by key alone, not by stage, so one set in an earlier stage also
        // applies to a requirement with the same key in a later stage.
        const Json mode = skips.is_object() ? skips.value(key, Json()) : Json();
        warnings.push_back(Json { { "type", textOf(requirement, "type") },
            { "label", textOf(requirement, "label") },
            { "met", isMet(records, companyId, project, requirement) },
            { "action", textOrNull(requirement, "action") },
            { "stage_name", textOf(*stage, "name") }, { "req_key", key },
            { "skipped", mode.is_string() }, { "skip_mode", mode } });
    }
    return warnings;
}

Response StageRequirements::skip(
    std::int64_t companyId, std::int64_t projectId, const Request &request)
{
    const RecordScope projects = scopeOf(companyId, "projects");
    const Json project = requireRecord(_records, projects, projectId);
    const Json body = parseObjectBody(request.body);
    const std::string key = textOf(body, "req_key");
    // The key is checked against the computed warnings rather than the raw stage, so a requirement
    // without a `key` can be addressed by its type. Requirements already met are in that list too
    // and can be overridden.
    const Json warnings = stageWarningsOf(_records, companyId, project);
    const bool known = std::any_of(warnings.begin(), warnings.end(),
        [&key](const Json &warning) { return warning["req_key"] == key; });
    // The empty key is refused on its own because a requirement with neither `key` nor `type`
    // would match it.
    if (key.empty() || !known)
        throw refusal("req_key", "The project's stage has no such requirement.");
    // A body without `mode` reads as null, which removes the override.
    const Json mode = body.value("mode", Json());
    if (!mode.is_null() && mode != "completed" && mode != "no_scheduling")
        throw refusal("mode", "The mode must be completed, no_scheduling or null.");

    // The change starts from the stored map so that overrides under other keys survive the update.
    Json skips = project.value("stage_requirement_skips", Json::object());
    if (!skips.is_object())
        skips = Json::object();
    if (mode.is_null())
        skips.erase(key);
    else
        skips[key] = mode;
    const Json updated = *_records.update(
        projects, projectId, Json { { "stage_requirement_skips", std::move(skips) } });
    return Response::ok(
        Json { { "stage_warnings", stageWarningsOf(_records, companyId, updated) } });
}

// The offset and limit count projects with open warnings, not all projects. With five such
// projects, offset 2 and limit 2 return the third and the fourth.
Response StageRequirements::pendingWarnings(std::int64_t companyId, const Request &request)
{
    const std::int64_t limit = std::clamp<std::int64_t>(
        pendingQueryNumber(request, u"limit"_s, kDefaultPending), 1, kMostPending);
    const std::int64_t offset = pendingQueryNumber(request, u"offset"_s, 0);
    // Which projects have open warnings is known only after computing them, so paging cannot be
    // left to the list query. The query asks for up to 100000 projects, and the page is cut below.
    ListQuery all;
    all.limit = 100000;
    std::vector<Json> projects = _records.list(scopeOf(companyId, "projects"), all).items;
    // Ids are strings but are compared as numbers, since as text "10" would come before "9". The
    // fixed order keeps successive pages consistent.
    std::sort(projects.begin(), projects.end(), [](const Json &a, const Json &b) {
        return std::stoll(a["id"].get<std::string>()) < std::stoll(b["id"].get<std::string>());
    });
    Json pending = Json::array();
    std::int64_t skipped = 0;
    for (const Json &project : projects) {
        // Tested before the warnings are computed, so a full page costs no further record lookups.
        if (std::int64_t(pending.size()) >= limit)
            break;
        Json open = Json::array();
        for (const Json &warning : stageWarningsOf(_records, companyId, project))
            if (isOpenWarning(warning))
                open.push_back(warning);
        if (open.empty())
            continue;
        // Reached only for projects with open warnings. With offset 2 the counter reads 0 and 1
        // for the two passed over, then 2 for the first one returned.
        if (skipped++ < offset)
            continue;
        pending.push_back(pendingEntry(companyId, project, std::move(open)));
    }
    return Response::ok(std::move(pending));
}

Json StageRequirements::pendingEntry(std::int64_t companyId, const Json &project, Json openWarnings)
{
    const auto stage = stageOf(_records, companyId, project);
    Json entry { { "project_id", project["id"] }, { "project_name", textOf(project, "title") },
        { "client_name", nullptr }, { "stage_name", stage ? textOrNull(*stage, "name") : Json() },
        { "stage_color", stage ? textOrNull(*stage, "color_hex") : Json() },
        { "warnings", std::move(openWarnings) },
        { "address",
            { { "address", textOrNull(project, "address") },
                { "city", textOrNull(project, "city") }, { "state", textOrNull(project, "state") },
                { "zip_code", textOrNull(project, "zip_code") } } },
        { "client_contact", nullptr },
        { "dates",
            { { "created_at", project.value("created_at", Json()) },
                { "stage_changed_at", project.value("stage_changed_at", Json()) } } } };
    const auto clientId = idOf(project, "client_id");
    const auto client
        = clientId ? _records.find(scopeOf(companyId, "clients"), *clientId) : std::nullopt;
    // Without a client record, `client_name` and `client_contact` keep the null set above, so the
    // entry has the same fields either way.
    if (client) {
        entry["client_name"] = textOrNull(*client, "name");
        Json contact = Json::object();
        for (const char *key : { "email", "phone", "cell", "address", "city", "state", "zip_code" })
            contact[key] = textOrNull(*client, key);
        entry["client_contact"] = std::move(contact);
    }
    return entry;
}

} // namespace backend
