/*
 * Decides whether a card may enter a kanban stage, throwing a refusal when it may not and
 * returning silently when it may. stageBySlug and stageById turn a request's stage into the record
 * that the checks take as `target`. checkEntry tests the present stage's allowed moves and then
 * the target's room, while checkFinalEntry is a separate check for final stages, based on the
 * company's workflow settings and the project's open activities. The counts come straight from the
 * records table and leave out deleted rows.
 */
#include "backend/projects/stage_rules.h"

#include "backend/company/settings_defaults.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"

#include <algorithm>

namespace backend {

namespace {

constexpr const char *kRuleStages = "kanban-stages";

std::string stageNameOf(const Json &stage)
{
    const std::string name = textOf(stage, "name");
    return name.empty() ? textOf(stage, "slug") : name;
}

// A stage without a list of transitions allows every move, but an empty list allows none. Ids may
// be stored as text or as integers, so both "12" and 12 match the target "12".
bool allowsTransition(const Json &from, const std::string &targetId)
{
    const auto allowed = from.find("allowed_transitions");
    if (allowed == from.end() || !allowed->is_array())
        return true;
    return std::any_of(allowed->begin(), allowed->end(), [&targetId](const Json &id) {
        return (id.is_string() && id.get<std::string>() == targetId)
            || (id.is_number_integer() && std::to_string(id.get<std::int64_t>()) == targetId);
    });
}

} // namespace

Json StageRules::stageBySlug(std::int64_t companyId, const std::string &slug, const char *field)
{
    const auto found = recordsWhere(_records, scopeOf(companyId, kRuleStages), "slug", slug);
    if (found.empty())
        throw refusal(field, "The stage does not exist.");
    // If several stages share the slug, the first one found is used.
    return found.front();
}

Json StageRules::stageById(std::int64_t companyId, const std::string &id)
{
    const auto stageId = idOf(Json { { "id", id } }, "id");
    const auto stage
        = stageId ? _records.find(scopeOf(companyId, kRuleStages), *stageId) : std::nullopt;
    if (!stage)
        throw refusal("kanban_stage_id", "The stage does not exist.");
    return *stage;
}

void StageRules::checkEntry(
    std::int64_t companyId, const std::string &fromStageId, const Json &target, std::int64_t cardId)
{
    const std::string targetId = std::to_string(recordId(target));
    // A card with no present stage, or one staying where it is, has no transition to check.
    if (!fromStageId.empty() && fromStageId != targetId) {
        const auto fromId = idOf(Json { { "id", fromStageId } }, "id");
        const auto from
            = fromId ? _records.find(scopeOf(companyId, kRuleStages), *fromId) : std::nullopt;
        // A present stage that can no longer be found does not hold the card back.
        if (from && !allowsTransition(*from, targetId)) {
            throw ApiError(422, "transition_not_allowed",
                "Cannot move from " + stageNameOf(*from) + " to " + stageNameOf(target) + ".");
        }
    }
    const auto limit = target.find("wip_limit");
    // A card already in the target takes no new place, so it passes even when the stage is full.
    if (limit == target.end() || !limit->is_number_integer() || fromStageId == targetId)
        return;
    // The card itself is left out of the count. With a limit of 3, two other cards let it in and
    // three refuse it; a limit of 0 refuses every newcomer.
    if (cardsIn(companyId, targetId, cardId) >= limit->get<std::int64_t>()) {
        throw ApiError(422, "wip_limit_reached",
            "The stage " + stageNameOf(target) + " already holds its limit of "
                + std::to_string(limit->get<std::int64_t>()) + " card(s).");
    }
}

void StageRules::checkFinalEntry(std::int64_t companyId, const Json &target, std::int64_t projectId)
{
    if (target.value("is_final", false) != true)
        return;
    const char *kWorkflow = "settings/crm-workflow";
    const Json stored = loadCompanyDocument(_db, companyId, kWorkflow).value_or(Json::object());
    Json rule = stored.value("automatic_transitions", Json::object())
                    .value("all_activities_completed", Json());
    // The default rule replaces the stored one only as a whole, when no rule object is stored. A
    // stored rule that lacks `enabled` is not completed from the defaults and counts as on.
    if (!rule.is_object())
        rule = settingsDefaults(kWorkflow)["automatic_transitions"].value(
            "all_activities_completed", Json::object());
    if (rule.value("enabled", true) != true)
        return;
    if (const std::int64_t open = openActivitiesOf(companyId, projectId); open > 0)
        throw ApiError(422, "open_activities",
            "The project still has " + std::to_string(open) + " open activit"
                + (open == 1 ? "y" : "ies") + ": it moves to " + stageNameOf(target)
                + " once they are completed.");
}

std::int64_t StageRules::openActivitiesOf(std::int64_t companyId, std::int64_t projectId)
{
    // The cast lets `project_id` match whether it was stored as a number or as text. COALESCE
    // makes an activity without a status count as open; a bare NULL in NOT IN would drop the row.
    auto count = _db.prepare("SELECT COUNT(*) FROM records WHERE company_id = ? "
                             "AND collection = 'activities' AND deleted_at IS NULL "
                             "AND CAST(json_extract(data, '$.project_id') AS TEXT) = ? "
                             "AND COALESCE(json_extract(data, '$.status'), '') "
                             "NOT IN ('completed', 'cancelled')");
    count.bind(1, companyId).bind(2, std::to_string(projectId));
    std::int64_t open = 0;
    if (count.step())
        open = count.integer(0);
    count.run();
    return open;
}

// Projects and phases share the stage's room, so two projects and one phase fill a limit of 3.
std::int64_t StageRules::cardsIn(
    std::int64_t companyId, const std::string &stageId, std::int64_t cardId)
{
    auto count = _db.prepare("SELECT COUNT(*) FROM records WHERE company_id = ? "
                             "AND collection IN ('projects', 'projects/phases') "
                             "AND deleted_at IS NULL AND id <> ? "
                             "AND json_extract(data, '$.kanban_stage_id') = ?");
    count.bind(1, companyId).bind(2, cardId).bind(3, stageId);
    std::int64_t cards = 0;
    if (count.step())
        cards = count.integer(0);
    count.run();
    return cards;
}

} // namespace backend
