#include "backend/projects/stage_automation.h"

#include "backend/company/settings_defaults.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "stage_transition/stage_transition.h"

namespace backend {

namespace {

constexpr const char *kWorkflow = "settings/crm-workflow";

std::optional<std::string> ruleSlugOf(const Json &rule, const char *key)
{
    const auto slug = rule.find(key);
    return slug != rule.end() && slug->is_string() ? std::optional(slug->get<std::string>())
                                                   : std::nullopt;
}

bool flagOr(const Json &rule, const char *key, bool fallback)
{
    const auto flag = rule.find(key);
    return flag != rule.end() && flag->is_boolean() ? flag->get<bool>() : fallback;
}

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
    if (const auto stageId = idOf(project, "kanban_stage_id")) {
        if (const auto stage = _records.find(scopeOf(companyId, "kanban-stages"), *stageId))
            return textOf(*stage, "slug");
    }
    const std::string stage = textOf(project, "stage");
    return stage.empty() ? std::string("lead") : stage;
}

void StageAutomation::onEvent(std::int64_t companyId, std::optional<std::int64_t> projectId,
    std::string_view event, const Json &choices)
{
    run(companyId, projectId, event, choices, std::nullopt);
}

void StageAutomation::onActivityEvent(
    std::int64_t companyId, const Json &activity, bool completed, bool confirmed)
{
    std::string type = textOf(activity, "type");
    if (type.empty())
        return;
    // The built-in events name the installation in full.
    if (type == "install")
        type = "installation";
    run(companyId, idOf(activity, "project_id"), type + (completed ? "_completed" : "_scheduled"),
        Json::object(), completed ? std::nullopt : std::optional(confirmed));
}

void StageAutomation::run(std::int64_t companyId, std::optional<std::int64_t> projectId,
    std::string_view event, const Json &choices, std::optional<bool> confirmed)
{
    if (!projectId)
        return;
    const std::optional<Json> rule = ruleFor(companyId, event);
    const std::optional<Json> project = _records.find(scopeOf(companyId, "projects"), *projectId);
    if (!rule || !project)
        return;
    stagetransition::Rule transition = transitionOf(*rule);
    if (confirmed) {
        if (transition.requireConfirmation != *confirmed)
            return;
        transition.requireConfirmation = false;
    }
    const std::optional<std::string> to
        = stagetransition::targetOf(transition, currentSlug(companyId, *project));
    if (!to)
        return;
    try {
        _moves.move(companyId, *projectId, moveBody(choices, *to), false);
    } catch (const ApiError &) {
        // A stage the company does not have, or whose entry checks refuse the project: the
        // project stays where it is and the event's own write stands.
    }
}

void StageAutomation::onQuoteEvent(
    std::int64_t companyId, const Json &quote, std::string_view event, const Json &choices)
{
    onEvent(companyId, idOf(quote, "project_id"), event, choices);
}

} // namespace backend
