#pragma once

#include "core/services/timezone_service.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/providers.h"

#include <QString>

#include <optional>

/// The zone company dates are shown in: the signed-in company's, or the user's own when the
/// company names none or stays on UTC. Settings still loading or failed count as no user zone.
inline const auto companyTimezoneProvider = state::provider(
    [](state::Ref &ref) -> QString {
        const AuthState &session = ref.watch(authProvider);
        std::optional<QString> companyZone;
        if (session.user && session.user->company)
            companyZone = session.user->company->timezone;
        const auto &settings = ref.watch(userSettingsProvider);
        std::optional<QString> userZone;
        if (!settings.isLoading() && !settings.hasError() && settings.hasValue())
            userZone = settings.valueOrNull()->timezone;
        return TimezoneService::resolveCompanyTimezone(companyZone, userZone);
    },
    state::Lifetime::KeepAlive);
