#pragma once

#include "core/utils/geo_point.h"
#include "data/models/calendar/scheduled_activity_enums.h"

#include <QDate>
#include <QList>
#include <QString>

class QLocale;

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <functional>
#include <optional>

struct Company;
struct RouteDirections;
struct ScheduledActivity;

/// Which activity the route information is for. Only the id and the address tell two keys
/// apart: a key that differs only in its date or point finds the entry already worked out.
struct ActivityRouteInfoParams {
    QString activityId;
    QString address;
    std::optional<QDate> date;
    std::optional<double> latitude;
    std::optional<double> longitude;

    /// The key of `activity`; none when it has neither an address nor both coordinates.
    static std::optional<ActivityRouteInfoParams> of(const ScheduledActivity &activity);
    bool operator==(const ActivityRouteInfoParams &other) const
    {
        return activityId == other.activityId && address == other.address;
    }
};

std::size_t qHash(const ActivityRouteInfoParams &params, std::size_t seed = 0);

/// Another appointment of the same day, with its straight-line distance from the company.
struct SameDayActivity {
    QString id;
    ScheduledActivityType type = ScheduledActivityType::Template;
    /// The company's own type of a custom activity.
    std::optional<QString> typeKey;
    ScheduledActivityStatus status = ScheduledActivityStatus::NotStarted;
    QString address;
    std::optional<QString> time;
    std::optional<QString> projectTitle;
    std::optional<double> distanceKm;

    bool operator==(const SameDayActivity &) const = default;
};

/// Where an activity is, where the drive to it starts, how long it is and what else is on that
/// day.
struct ActivityRouteInfo {
    GeoPoint destination;
    std::optional<GeoPoint> company;
    std::optional<double> distanceKm;
    std::optional<qint64> durationMinutes;
    std::optional<QString> companyAddress;
    QList<SameDayActivity> sameDayActivities;
    bool useMiles = true;
    QList<GeoPoint> routePath;
    bool fromCurrentLocation = false;

    /// Empty without a distance; in the company's unit otherwise.
    [[nodiscard]] QString formattedDistance(const QLocale &numbers) const;
    /// Empty without a time; "~45 min", "~1h", "~1h 35min".
    [[nodiscard]] QString formattedDuration() const;
    [[nodiscard]] bool hasRoutePath() const { return routePath.size() >= 2; }
};

/// What the computation asks of the outside world. Every function may fail except `geocode`,
/// which answers none for an address it cannot place.
struct ActivityRouteInfoSources {
    std::function<QCoro::Task<std::optional<GeoPoint>>(QString)> geocode;
    /// The backend's geocoder, asked when `geocode` finds nothing.
    std::function<QCoro::Task<std::optional<GeoPoint>>(QString)> backendGeocode;
    /// The signed-in user's company record; none without a company.
    std::function<QCoro::Task<std::optional<Company>>()> company;
    /// Road directions from the first point to the second; none when the backend has none.
    std::function<QCoro::Task<std::optional<RouteDirections>>(GeoPoint, GeoPoint)> directions;
    /// The activities of one day.
    std::function<QCoro::Task<QList<ScheduledActivity>>(QDate)> dayActivities;
    /// The user's own position as it is known now; never the locale's default point.
    std::optional<GeoPoint> userPosition;
};

/// The route information of one activity; none when the activity's point cannot be found. The
/// failures of the company, the directions and the day's activities are logged and absorbed.
QCoro::Task<std::optional<ActivityRouteInfo>> computeActivityRouteInfo(
    ActivityRouteInfoParams params, ActivityRouteInfoSources sources);
