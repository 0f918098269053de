#pragma once

#include <QDate>
#include <QDateTime>

namespace state {
class Container;
}

/// The calendar's wall clock: the application clock's instant in the zone the user's dates are
/// shown in (the company's, else the user's own), whatever the machine's zone. Today, the now
/// line and the day a new activity starts on are read from it.
[[nodiscard]] QDateTime calendarNow(state::Container &scope);
[[nodiscard]] QDate calendarToday(state::Container &scope);
