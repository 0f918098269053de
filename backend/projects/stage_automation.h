#pragma once

#include "backend/projects/stage_moves.h"
#include "backend/server/database.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace backend {

class Resources;

/// The company's automatic transitions: when a business event happens to a project ("quote_sent",
/// "order_created"...), the company's rule for it (its stored CRM workflow, else the default
/// rule) moves the project from the rule's stage (any stage when it names none) to its target,
/// as a move by hand would, automatic actions included. A rule that is off, that waits for a
/// user's confirmation, whose stage the project is not in, or whose move the target's entry
/// checks refuse moves nothing; the event's own write stands in every case.
class StageAutomation {
public:
    StageAutomation(Database &db, Records &records, Resources &resources, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _moves(db, records, resources, outbox)
    { }

    /// The moves the rules make, for a move asked for by another record's write.
    StageMoves &moves() { return _moves; }

    /// Runs the rule of `event` for the project, when there is one; the move keeps the user's
    /// `choices` of its automatic actions (the `skip_*` flags and the overrides a move takes).
    void onEvent(std::int64_t companyId, std::optional<std::int64_t> projectId,
        std::string_view event, const Json &choices = Json::object());
    /// The same for the project a quote belongs to.
    void onQuoteEvent(std::int64_t companyId, const Json &quote, std::string_view event,
        const Json &choices = Json::object());
    /// The rule of an activity's type (`<type>_scheduled`, or `<type>_completed` when
    /// `completed`) for its project. A scheduling rule that waits for a confirmation runs only
    /// when `confirmed`, and one that does not runs only when not, so each moves once.
    void onActivityEvent(
        std::int64_t companyId, const Json &activity, bool completed, bool confirmed = false);

private:
    void run(std::int64_t companyId, std::optional<std::int64_t> projectId, std::string_view event,
        const Json &choices, std::optional<bool> confirmed);
    /// The rule the company runs for `event`: its own, else the default one; none for an
    /// unknown event.
    std::optional<Json> ruleFor(std::int64_t companyId, std::string_view event);
    /// The slug of the stage the project is in: its kanban stage's, else its stage field's.
    std::string currentSlug(std::int64_t companyId, const Json &project);

    Database &_db;
    Records &_records;
    StageMoves _moves;
};

} // namespace backend
