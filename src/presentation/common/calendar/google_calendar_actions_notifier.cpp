#include "presentation/common/calendar/google_calendar_actions_notifier.h"

#include "data/repositories/calendar/google_calendar_repository.h"
#include "presentation/common/calendar/google_calendar_providers.h"

#include "state/container.h"

namespace {

std::shared_ptr<GoogleCalendarRepository> googleRepository(state::Ref &ref)
{
    return ref.read(googleCalendarRepositoryProvider(
        ref.read(googlecalendarproviders::currentCompanyIdProvider)));
}

} // namespace

// Kept: the holder only writes; it keeps nothing the backend sends, so its build reads nothing.
QCoro::Task<QString> GoogleCalendarActionsNotifier::signInAddress()
{
    const auto repository = googleRepository(ref());
    co_return co_await repository->getAuthUrl();
}

QCoro::Task<> GoogleCalendarActionsNotifier::disconnect()
{
    const auto repository = googleRepository(ref());
    co_await repository->disconnect();
    // Kept: the Google holders name no backend resource, so no change notice reloads them.
    invalidate(googleCalendarStatusProvider);
    invalidate(googleCalendarEventsProvider);
}

QCoro::Task<> GoogleCalendarActionsNotifier::selectCalendars(
    QList<std::pair<QString, QStringList>> chosen)
{
    const auto repository = googleRepository(ref());
    for (const auto &[accountId, calendars] : chosen)
        co_await repository->updateSelectedCalendars(accountId, calendars);
    // Kept: the Google holders name no backend resource, so no change notice reloads them.
    invalidate(googleCalendarsProvider);
    invalidate(googleCalendarEventsProvider);
}
