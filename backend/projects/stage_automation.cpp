/*
 * Moves a project to another stage when a quote, activity or other event has a rule for it. The
 * event entry points end in run, which looks up the rule, works out the target from the project's
 * current stage and hands the move to _moves inside a savepoint. A refused move is rolled back,
 * written to the audit trail and kept in _refusals until takeRefusals collects it, so the event's
 * caller gets no ApiError from the move. While _held is above zero, events are dropped, not
 * queued.
 */
#include "backend/projects/stage_automation.h"

#include "backend/administration/audit_trail.h"
#include "backend/company/settings_defaults.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/session.h"
#include "stage_transition/stage_transition.h"

#include <algorithm>

namespace backend {

namespace {

constexpr const char *kWorkflow = "settings/crm-workflow";
// A target that is the stage of the project's next open activity.
constexpr const char *kNextScheduled = "next_scheduled";

// The kind of an activity as the events name it: the built-in events name the installation in
// full.
std::string eventTypeOf(const Json &activity)
{
    const std::string type = textOf(activity, "type");
    // The result is a prefix for event keys, so an activity of type install looks up
    // installation_completed, not install_completed.
    return type == "install" ? std::string("installation") : type;
}

// A missing, null or non-string slug gives nullopt, while an empty string still counts as a set
// value.
std::optional<std::string> ruleSlugOf(const Json &rule, const char *key)
{
    const auto slug = rule.find(key);
    return slug != rule.end() && slug->is_string() ? std::optional(slug->get<std::string>())
                                                   : std::nullopt;
}

// Only a real JSON boolean counts: a stored "false" string or 0 gives the fallback.
bool flagOr(const Json &rule, const char *key, bool fallback)
{
    const auto flag = rule.find(key);
    return flag != rule.end() && flag->is_boolean() ? flag->get<bool>() : fallback;
}

// A rule that holds only to_slug is enabled and needs no confirmation.
stagetransition::Rule transitionOf(const Json &rule)
{
    return { .enabled = flagOr(rule, "enabled", true),
        .fromSlug = ruleSlugOf(rule, "from_slug"),
        .toSlug = ruleSlugOf(rule, "to_slug"),
        .requireConfirmation = flagOr(rule, "require_confirmation", false) };
}

// The body of the rule's move to `to`: the choices a move takes, the rest of the event's body left.
Json moveBody(const Json &choices, const std::string &to)
{
    // The target is set first and a "stage" key in the choices is not copied, so the event's body
    // cannot redirect the move. With to "won", { "stage": "lost", "skip_mail": true } becomes {
    // "stage": "won", "skip_mail": true }.
    Json body { { "stage", to } };
    for (const auto &[key, value] : choices.items()) {
        if (key.starts_with("skip_") || key == "activity_overrides" || key == "recipient_overrides"
            || key == "additional_actions")
            body[key] = value;
    }
    return body;
}

} // namespace

std::optional<Json> StageAutomation::ruleFor(std::int64_t companyId, std::string_view event)
{
    const std::string key(event);
    const std::optional<Json> stored = loadCompanyDocument(_db, companyId, kWorkflow);
    // The company's own settings come before the defaults, event by event. A stored rule replaces
    // the default one whole, with no merging of fields, so a stored rule with enabled false also
    // hides an enabled default.
    for (const Json &settings : { stored.value_or(Json::object()), settingsDefaults(kWorkflow) }) {
        const auto rules = settings.find("automatic_transitions");
        if (rules == settings.end() || !rules->is_object())
            continue;
        const auto rule = rules->find(key);
        if (rule != rules->end() && rule->is_object())
            return *rule;
    }
    return std::nullopt;
}

std::string StageAutomation::currentSlug(std::int64_t companyId, const Json &project)
{
    // The stage record wins over the project's stage text, which serves only when the id is absent
    // or its record is not found. With neither, the project counts as being in "lead".
    if (const auto stageId = idOf(project, "kanban_stage_id")) {
        if (const auto stage = _records.find(scopeOf(companyId, "kanban-stages"), *stageId))
            return textOf(*stage, "slug");
    }
    const std::string stage = textOf(project, "stage");
    return stage.empty() ? std::string("lead") : stage;
}

std::string StageAutomation::nextScheduledSlug(std::int64_t companyId, std::int64_t projectId)
{
    std::vector<Json> open;
    for (Json &activity : recordsWhere(
             _records, scopeOf(companyId, "activities"), "project_id", std::to_string(projectId))) {
        const std::string status = textOf(activity, "status");
        if (status != "completed" && status != "cancelled"
            && !textOf(activity, "scheduled_date").empty())
            open.push_back(std::move(activity));
    }
    if (open.empty())
        return {};
    // Compared as text, which orders correctly for year-first dates and zero-padded times. Cutting
    // the date to 10 characters drops any time part: "2030-05-03T00:00" with "09:00" gives
    // "2030-05-03 09:00". An activity without a time sorts before the timed ones of its day.
    const auto when = [](const Json &activity) {
        return textOf(activity, "scheduled_date").substr(0, 10) + " "
            + textOf(activity, "scheduled_time");
    };
    const Json next = *std::min_element(open.begin(), open.end(),
        [&when](const Json &a, const Json &b) { return when(a) < when(b); });
    const std::string type = eventTypeOf(next);
    // The activity's stage is where its scheduling leads, else the stage made for its kind.
    if (const auto rule = ruleFor(companyId, type + "_scheduled")) {
        const std::string to = textOf(*rule, "to_slug");
        // A rule that itself points to next_scheduled names no real stage, and a slug the company
        // has no stage for cannot be moved to; both fall through to the stage role.
        if (!to.empty() && to != kNextScheduled
            && !recordsWhere(_records, scopeOf(companyId, "kanban-stages"), "slug", to).empty())
            return to;
    }
    const auto roled
        = recordsWhere(_records, scopeOf(companyId, "kanban-stages"), "stage_role", type);
    return roled.empty() ? std::string() : textOf(roled.front(), "slug");
}

void StageAutomation::onEvent(const Session *by, std::int64_t companyId,
    std::optional<std::int64_t> projectId, std::string_view event, const Json &choices)
{
    run(by, companyId, projectId, event, choices, std::nullopt);
}

void StageAutomation::onActivityEvent(
    const Session *by, std::int64_t companyId, const Json &activity, bool completed, bool confirmed)
{
    const std::string type = eventTypeOf(activity);
    if (type.empty())
        return;
    const auto projectId = idOf(activity, "project_id");
    // Only scheduling carries the confirmed flag; a completion passes none, which leaves the
    // rule's own confirmation setting in place.
    run(by, companyId, projectId, type + (completed ? "_completed" : "_scheduled"), Json::object(),
        completed ? std::nullopt : std::optional(confirmed));
    // run reads the project afresh, so this second rule starts from the stage the first one may
    // just have moved it to.
    if (completed && projectId && _moves.rules().openActivitiesOf(companyId, *projectId) == 0)
        run(by, companyId, projectId, "all_activities_completed", Json::object(), std::nullopt);
}

void StageAutomation::run(const Session *by, std::int64_t companyId,
    std::optional<std::int64_t> projectId, std::string_view event, const Json &choices,
    std::optional<bool> confirmed)
{
    if (!projectId || _held > 0)
        return;
    const std::optional<Json> rule = ruleFor(companyId, event);
    const std::optional<Json> project = _records.find(scopeOf(companyId, "projects"), *projectId);
    if (!rule || !project)
        return;
    stagetransition::Rule transition = transitionOf(*rule);
    if (confirmed) {
        // A scheduling event fires only the rules that match its confirmation: unconfirmed runs
        // those that need none, confirmed runs those that require it. Reporting the same activity
        // first unconfirmed and then confirmed therefore does not apply one rule twice.
        if (transition.requireConfirmation != *confirmed)
            return;
        // The requirement is met or absent by now, so it must not hold the move back in targetOf.
        transition.requireConfirmation = false;
    }
    // Resolved before targetOf, which would otherwise get the marker as if it were a stage's slug.
    if (transition.toSlug == kNextScheduled)
        transition.toSlug = nextScheduledSlug(companyId, *projectId);
    const std::optional<std::string> to
        = stagetransition::targetOf(transition, currentSlug(companyId, *project));
    if (!to)
        return;
    // A move refused whole leaves nothing of itself, and the event's own write stands.
    _db.execute("SAVEPOINT stage_rule");
    try {
        _moves.move(by, companyId, *projectId, moveBody(choices, *to), false);
        _db.execute("RELEASE stage_rule");
    } catch (const ApiError &refused) {
        // ROLLBACK TO undoes the move but leaves the savepoint open, hence the RELEASE after it.
        // Both come before the audit note, which would otherwise be undone with the move.
        _db.execute("ROLLBACK TO stage_rule");
        _db.execute("RELEASE stage_rule");
        const auto target
            = recordsWhere(_records, scopeOf(companyId, "kanban-stages"), "slug", *to);
        const Json told { { "project_id", std::to_string(*projectId) },
            { "event", std::string(event) }, { "stage", *to },
            { "stage_name", target.empty() ? Json(*to) : target.front().value("name", Json(*to)) },
            { "error_code", refused.errorCode() }, { "message", refused.what() } };
        _trail.note(companyId, by ? std::optional(by->userId) : std::nullopt, "Project",
            std::to_string(*projectId), textOf(*project, "title"), "stage_move_refused", told);
        _refusals.push_back(told);
    }
}

Json StageAutomation::takeRefusals()
{
    // A moved-from Json is null, so the list is reset to an array; without that, a second call
    // with no new refusals would return null instead of an empty list.
    Json taken = std::move(_refusals);
    _refusals = Json::array();
    return taken;
}

void StageAutomation::onQuoteEvent(const Session *by, std::int64_t companyId, const Json &quote,
    std::string_view event, const Json &choices)
{
    onEvent(by, companyId, idOf(quote, "project_id"), event, choices);
}

} // namespace backend
