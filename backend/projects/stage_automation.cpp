#include "backend/projects/stage_automation.h"

#include "backend/company/settings_defaults.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"

namespace backend {

namespace {

constexpr const char *kWorkflow = "settings/crm-workflow";

// A rule's stage slug; none when it names none (any stage) or an empty one.
std::optional<std::string> ruleSlug(const Json &rule, const char *key)
{
    const auto slug = rule.find(key);
    if (slug == rule.end() || !slug->is_string() || slug->get<std::string>().empty())
        return std::nullopt;
    return slug->get<std::string>();
}

bool flagOr(const Json &rule, const char *key, bool fallback)
{
    const auto flag = rule.find(key);
    return flag != rule.end() && flag->is_boolean() ? flag->get<bool>() : fallback;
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

void StageAutomation::onEvent(
    std::int64_t companyId, std::optional<std::int64_t> projectId, std::string_view event)
{
    if (!projectId)
        return;
    const std::optional<Json> rule = ruleFor(companyId, event);
    if (!rule || !flagOr(*rule, "enabled", true) || flagOr(*rule, "require_confirmation", false))
        return;
    const std::optional<std::string> to = ruleSlug(*rule, "to_slug");
    const std::optional<Json> project = _records.find(scopeOf(companyId, "projects"), *projectId);
    if (!to || !project)
        return;
    const std::string current = currentSlug(companyId, *project);
    const std::optional<std::string> from = ruleSlug(*rule, "from_slug");
    if ((from && *from != current) || *to == current)
        return;
    try {
        _moves.move(companyId, *projectId, Json { { "stage", *to } }, false);
    } catch (const ApiError &) {
        // A stage the company does not have, or whose entry checks refuse the project: the
        // project stays where it is and the event's own write stands.
    }
}

void StageAutomation::onQuoteEvent(
    std::int64_t companyId, const Json &quote, std::string_view event)
{
    onEvent(companyId, idOf(quote, "project_id"), event);
}

} // namespace backend
