#pragma once

#include "data/models/calendar/daily_route.h"

#include <QColor>
#include <QString>

#include <optional>

/// The colour of a route's status badge.
QColor dailyRouteStatusColor(DailyRouteStatus status);
/// The colour of a stop's number circle.
QColor routeStopStatusColor(RouteStopStatus status);
/// An activity's colour text ("#RRGGBB") as an opaque colour; grey when there is none or it does
/// not read as six hexadecimal digits.
QColor routeActivityColor(const std::optional<QString> &color);
