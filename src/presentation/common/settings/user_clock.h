#pragma once

#include <QDate>
#include <QDateTime>

namespace state {
class Container;
}

/// The user's wall clock: the application clock's instant in the zone the user's dates are shown
/// in (the company's, else the user's own), whatever the machine's zone. Every "today" a user
/// sees (a picker's default and limits, a document's date, a file's name) and every "now" a
/// date is measured from is read here, never from the machine's clock.
[[nodiscard]] QDateTime userNow(state::Container &scope);
[[nodiscard]] QDate userToday(state::Container &scope);
