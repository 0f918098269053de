#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The calendar's settings pages (calendar settings, activity types, schedule templates, work
/// hours, Google Calendar, holiday messages, the calendar feed), built over `container` (which
/// must outlive the router's pages).
std::vector<router::Route> calendarSettingsRoutes(state::Container &container);
