/*
 * Keeps two views of a project's position in step: its kanban stage, which a company can define
 * itself, and its `stage` field, which takes one of nine fixed slugs. `keepStageOnBoard` edits a
 * pending write in place before it is stored, and uses `fixedStageOf` to translate the kanban
 * stage into the slug.
 */
#include "backend/projects/fixed_stage.h"

#include "backend/quotes/sales_support.h"

#include <algorithm>
#include <set>

namespace backend {

namespace {

constexpr const char *kBoardStages = "kanban-stages";

bool isFixedStage(const std::string &slug)
{
    static const std::set<std::string> kFixed = { "lead", "design", "quoted", "approved",
        "production", "installation", "completed", "cancelled", "lost" };
    return kFixed.contains(slug);
}

// The fixed stages that close a project: a working stage of the company's own never takes one.
bool isClosingFixedStage(const std::string &slug)
{
    return slug == "completed" || slug == "cancelled" || slug == "lost";
}

// A missing or non-integer order counts as 0, so such a stage sorts with those at the front.
std::int64_t sortOrderOf(const Json &stage)
{
    const auto order = stage.find("sort_order");
    return order != stage.end() && order->is_number_integer() ? order->get<std::int64_t>() : 0;
}

} // namespace

std::string fixedStageOf(Records &records, std::int64_t companyId, const Json &stage)
{
    const std::string slug = textOf(stage, "slug");
    // The slug wins over the flags: a stage with slug "lost" and `is_cancelled` set gives "lost",
    // not "cancelled".
    if (isFixedStage(slug))
        return slug;
    if (stage.value("is_final", false) == true)
        return "completed";
    if (stage.value("is_cancelled", false) == true)
        return "cancelled";
    ListQuery query;
    query.limit = 1000;
    std::vector<Json> board = records.list(scopeOf(companyId, kBoardStages), query).items;
    std::stable_sort(board.begin(), board.end(),
        [](const Json &a, const Json &b) { return sortOrderOf(a) < sortOrderOf(b); });
    // Walks the board up to the stage and remembers the last working fixed slug passed. With lead,
    // approved, measure, production, asking for measure passes lead and approved and gives
    // "approved".
    std::string fixed = "lead";
    for (const Json &other : board) {
        if (recordId(other) == recordId(stage))
            break;
        const std::string before = textOf(other, "slug");
        if (isFixedStage(before) && !isClosingFixedStage(before))
            fixed = before;
    }
    return fixed;
}

void keepStageOnBoard(Records &records, std::int64_t companyId, Json &changes)
{
    // A kanban stage given in the write takes precedence: `stage` is used for the lookup only when
    // no `kanban_stage_id` came with it.
    if (!changes.contains("kanban_stage_id") && changes.contains("stage")) {
        const auto named = recordsWhere(
            records, scopeOf(companyId, kBoardStages), "slug", textOf(changes, "stage"));
        if (!named.empty())
            changes["kanban_stage_id"] = std::to_string(recordId(named.front()));
    }
    // Also runs after the lookup above filled in the id. An id that finds no stage leaves `stage`
    // as it was given.
    if (const auto stageId = idOf(changes, "kanban_stage_id")) {
        if (const auto stage = records.find(scopeOf(companyId, kBoardStages), *stageId))
            changes["stage"] = fixedStageOf(records, companyId, *stage);
    }
}

} // namespace backend
