#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <optional>

/// The period of a report: "today", "week", ..., "all", or "custom" with a start and an end.
struct ReportPeriod {
    QString period;
    std::optional<DateTime> start;
    std::optional<DateTime> end;
};
