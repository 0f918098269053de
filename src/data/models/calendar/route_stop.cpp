/*
 * Builds route stops from two sources, scheduled activities and mirrored Google events, and turns
 * a stop into a directions link. An activity's own place and address are preferred, with its
 * project as the fallback. Both factories fill the same struct, so later code can treat the stops
 * alike and tell them apart by source. The link prefers coordinates and falls back to the address
 * text.
 */
#include "data/models/calendar/route_stop.h"

#include "core/utils/json/json_io.h"
#include "data/models/calendar/google_calendar_event.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/scheduled_activity_type_style.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Ends in an open destination parameter, so the value appended to it must already be fit for a
// URL.
const QString kDirectionsAddress = u"https://www.google.com/maps/dir/?api=1&destination="_s;
// The colour digits of GoogleCalendar's default background, with FF in front.
constexpr quint32 kGoogleEventColor = 0xFF4285F4;

struct Coordinates {
    std::optional<double> latitude;
    std::optional<double> longitude;
};

Coordinates coordinatesOf(const ScheduledActivity &activity)
{
    // Latitude and longitude are taken as a pair. Mixing one from the activity with one from the
    // project would point to a place that is neither.
    if (activity.latitude && activity.longitude)
        return { activity.latitude, activity.longitude };
    const auto &project = activity.project;
    if (project && project->latitude && project->longitude)
        return { project->latitude, project->longitude };
    return {};
}

std::optional<QString> addressOf(const ScheduledActivity &activity)
{
    QString address = activity.fullAddress();
    if (address.isEmpty() && activity.project)
        address = activity.project->fullAddress().value_or(QString());
    // Empty text becomes none, so a stop built from an activity never carries an empty address.
    return address.isEmpty() ? std::nullopt : std::optional(address);
}

} // namespace

RouteStop RouteStop::fromActivity(const ScheduledActivity &activity)
{
    const Coordinates coordinates = coordinatesOf(activity);
    const auto &project = activity.project;
    const auto projectName = project ? std::optional(project->name()) : std::nullopt;
    // The conditional yields a temporary copy of the client, which the const reference keeps alive
    // to the end of the function.
    const auto &client = project ? project->client : std::nullopt;
    // The id prefix keeps the two sources apart: activity 7 becomes "activity_7" and event 7
    // "gcal_7". Designated initialisers must follow the order of the members in the struct, and
    // members not named keep their defaults.
    return {
        .id = u"activity_"_s + activity.id,
        .source = RouteStopSource::Internal,
        .title = activityTypeEnglishName(activity.type),
        .subtitle = projectName,
        .address = addressOf(activity),
        .scheduledTime = activity.scheduledTime,
        .endTime = activity.endTime,
        .durationMinutes = activity.durationMinutes,
        .latitude = coordinates.latitude,
        .longitude = coordinates.longitude,
        .color = activityTypeColor(activity.type),
        .icon = activityTypeIcon(activity.type),
        .activityType = activity.type,
        .projectName = projectName,
        .clientName = client ? std::optional(client->name) : std::nullopt,
        .clientPhone = client ? client->phone : std::nullopt,
        .notes = activity.notes,
        .activityId = activity.id,
    };
}

RouteStop RouteStop::fromGoogleEvent(const GoogleCalendarEvent &event)
{
    // Latitude and longitude stay empty here, so geoPoint gives none and navigationUrl uses the
    // location text.
    return {
        .id = u"gcal_"_s + event.id,
        .source = RouteStopSource::GoogleCalendar,
        .title = event.title,
        .subtitle = event.description,
        .address = event.location,
        .scheduledTime = event.startTime(),
        .endTime = event.endTime(),
        .durationMinutes = event.durationMinutes(),
        .color = kGoogleEventColor,
        .icon = u"event"_s,
        .googleEventId = event.id,
        .htmlLink = event.htmlLink,
    };
}

std::optional<GeoPoint> RouteStop::geoPoint() const
{
    // Tests for presence, not for zero, so a point on the equator or the prime meridian is kept.
    if (!latitude || !longitude)
        return std::nullopt;
    return GeoPoint { *latitude, *longitude };
}

std::optional<QString> RouteStop::navigationUrl() const
{
    if (const auto point = geoPoint())
        return kDirectionsAddress + jsonio::realText(point->latitude) + u','
            + jsonio::realText(point->longitude);
    // Encoding keeps characters such as & and # in the address from ending the parameter early,
    // and a space becomes %20. The listed punctuation is left as it is. The encoded bytes are
    // plain ASCII, so reading them as Latin-1 loses nothing.
    if (address && !address->isEmpty())
        return kDirectionsAddress + QString::fromLatin1(QUrl::toPercentEncoding(*address, "!*'()"));
    return std::nullopt;
}
