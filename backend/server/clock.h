#pragma once

#include "backend/server/http_types.h"

#include <QDateTime>
#include <QString>

#include <string>

namespace backend {

/// Names the file whose first line, an ISO 8601 date and time, stands for "now" (`--clock-file`),
/// so that tests can move the stand-in through days. Without one, or while the file holds no
/// readable time, the system clock is used.
void setClockFile(const QString &path);

/// Now in UTC, from the clock file when it holds a time.
QDateTime clockNow();
/// `clockNow` as ISO 8601 text in UTC with milliseconds: what records are stamped with.
std::string nowText();

/// The project or phase with `days_in_stage`: the whole days from when it entered its stage
/// (`stage_changed_at`, else its `created_at`) to `clockNow`; 0 when neither is readable or
/// the time lies ahead.
Json withDaysInStage(Json record);

} // namespace backend
