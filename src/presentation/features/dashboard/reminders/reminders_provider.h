#pragma once

#include "data/models/projects/deadline_reminder.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <tuple>

/// A tab's filter: a status and a type by their stored values, empty for any.
using RemindersFilter = std::tuple<QString, QString>;

QCoro::Task<QList<DeadlineReminder>> loadReminders(state::Ref &ref, RemindersFilter filter);

/// The first page of reminders for a filter, while a tab shows it; a write to reminders loads
/// it again.
inline const auto remindersProvider = state::futureProviderFamily<RemindersFilter>(loadReminders);
