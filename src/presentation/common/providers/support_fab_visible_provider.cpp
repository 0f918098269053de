/*
 * Holds the support button's visibility, read from the preferences at build and written back at
 * each toggle; an exception from the store is logged and stops neither.
 */
#include "presentation/common/providers/support_fab_visible_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/preferences_source.h"
#include "core/utils/failure_log.h"

#include "prefs/preferences.h"

bool SupportFabVisibleNotifier::build()
{
    try {
        return read(preferencesSourceProvider)
            ->open()
            .getBool(kSupportFabVisibleKey)
            .value_or(true);
    } catch (const std::exception &) {
        logIgnoredFailure(QStringLiteral("support tab visibility"), std::current_exception());
        // The same answer as for a store without the key: shown.
        return true;
    }
}

QCoro::Task<> SupportFabVisibleNotifier::toggle()
{
    const bool visible = !state();
    try {
        read(preferencesSourceProvider)->open().setBool(kSupportFabVisibleKey, visible);
    } catch (const std::exception &) {
        logIgnoredFailure(QStringLiteral("support tab visibility"), std::current_exception());
    }
    // Also reached after a write that threw, so the button still flips for this run.
    setState(visible);
    co_return;
}
