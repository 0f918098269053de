#pragma once

#include "data/models/projects/deadline_reminder.h"

#include "state/providers.h"

#include <qcoro/qcorotask.h>

/// The day's deadline summary: overdue, due-today and upcoming projects, expiring quotes and
/// quotes waiting for the client's answer.
QCoro::Task<DailySummary> loadDailySummary(state::Ref &ref);

inline const auto dailySummaryProvider = state::futureProvider(loadDailySummary);
