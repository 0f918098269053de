#include "presentation/common/calendar/google_calendar_actions_notifier.h"

#include "core/route_ids/entry_route_ids.h"
#include "data/repositories/calendar/google_calendar_repository.h"
#include "presentation/common/calendar/google_calendar_providers.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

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

QCoro::Task<QString> GoogleCalendarActionsNotifier::addAccountAddress()
{
    const auto repository = googleRepository(ref());
    // The application's own link scheme: the system hands such a link back to the application.
    const QString comeBack = u"torvanel:/"_s + locationOf(routeids::googleCalendarCallback);
    auto asking = repository->getAuthUrl(comeBack);
    co_return co_await std::move(asking);
}

QCoro::Task<> GoogleCalendarActionsNotifier::disconnectAccount(QString accountId, bool removeEvents)
{
    const auto repository = googleRepository(ref());
    auto disconnecting = repository->disconnect(accountId, removeEvents);
    co_await std::move(disconnecting);
    // Kept: the Google holders name no backend resource, so no change notice reloads them.
    invalidate(googleCalendarStatusProvider);
    invalidate(googleCalendarEventsProvider);
    invalidate(googleCalendarsProvider);
}

QCoro::Task<> GoogleCalendarActionsNotifier::updateSyncSettings(QString accountId,
    bool syncToGoogle, std::optional<QString> syncCalendarId, GoogleSyncSettings settings)
{
    const auto repository = googleRepository(ref());
    if (syncToGoogle && !syncCalendarId)
        syncCalendarId = u"primary"_s;
    auto updating = repository->updateSyncSettings(
        std::move(accountId), syncToGoogle, std::move(syncCalendarId), std::move(settings));
    co_await std::move(updating);
    // Kept: the Google holders name no backend resource, so no change notice reloads them.
    invalidate(googleCalendarStatusProvider);
}

QCoro::Task<> GoogleCalendarActionsNotifier::disconnect()
{
    const auto repository = googleRepository(ref());
    co_await repository->disconnect();
    // Kept: the Google holders name no backend resource, so no change notice reloads them.
    invalidate(googleCalendarStatusProvider);
    invalidate(googleCalendarEventsProvider);
    invalidate(googleCalendarsProvider);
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
