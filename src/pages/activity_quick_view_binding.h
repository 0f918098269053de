#pragma once

namespace state {
class Container;
}

/// Gives the views outside the calendar the calendar's quick view of an activity.
void bindActivityQuickView(state::Container &container);
