#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// A point in degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

/// Where an activity is, when it has both coordinates.
std::optional<GeoPoint> activityPoint(const Json &activity);
/// Whether an activity can be driven to: it has coordinates or a street address.
bool hasActivityAddress(const Json &activity);
/// The activity where it takes place: at its own address, else at its project's site (an
/// activity a stage books carries no address of its own).
Json placedActivity(Records &records, std::int64_t companyId, Json activity);
/// "12.3 km", "850 m".
std::string readableDistance(double kilometres);
/// "25 min", "1h 05m".
std::string readableDuration(std::int64_t minutes);
/// Minutes of driving at an average of 40 km/h, at least one for any distance.
std::int64_t drivingMinutes(double kilometres);

/// A stored route as clients read it: ids as text, the assignee and crew by name, each stop with
/// its activity's address and short form, the legs and totals, and the progress.
class DailyRouteView {
public:
    DailyRouteView(Database &db, Records &records, std::int64_t companyId)
        : _db(db)
        , _records(records)
        , _companyId(companyId)
    { }

    [[nodiscard]] Json route(const Json &stored) const;
    /// The company's activity of `id` as a route takes it: at its project's site when it has no
    /// address of its own; none for an id of no activity.
    [[nodiscard]] std::optional<Json> activity(const std::string &id) const;

private:
    [[nodiscard]] Json stop(const Json &stored, const std::string &routeId,
        const std::optional<Json> &activity, std::int64_t order) const;
    [[nodiscard]] Json activityBrief(const Json &activity) const;
    /// The company's name for its own activity type `key`; null for a built-in type.
    [[nodiscard]] Json companyTypeName(const std::string &key) const;
    [[nodiscard]] Json person(std::int64_t userId) const;

    Database &_db;
    Records &_records;
    std::int64_t _companyId;
};

} // namespace backend
