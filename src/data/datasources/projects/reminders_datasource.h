/*
 * Declares the reminder calls as virtual coroutines over a shared API client, so a subclass can
 * replace any of them.
 */
#pragma once

#include "core/utils/time/date_time.h"
#include "data/datasources/base_datasource.h"
#include "data/models/projects/project_requests.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// These types are only declared here, so code that awaits a result and uses it must include their
// full definitions itself.
class ApiClient;
struct DailySummary;
struct DeadlineReminder;

/// Deadline reminders on the backend and the day's summary of them.
class RemindersDataSource : public BaseDataSource {
public:
    explicit RemindersDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<QList<DeadlineReminder>> getReminders(
        std::optional<QString> status, std::optional<QString> type);
    // The update carries the reminder's id along with its new values.
    virtual QCoro::Task<DeadlineReminder> updateReminder(ReminderUpdate update);
    virtual QCoro::Task<DeadlineReminder> rescheduleReminder(QString id, DateTime remindDate);
    virtual QCoro::Task<void> cancelReminder(QString id);
    virtual QCoro::Task<void> deleteReminder(QString id);
    virtual QCoro::Task<DailySummary> getDailySummary();

private:
    std::shared_ptr<ApiClient> _client;
};
