#pragma once

#include "data/models/calendar/google_calendar.h"
#include "data/models/calendar/google_calendar_event.h"
#include "data/repositories/calendar/google_calendar_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace googlecalendarproviders {

// The signed-in user's current company; none when signed out or without a company. Its
// dependents rebuild only when the id itself changes.
inline const auto currentCompanyIdProvider
    = state::provider([](state::Ref &ref) -> std::optional<QString> {
          const AuthState session = ref.watch(authProvider);
          if (!session.user || !session.user->company)
              return std::nullopt;
          return session.user->company->id;
      });

} // namespace googlecalendarproviders

inline const auto googleCalendarStatusProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<GoogleCalendarStatus> {
          const auto companyId = ref.watch(googlecalendarproviders::currentCompanyIdProvider);
          const auto repository = ref.watch(googleCalendarRepositoryProvider(companyId));
          co_return co_await repository->getStatus();
      });

inline const auto googleCalendarsProvider = state::futureProvider(
    [](state::Ref &ref) -> QCoro::Task<QList<GoogleCalendarAccountCalendars>> {
        const auto companyId = ref.watch(googlecalendarproviders::currentCompanyIdProvider);
        const auto repository = ref.watch(googleCalendarRepositoryProvider(companyId));
        co_return co_await repository->listAllCalendars();
    });

// Keyed by (start date, end date) as yyyy-MM-dd. No event request while not connected.
inline const auto googleCalendarEventsProvider
    = state::futureProviderFamily<std::tuple<QString, QString>>(
        [](state::Ref &ref,
            std::tuple<QString, QString> range) -> QCoro::Task<QList<GoogleCalendarEvent>> {
            const auto companyId = ref.watch(googlecalendarproviders::currentCompanyIdProvider);
            const auto repository = ref.watch(googleCalendarRepositoryProvider(companyId));
            const GoogleCalendarStatus status
                = co_await ref.watchFuture(googleCalendarStatusProvider);
            // A status that was still loading rebuilds this provider once it settles; the build
            // that waited for it is replaced by then and must not ask for the events as well.
            if (!status.connected || !ref.mounted())
                co_return QList<GoogleCalendarEvent> {};
            const QString startDate = std::get<0>(range);
            const QString endDate = std::get<1>(range);
            co_return co_await repository->getEvents(startDate, endDate);
        });
