/*
 * Loads the reminders for one filter pair through the watched repository, turning each empty
 * filter text into no filter at all.
 */
#include "presentation/features/dashboard/reminders/reminders_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

namespace {

// Maps an empty text to nullopt, so "" sends no value and "pending" is passed on.
std::optional<QString> givenOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

QCoro::Task<QList<DeadlineReminder>> loadReminders(state::Ref &ref, RemindersFilter filter)
{
    ref.reads({ backendresource::reminders });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getReminders(
        givenOrNone(std::get<0>(filter)), givenOrNone(std::get<1>(filter)));
}
