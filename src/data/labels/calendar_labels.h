#pragma once

#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QString>

class QLocale;

#include <optional>

class AppLocalizations;

// The display names of calendar activity types, booking states and live states, and of route
// states, in the catalogue's language.
QString activityTypeLabel(const AppLocalizations &l10n, ScheduledActivityType type);
/// The name of a built-in activity type as the agenda and the departments list it ("Field
/// measure", "Customer Pickup"); a custom type has none of its own and reads as empty.
QString activityKindLabel(const AppLocalizations &l10n, ScheduledActivityType type);
QString activityStatusLabel(const AppLocalizations &l10n, ScheduledActivityStatus status);
QString activityCurrentStateLabel(const AppLocalizations &l10n, ActivityCurrentState state);
// From the application's catalogue; English before one is installed.
QString dailyRouteStatusLabel(DailyRouteStatus status);

// "09:00 - 11:00" on the user's clock: to the end time, else to the start plus the duration
// (wrapping past midnight), else the start alone. Nothing without a start time.
std::optional<QString> activityTimeRange(const ScheduledActivity &activity);
// The same span for the short activity of a route stop, which has no end time.
std::optional<QString> routeStopTimeRange(const RouteStopActivity &activity);
// The kind of a route stop's activity: the company's name for its own kind, the catalogue's
// for a built-in one; the key as sent only for a kind the company no longer names.
QString routeStopTypeLabel(const AppLocalizations &l10n, const RouteStopActivity &activity);
// The catalogue's name of the built-in type `key` ("install" is "Installation"); any other key,
// a company's own, as it stands.
QString activityTypeKeyLabel(const AppLocalizations &l10n, const QString &key);
// A route's or a leg's length in the user's units ("3.1 mi", "5 km"); none when not measured.
std::optional<QString> routeDistanceText(
    std::optional<qint64> meters, bool metric, const QLocale &numbers);
