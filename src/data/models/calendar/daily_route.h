/*
 * Declares the value types for a day's routes and the JSON names of their states. The records
 * contain each other by value, from the summary through route, stop, activity and project to the
 * client, so copying one copies what it holds and there are no pointers to manage. An inner type
 * is declared before the type that holds it, because an optional member needs a complete type.
 * Optional members keep "not given" apart from zero or empty text. Dates and times are carried as
 * text.
 */
#pragma once

#include "core/utils/enum_name.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

// State of a whole route, separate from the states of its stops; nothing here derives one from the
// other. Draft is the starting value and the fallback when reading.
enum class DailyRouteStatus { Draft, Scheduled, InProgress, Completed, Cancelled };

// Pairs each state with its text in JSON. The array size is written out, so a new state needs a
// row here and a higher count. Changing a text changes the JSON format.
inline constexpr std::array<jsonio::EnumName<DailyRouteStatus>, 5> kDailyRouteStatusNames { {
    { DailyRouteStatus::Draft, "draft" },
    { DailyRouteStatus::Scheduled, "scheduled" },
    { DailyRouteStatus::InProgress, "in_progress" },
    { DailyRouteStatus::Completed, "completed" },
    { DailyRouteStatus::Cancelled, "cancelled" },
} };

// State of a single stop. Completed and Skipped are kept apart because only Completed adds to the
// route's count of finished stops.
enum class RouteStopStatus { Pending, EnRoute, Arrived, InProgress, Completed, Skipped };

// The same rule holds as for the route states: one row for each state, and a count that matches.
inline constexpr std::array<jsonio::EnumName<RouteStopStatus>, 6> kRouteStopStatusNames { {
    { RouteStopStatus::Pending, "pending" },
    { RouteStopStatus::EnRoute, "en_route" },
    { RouteStopStatus::Arrived, "arrived" },
    { RouteStopStatus::InProgress, "in_progress" },
    { RouteStopStatus::Completed, "completed" },
    { RouteStopStatus::Skipped, "skipped" },
} };

// A person who drives a route or rides with its crew.
struct RouteAssignedUser {
    // A number, like `assignedTo` in the route; the other ids in this header are text.
    qint64 id = 0;
    QString name;
    std::optional<QString> email;
    std::optional<QString> avatarUrl;

    static RouteAssignedUser fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Compares all members, so the same person with and without an email is not equal. Compare
    // `id` to ask whether two entries mean the same user.
    bool operator==(const RouteAssignedUser &) const = default;
};

std::size_t qHash(const RouteAssignedUser &value, std::size_t seed = 0);

// The customer of a stop's project, reduced to a name and contact details.
struct RouteStopClient {
    QString id;
    QString name;
    std::optional<QString> phone;
    std::optional<QString> email;

    static RouteStopClient fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const RouteStopClient &) const = default;
};

std::size_t qHash(const RouteStopClient &value, std::size_t seed = 0);

struct RouteStopProject {
    QString id;
    QString name;
    std::optional<QString> code;
    // Empty when the project has no client, so test it before reading a name or phone.
    std::optional<RouteStopClient> client;
    std::optional<double> totalAreaSqft;

    static RouteStopProject fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const RouteStopProject &) const = default;
};

std::size_t qHash(const RouteStopProject &value, std::size_t seed = 0);

// The activity visited at a stop, in short form; its type and status are the texts as sent.
struct RouteStopActivity {
    QString id;
    QString type;
    std::optional<QString> typeLabel;
    std::optional<QString> color;
    std::optional<QString> status;
    std::optional<QString> scheduledTime;
    std::optional<qint64> durationMinutes;
    std::optional<QString> notes;
    // Reaching the client from a stop passes three optionals, `activity`, `project` and `client`,
    // and each can be empty.
    std::optional<RouteStopProject> project;

    static RouteStopActivity fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const RouteStopActivity &) const = default;
};

std::size_t qHash(const RouteStopActivity &value, std::size_t seed = 0);

// One visit on a route, with the planned times and the actual ones side by side. `dailyRouteId`
// and `scheduledActivityId` refer to their records by id, while `activity` can carry the visited
// one itself.
struct DailyRouteStop {
    QString id;
    QString dailyRouteId;
    QString scheduledActivityId;
    // The position as sent. Nothing here sorts by it, so the order of the list and this number can
    // differ.
    qint64 stopOrder = 0;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> fullAddress;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Read from its own key and not worked out from the two values above, so test the optionals
    // themselves before using them.
    bool hasCoordinates = false;
    std::optional<QString> navigationUrl;
    std::optional<QString> estimatedArrival;
    std::optional<QString> estimatedDeparture;
    std::optional<qint64> estimatedDurationMinutes;
    std::optional<qint64> travelTimeFromPreviousMinutes;
    std::optional<QString> travelTimeHuman;
    std::optional<qint64> distanceFromPreviousMeters;
    std::optional<QString> distanceHuman;
    /// When the crew set out for the stop.
    std::optional<QString> navigatedAt;
    std::optional<QString> actualArrival;
    std::optional<QString> actualDeparture;
    RouteStopStatus status = RouteStopStatus::Pending;
    std::optional<QString> notes;
    std::optional<RouteStopActivity> activity;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static DailyRouteStop fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DailyRouteStop &) const = default;
};

std::size_t qHash(const DailyRouteStop &value, std::size_t seed = 0);

// The planned drive of one person or crew through a day's activities.
struct DailyRoute {
    QString id;
    QString companyId;
    // The id and the record below are separate and either can be empty. crewNames uses only the
    // record, so a route with just this id yields no driver name.
    std::optional<qint64> assignedTo;
    std::optional<RouteAssignedUser> assignedUser;
    // May include the driver too; crewNames drops the repeat.
    QList<RouteAssignedUser> crew;
    QString routeDate;
    std::optional<QString> name;
    std::optional<QString> startAddress;
    std::optional<double> startLatitude;
    std::optional<double> startLongitude;
    std::optional<QString> endAddress;
    std::optional<double> endLatitude;
    std::optional<double> endLongitude;
    bool returnToStart = true;
    // The total as sent, which need not equal `stops.size()`.
    qint64 totalStops = 0;
    std::optional<qint64> totalDistanceMeters;
    std::optional<QString> totalDistanceHuman;
    std::optional<qint64> totalDurationMinutes;
    std::optional<QString> totalDurationHuman;
    std::optional<qint64> totalTravelMinutes;
    std::optional<qint64> totalWorkMinutes;
    std::optional<QString> routePolyline;
    bool isOptimized = false;
    std::optional<QString> optimizedAt;
    std::optional<QString> optimizationMethod;
    DailyRouteStatus status = DailyRouteStatus::Draft;
    // Percent done, 0 to 100.
    double progress = 0;
    std::optional<QString> startedAt;
    std::optional<QString> completedAt;
    std::optional<QString> notes;
    // completedStopsCount works on this list, so it gives 0 for a route whose stops are not filled
    // in, whatever `totalStops` says.
    QList<DailyRouteStop> stops;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // The driver's name, then the crew's, each once and none empty.
    [[nodiscard]] QStringList crewNames() const;
    // "Ana", "Ana + Ben", "Ana + Ben +3".
    [[nodiscard]] QString crewLabel() const;
    // Skipped stops do not count.
    [[nodiscard]] qint64 completedStopsCount() const;

    static DailyRoute fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DailyRoute &) const = default;
};

std::size_t qHash(const DailyRoute &value, std::size_t seed = 0);

// The routes of one date with their totals.
struct DailyRouteSummary {
    QString date;
    qint64 totalRoutes = 0;
    qint64 totalActivities = 0;
    qint64 activitiesAssigned = 0;
    qint64 activitiesUnassigned = 0;
    // Kilometres and hours here, but metres and minutes in a route: 12500 metres there are 12.5
    // here, and 90 minutes are 1.5.
    double totalDistanceKm = 0;
    double totalDurationHours = 0;
    QList<DailyRoute> routes;

    static DailyRouteSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Compares the routes in order, so the same routes in another order are not equal.
    bool operator==(const DailyRouteSummary &) const = default;
};

std::size_t qHash(const DailyRouteSummary &value, std::size_t seed = 0);
