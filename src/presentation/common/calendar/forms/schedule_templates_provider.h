#pragma once

#include "data/models/calendar/schedule_template.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The company's active schedule templates, by their sort order.
QCoro::Task<QList<ScheduleTemplate>> loadActiveScheduleTemplates(state::Ref &ref);

inline const auto activeScheduleTemplatesProvider
    = state::futureProvider(loadActiveScheduleTemplates);
