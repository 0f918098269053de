/*
 * Carries a project to another kanban column, or to another place in its own, as one sequence: the
 * body is read, the entry checks run, the project gets its new stage, the columns it left and
 * entered are numbered again, and the target's automatic actions run last. Those actions can lead
 * to a further move, so a count kept per thread limits the nesting. `stageOfWrite` tells whether a
 * general write of a project amounts to such a move.
 */
#include "backend/projects/stage_moves.h"

#include "backend/projects/fixed_stage.h"
#include "backend/quotes/sales_support.h"
#include "backend/reviews/review_requests.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kMovedProjects = "projects";

// A stage's action may move the project on once ("Update field: Status"); the stage it enters
// that way moves it no further, so that two stages can never send a project to and fro.
constexpr int kMostNestedMoves = 1;
// Counts the moves on this thread's call stack; moves that run on other threads do not add to it.
thread_local int movesUnderway = 0;

// Lowers the count on every way out of `move`, a thrown refusal included. A copy would lower it
// twice, so copying is ruled out.
class MoveUnderway {
public:
    MoveUnderway() { ++movesUnderway; }
    ~MoveUnderway() { --movesUnderway; }
    MoveUnderway(const MoveUnderway &) = delete;
    MoveUnderway &operator=(const MoveUnderway &) = delete;
};

std::int64_t kanbanOrderOf(const Json &project)
{
    const auto order = project.find("kanban_order");
    return order != project.end() && order->is_number_integer() ? order->get<std::int64_t>() : 0;
}

} // namespace

Response StageMoves::move(const Session *mover, std::int64_t companyId, std::int64_t projectId,
    const Json &body, bool reorder)
{
    const RecordScope scope = scopeOf(companyId, kMovedProjects);
    const Json project = requireRecord(_records, scope, projectId);
    FieldReader reader(body);
    std::optional<std::int64_t> place;
    if (reorder) {
        const auto order = body.find("new_order");
        if (order == body.end() || !order->is_number_integer() || order->get<std::int64_t>() < 0)
            reader.fail("new_order", "The new_order field must be a whole number from 0.");
        else
            place = order->get<std::int64_t>();
    }
    // Both cases are brought to an optional of an optional. On a reorder the stage may be missing,
    // and the project then stays in its own column.
    const auto slug = reorder ? reader.optionalText("stage", 64)
                              : std::optional(std::optional(reader.requiredText("stage", 64)));
    reader.throwIfFailed();
    StageActions::checkBody(body);

    const std::string fromStageId = textOf(project, "kanban_stage_id");
    std::optional<Json> target;
    if (slug && *slug)
        target = _rules.stageBySlug(companyId, **slug);
    const std::string targetId = target ? std::to_string(recordId(*target)) : fromStageId;
    const bool moving = target && targetId != fromStageId;
    // The count is read before this move adds itself: the first move sees 0, one made by its
    // actions sees 1 and passes, and a third inside that sees 2 and is refused. A mere change of
    // place is not refused here.
    if (moving && movesUnderway > kMostNestedMoves)
        throw refusal(
            "stage", "A stage entered by another stage's action moves the project no further.");
    const MoveUnderway underway;
    if (moving) {
        // Both checks come before the first write, so a refusal from either leaves the project and
        // the columns as they were.
        _rules.checkEntry(companyId, fromStageId, *target, projectId);
        _rules.checkFinalEntry(companyId, *target, projectId);
        Json changes { { "kanban_stage_id", targetId },
            { "stage", fixedStageOf(_records, companyId, *target) },
            { "stage_changed_at", nowText() } };
        const Json moved = *_records.update(scope, projectId, changes);
        requestReviewOnCompletion(_db, companyId, project, moved, mover);
        // The column left behind closes its gap. A project that had no stage leaves no column to
        // number.
        if (!fromStageId.empty())
            renumber(companyId, fromStageId, projectId, std::nullopt);
    }
    // A move that gives no place enters the column at the top, as place 0. Naming the project's
    // own stage without a place renumbers nothing.
    if (!targetId.empty() && (moving || place))
        renumber(companyId, targetId, projectId, place.value_or(0));
    // The project is read again because the numbering has written to it since its stage was set.
    // The reply below reads it once more, so that it shows what the actions changed.
    const Json results = moving
        ? _actions.run(mover, companyId, *_records.find(scope, projectId), *target, body)
        : Json::array();
    return Response::ok(
        Json { { "project", _resources.decorate(scope, *_records.find(scope, projectId)) },
            { "action_results", results } });
}

std::optional<std::string> StageMoves::stageOfWrite(
    std::int64_t companyId, std::int64_t projectId, const Json &changes)
{
    const Json project = requireRecord(_records, scopeOf(companyId, kMovedProjects), projectId);
    const std::string current = textOf(project, "kanban_stage_id");
    // A `kanban_stage_id` that is not null decides alone; a `stage` sent beside it is not looked
    // at.
    if (const auto id = changes.find("kanban_stage_id"); id != changes.end() && !id->is_null()) {
        const Json stage = _rules.stageById(companyId, idText(*id));
        if (std::to_string(recordId(stage)) == current)
            return std::nullopt;
        return textOf(stage, "slug");
    }
    const auto stage = changes.find("stage");
    if (stage == changes.end() || !stage->is_string() || textOf(project, "stage") == *stage)
        return std::nullopt;
    const Json target = _rules.stageBySlug(companyId, stage->get<std::string>());
    if (std::to_string(recordId(target)) == current)
        return std::nullopt;
    return stage->get<std::string>();
}

void StageMoves::renumber(std::int64_t companyId, const std::string &stageId,
    std::int64_t projectId, std::optional<std::int64_t> place)
{
    const RecordScope scope = scopeOf(companyId, kMovedProjects);
    std::vector<Json> column = recordsWhere(_records, scope, "kanban_stage_id", stageId);
    // The sort is stable, so projects with equal numbers, or with none (read as 0), keep the order
    // they were read in.
    std::stable_sort(column.begin(), column.end(),
        [](const Json &a, const Json &b) { return kanbanOrderOf(a) < kanbanOrderOf(b); });
    std::vector<std::int64_t> ids;
    for (const Json &project : column) {
        if (recordId(project) != projectId)
            ids.push_back(recordId(project));
    }
    if (place) {
        // In a column 5, 8, 9, sending project 8 to place 7 first leaves 5, 9; the place is
        // clamped to 2 and the result is 5, 9, 8.
        const auto at = std::min<std::int64_t>(*place, std::int64_t(ids.size()));
        ids.insert(ids.begin() + at, projectId);
    }
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const auto current = std::find_if(column.begin(), column.end(),
            [&](const Json &project) { return recordId(project) == ids[index]; });
        // Only projects whose number changes are written. One without a `kanban_order` reads as 0
        // and would look right at the top, hence the separate test that the field is there.
        if (current == column.end() || kanbanOrderOf(*current) != std::int64_t(index)
            || !current->contains("kanban_order"))
            _records.update(scope, ids[index], Json { { "kanban_order", std::int64_t(index) } });
    }
}

} // namespace backend
