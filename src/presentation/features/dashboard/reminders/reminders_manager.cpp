/*
 * Forwards changes to reminders to the CRM repository, which each method reads anew and then
 * awaits. Nothing is caught here, so a failure reaches the awaiting caller.
 */
#include "presentation/features/dashboard/reminders/reminders_manager.h"

#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

// Parameters are taken by value because a reference could dangle once the coroutine is suspended.
QCoro::Task<> RemindersManager::update(ReminderUpdate change)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->updateReminder(std::move(change));
}

QCoro::Task<> RemindersManager::reschedule(QString reminderId, DateTime remindDate)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->rescheduleReminder(std::move(reminderId), remindDate);
}

QCoro::Task<> RemindersManager::cancel(QString reminderId)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->cancelReminder(std::move(reminderId));
}

QCoro::Task<> RemindersManager::remove(QString reminderId)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->deleteReminder(std::move(reminderId));
}
