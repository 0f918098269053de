#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {

struct Session;

/// A job completed on its own page completes its stop on every route it is a stop of (one not
/// yet done), at `moment`.
void completeStopsOf(Records &records, std::int64_t companyId, const std::string &activityId,
    const std::string &moment);

/// The daily routes of field crews: one assignee (or crew) drives through ordered stops, each a
/// scheduled activity of the route's date. Routes are created empty or filled with the day's
/// activities, reordered by hand or by nearest neighbour, worked through stop by stop, and
/// completed; `auto-plan` places the day's unrouted activities on their assignees' routes.
class DailyRoutes {
public:
    DailyRoutes(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET and POST /daily-routes, GET /daily-routes/available-activities and /summary, and
    /// POST /daily-routes/auto-plan.
    Response list(std::int64_t companyId, const Request &request);
    Response create(std::int64_t companyId, const Request &request);
    Response available(std::int64_t companyId, const Request &request);
    Response summary(std::int64_t companyId, const Request &request);
    Response autoPlan(std::int64_t companyId, const Request &request);

    /// The route of that id, 404 when it is not the company's: every path under one needs it.
    [[nodiscard]] Json requireRoute(std::int64_t companyId, const QString &id);
    /// GET, PUT or PATCH and DELETE /daily-routes/{id}.
    Response show(std::int64_t companyId, const Json &route);
    Response update(std::int64_t companyId, Json route, const Request &request);
    Response remove(const Session &session, const Json &route);
    /// POST /daily-routes/{id}/start and /complete (`action`), /optimize, /reorder and /stops.
    /// Starts or completes the route at the moment the crew made the step (`occurred_at`).
    Response changeStatus(
        std::int64_t companyId, Json route, const QString &action, const Request &request);
    Response optimize(std::int64_t companyId, Json route);
    Response reorder(std::int64_t companyId, Json route, const Request &request);
    Response addStop(std::int64_t companyId, Json route, const Request &request);
    /// DELETE /daily-routes/{id}/stops/{stop}, and POST /daily-routes/{id}/stops/{stop}/navigate,
    /// /start, /complete and /skip; any other `action` is one the stand-in lacks.
    Response removeStop(std::int64_t companyId, Json route, const QString &stopId);
    Response stopAction(std::int64_t companyId, Json route, const QString &stopId,
        const QString &action, const Request &request);
    /// POST /daily-routes/{id}/stops/{stop}/complete: the stop is done, and its job with it
    /// through `completeJob` (the job's own completion, with the request's body: its moment and
    /// whether the install's sign-off is left for later), unless the job is closed already.
    Response completeStop(std::int64_t companyId, Json route, const QString &stopId,
        const Request &request, const std::function<void(std::int64_t activityId)> &completeJob);

private:
    [[nodiscard]] Json save(std::int64_t companyId, const Json &route);
    [[nodiscard]] Json shown(std::int64_t companyId, const Json &route) const;
    [[nodiscard]] std::vector<Json> routesOn(std::int64_t companyId, const std::string &date);
    [[nodiscard]] std::vector<Json> activitiesOn(std::int64_t companyId, const std::string &date);
    /// The ids of the activities that are stops of a route of `date`.
    [[nodiscard]] std::set<std::string> routedOn(std::int64_t companyId, const std::string &date);
    static Json newStop(Json &route, const std::string &activityId);

    Database &_db;
    Records &_records;
};

} // namespace backend
