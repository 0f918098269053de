#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QDate>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// What a stage's automatic actions would do for one project, as the preview shows it and the
/// move carries it out: which actions are switched on, the activities and tasks with their
/// dates, the project's client and its latest quote.

/// The enabled actions of a stage, in its order; a malformed entry is left out.
std::vector<Json> enabledActions(const Json &stage);

/// Today in the company's time zone (its `timezone`, else UTC), by the stand-in's clock.
QDate companyToday(Database &db, std::int64_t companyId);

/// The activities of a "create_activity" action (its `activities` list, or the action itself
/// as one activity), each with `scheduled_date` set to `today` plus its `days_from_now`.
std::vector<Json> plannedActivities(const Json &action, QDate today);
/// The tasks of a "create_task" action (its `tasks` list, or the action itself), each with its
/// settings and its `due_date`: `today` plus `due_days` or `days_from_now`, today when it gives
/// neither.
std::vector<Json> plannedTasks(const Json &action, QDate today);

/// What an "update_field" action sets on the project: one of the fields the designer offers
/// (`field` priority, stage, internal_notes or deadline; the older names notes and
/// estimated_completion_date read as the last two) and its value, a deadline's "+3" as the day
/// three days after `today`. No value when the action sets none yet. Refuses (422 on `field` or
/// `value`) a field that is not offered or a value the field does not take.
struct StageFieldUpdate {
    std::string field;
    std::optional<Json> value;
};
StageFieldUpdate stageFieldUpdateOf(const Json &action, QDate today);

/// The members of the company's department `departmentId`, in the order of their ids.
std::vector<std::int64_t> departmentMembers(
    Database &db, std::int64_t companyId, const std::string &departmentId);
/// The members a team notice goes to: those whose role is among `roles` and those `memberIds`
/// names, in the order they joined the company; blocked members are left out.
std::vector<std::int64_t> teamMembersOf(
    Database &db, std::int64_t companyId, const Json &roles, const Json &memberIds);

/// The name a client is called by in a stage's texts: its `name`, else its first and last names.
std::string clientNameOf(const Json &client);
/// The name a project goes by in a stage's texts: its `name`, else its `title`.
std::string projectNameOf(const Json &project);

/// The project's client record, or null.
Json clientOf(Records &records, std::int64_t companyId, const Json &project);
/// The project's latest quote, or null.
Json latestQuote(Records &records, std::int64_t companyId, std::int64_t projectId);
/// The deposit a "request_deposit" action asks for: its `percentage` of the quote's total when
/// it gives one, else what the quote asks for.
double depositOf(const Json &action, const Json &quote);

} // namespace backend
