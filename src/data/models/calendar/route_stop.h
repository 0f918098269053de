#pragma once

#include "core/utils/geo_point.h"
#include "data/models/calendar/scheduled_activity_enums.h"

#include <QString>

#include <optional>

struct GoogleCalendarEvent;
struct ScheduledActivity;

enum class RouteStopSource { Internal, GoogleCalendar };

// One place to drive to on the best route of a day; built fresh for each computation and never
// sent to the backend.
struct RouteStop {
    QString id;
    RouteStopSource source = RouteStopSource::Internal;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> address;
    std::optional<QString> scheduledTime;
    std::optional<QString> endTime;
    std::optional<qint64> durationMinutes;
    std::optional<double> latitude;
    std::optional<double> longitude;
    quint32 color = 0;
    QString icon;
    std::optional<ScheduledActivityType> activityType;
    std::optional<QString> projectName;
    std::optional<QString> clientName;
    std::optional<QString> clientPhone;
    std::optional<QString> notes;
    std::optional<QString> googleEventId;
    std::optional<QString> activityId;
    std::optional<QString> htmlLink;

    // Both coordinates come from one place: the activity when it has both, else its project
    // when that has both, else none.
    static RouteStop fromActivity(const ScheduledActivity &activity);
    // A mirrored event has no coordinates; only its location text leads there.
    static RouteStop fromGoogleEvent(const GoogleCalendarEvent &event);
    [[nodiscard]] std::optional<GeoPoint> geoPoint() const;
    // Directions to the coordinates, else to the address; none without either.
    [[nodiscard]] std::optional<QString> navigationUrl() const;
};
