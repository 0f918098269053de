#pragma once

#include "backend/projects/stage_moves.h"
#include "backend/server/database.h"
#include "backend/server/records.h"
#include "backend/server/write_as.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace backend {

class AuditTrail;
class Resources;
struct Session;

/// The company's automatic transitions: when a business event happens to a project ("quote_sent",
/// "order_created"...), the company's rule for it (its stored CRM workflow, else the default
/// rule) moves the project from the rule's stage (any stage when it names none) to its target,
/// as a move by hand would, automatic actions included, made by the person whose write the event
/// is. A target of "next_scheduled" is the stage of the project's next open activity: the target
/// of its kind's scheduling rule, else the stage whose role is its kind. A rule that is off, that
/// waits for a user's confirmation, whose stage the project is not in, or whose move the target's
/// checks or actions refuse moves nothing; the event's own write stands in every case. A refused
/// move is kept in the project's history ("stage_move_refused") and told to the request that
/// made the event (`takeRefusals`).
class StageAutomation {
public:
    StageAutomation(Database &db, Records &records, Resources &resources, Outbox &outbox,
        WriteAs writeAs, AuditTrail &trail)
        : _db(db)
        , _records(records)
        , _trail(trail)
        , _moves(db, records, resources, outbox, std::move(writeAs))
    { }

    /// The moves the rules refused since the last call, each `project_id`, `event`, `stage`
    /// (the target's slug), `stage_name`, `error_code` and `message`; forgets them.
    Json takeRefusals();

    /// The moves the rules make, for a move asked for by another record's write.
    StageMoves &moves() { return _moves; }

    /// While one is held, events run no rule: what a stage's actions write for a move never
    /// sets off another move.
    class EventHold {
    public:
        explicit EventHold(int &held)
            : _held(held)
        {
            ++_held;
        }
        ~EventHold() { --_held; }
        EventHold(const EventHold &) = delete;
        EventHold &operator=(const EventHold &) = delete;

    private:
        int &_held;
    };
    [[nodiscard]] EventHold holdEvents() { return EventHold(_held); }

    /// Runs the rule of `event` for the project, when there is one, made by `by` (none for an
    /// event no person's write made); the move keeps the user's `choices` of its automatic
    /// actions (the `skip_*` flags and the overrides a move takes).
    void onEvent(const Session *by, std::int64_t companyId, std::optional<std::int64_t> projectId,
        std::string_view event, const Json &choices = Json::object());
    /// The same for the project a quote belongs to.
    void onQuoteEvent(const Session *by, std::int64_t companyId, const Json &quote,
        std::string_view event, const Json &choices = Json::object());
    /// The rule of an activity's type (`<type>_scheduled`, or `<type>_completed` when
    /// `completed`) for its project, and, for the last open activity of the project completed,
    /// `all_activities_completed`. A scheduling rule that waits for a confirmation runs only
    /// when `confirmed`, and one that does not runs only when not, so each moves once.
    void onActivityEvent(const Session *by, std::int64_t companyId, const Json &activity,
        bool completed, bool confirmed = false);

private:
    void run(const Session *by, std::int64_t companyId, std::optional<std::int64_t> projectId,
        std::string_view event, const Json &choices, std::optional<bool> confirmed);
    /// The rule the company runs for `event`: its own, else the default one; none for an
    /// unknown event.
    std::optional<Json> ruleFor(std::int64_t companyId, std::string_view event);
    /// The slug of the stage the project is in: its kanban stage's, else its stage field's.
    std::string currentSlug(std::int64_t companyId, const Json &project);
    /// The slug of the stage of the project's next open activity; empty when it has none.
    std::string nextScheduledSlug(std::int64_t companyId, std::int64_t projectId);

    Database &_db;
    Records &_records;
    AuditTrail &_trail;
    StageMoves _moves;
    int _held = 0;
    Json _refusals = Json::array();
};

} // namespace backend
