#pragma once

#include "data/models/calendar/calendar_settings.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// A company's calendar settings, keyed by company id; an empty id reads the signed-in company's,
/// and the built-in defaults stand in while no company is signed in.
QCoro::Task<CalendarSettings> loadCalendarSettings(state::Ref &ref, QString companyId);

inline const auto calendarSettingsProvider
    = state::futureProviderFamily<QString>(loadCalendarSettings);
