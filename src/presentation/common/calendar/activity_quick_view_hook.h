#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/state.h"

#include <functional>

class QWidget;

/// Opens an activity's quick-view sheet over the window of the given widget; the calendar's
/// screens provide it at start-up. Until they do, openers show the activity's page instead.
using ActivityQuickView
    = std::function<void(QWidget *context, state::Scope &scope, const ScheduledActivity &)>;

inline const auto activityQuickViewProvider = state::provider(
    [](state::Ref &) { return ActivityQuickView {}; }, state::Lifetime::KeepAlive);
