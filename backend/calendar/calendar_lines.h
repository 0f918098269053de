#pragma once

#include "backend/server/http_types.h"

#include <QString>

#include <vector>

namespace backend {

/// Reads the appointments of a printed calendar's text, one per line:
///
///     DATE [START[-END]] | TYPE | CLIENT | ADDRESS | ASSIGNEE
///
/// DATE is yyyy-MM-dd; START and END are HH:mm on a 24-hour clock (an END before START is
/// dropped). TYPE is one word. ADDRESS is "street, city, state zip", any tail of which may be
/// left out. The last fields may be left out too. A line that does not follow this (a heading,
/// a page number, a date that does not exist) is no appointment and is skipped. Fields are cut
/// to 200 characters and control characters removed; at most 500 appointments are read.
///
/// Each event has `type` (a known type word in lower case, else "appointment"), `type_raw`,
/// `date`, `start_time`, `end_time`, `duration_minutes`, `client_name`, `address`, `city`,
/// `state`, `zip` and `assignee_name`; what a line lacks is null.
std::vector<Json> readCalendarLines(const QString &text);

} // namespace backend
