#pragma once

#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// Refuses (422) a week of work hours (an object of weekdays, each with `start`, `end` and a
/// break under `breakStart` and `breakEnd`, their times "HH:MM") in which a worked day ends
/// before it starts, or a break has one end only, ends before it starts or lies outside its day.
/// A day off, or a day without both its times, is not compared. `where` names the week
/// ("work_hours").
void checkWorkHours(
    const Json &week, const std::string &where, const char *breakStart, const char *breakEnd);

} // namespace backend
