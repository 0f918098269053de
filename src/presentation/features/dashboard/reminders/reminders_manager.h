#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/projects/project_requests.h"

#include "state/state.h"

#include <QString>

/// The reminders' writes hold no data.
struct RemindersIdle {
    bool operator==(const RemindersIdle &) const = default;
};

/// Changes, reschedules, cancels and deletes deadline reminders. A failure reaches the caller;
/// each write's change notice loads the reminder lists again.
class RemindersManager final : public state::Notifier<RemindersIdle> {
public:
    RemindersIdle build() override { return {}; }

    QCoro::Task<> update(ReminderUpdate change);
    QCoro::Task<> reschedule(QString reminderId, DateTime remindDate);
    QCoro::Task<> cancel(QString reminderId);
    QCoro::Task<> remove(QString reminderId);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto remindersManagerProvider
    = state::notifierProvider<RemindersManager>(state::Lifetime::KeepAlive);
