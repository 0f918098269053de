#pragma once

#include "core/network/api_client.h"
#include "l10n/catalogue_units.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "support/wait.h"

#include "state/container.h"

#include <nlohmann/json.hpp>

namespace authtest {

/// Sets how the signed-in user measures on the stand-in and reads their settings again, which
/// set the shop's units as a sign-in does; the user's choice in the preferences, made for a test.
inline void measureIn(state::Container &container, bool metric)
{
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(QStringLiteral("/auth/settings"),
                nlohmann::ordered_json { { "measurement_unit", metric ? "metric" : "imperial" } }));
    testsupport::awaitTask(container.notifier(userSettingsProvider)->refresh());
}

/// Gives the shop-wide units back to imperial when it goes, so that no later test of the
/// program starts in a metric shop.
struct ImperialAfterwards {
    ImperialAfterwards() = default;
    ImperialAfterwards(const ImperialAfterwards &) = delete;
    ImperialAfterwards &operator=(const ImperialAfterwards &) = delete;
    ~ImperialAfterwards() { catalogue::setMetricShop(false); }
};

} // namespace authtest
