#pragma once

#include "data/models/calendar/daily_route.h"

#include <QList>

struct WaitingFieldAction;

/// The route as the crew worked it: the steps at its stops that wait for the backend applied in
/// the order made, as the backend will apply them (a refused or set-aside step changes nothing).
[[nodiscard]] DailyRoute routeAsMade(DailyRoute route, const QList<WaitingFieldAction> &waiting);
