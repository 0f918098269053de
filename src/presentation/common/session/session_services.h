#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

/// What the session asks of services that other parts of the application own. Each entry is
/// replaceable, so that tests record the calls; `sessionServicesProvider` gives the real ones.
struct SessionServices {
    /// Applies the language the user saved on the backend ("pt-BR", "pt_BR", "en").
    std::function<QCoro::Task<>(QString)> syncLocale = [](QString) -> QCoro::Task<> { co_return; };
    /// Signed out, the pages go back to the machine's language.
    std::function<void()> followMachineLanguage = [] {};
    /// Drops every user- and company-scoped state holder, so no data of a previous user stays.
    std::function<void(state::Ref &)> invalidateUserScope = [](state::Ref &) {};
    /// The time-zone database, loaded before the session is announced.
    std::function<QCoro::Task<>()> initializeTimezones = []() -> QCoro::Task<> { co_return; };
    /// Push-notification start after a sign-in; this desktop build has no messaging client.
    std::function<QCoro::Task<>()> initializeNotifications = []() -> QCoro::Task<> { co_return; };
    /// Unregisters this device's push token before a sign-out or an account deletion.
    std::function<QCoro::Task<>()> removePushToken = []() -> QCoro::Task<> { co_return; };
    std::function<QCoro::Task<>()> removeBadge = []() -> QCoro::Task<> { co_return; };
    /// Opens the tracked session again, as the sign-in that holds now; nothing when one is open.
    std::function<QCoro::Task<>()> startTrackedSession = []() -> QCoro::Task<> { co_return; };
    /// Ends the tracked session while the sign-in that opened it still holds.
    std::function<QCoro::Task<>()> endTrackedSession = []() -> QCoro::Task<> { co_return; };
};

/// The application's language state and user-scoped reset behind the session.
SessionServices buildSessionServices(state::Ref &ref);

inline const auto sessionServicesProvider
    = state::provider(buildSessionServices, state::Lifetime::KeepAlive);
