#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {

struct Session;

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

    /// Answers every path under /daily-routes; nothing for other paths.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response list(std::int64_t companyId, const Request &request);
    Response create(std::int64_t companyId, const Request &request);
    Response available(std::int64_t companyId, const Request &request);
    Response summary(std::int64_t companyId, const Request &request);
    Response autoPlan(std::int64_t companyId, const Request &request);
    Response update(std::int64_t companyId, Json route, const Request &request);
    Response changeStatus(std::int64_t companyId, Json route, const QString &action);
    Response optimize(std::int64_t companyId, Json route);
    Response reorder(std::int64_t companyId, Json route, const Request &request);
    Response addStop(std::int64_t companyId, Json route, const Request &request);
    Response removeStop(std::int64_t companyId, Json route, const QString &stopId);
    Response stopAction(std::int64_t companyId, Json route, const QString &stopId,
        const QString &action, const Request &request);

    [[nodiscard]] Json requireRoute(std::int64_t companyId, const QString &id);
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
