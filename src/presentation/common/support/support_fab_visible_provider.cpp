/*
 * Keeps the support tab's visibility as a bool that starts from the preferences and is written
 * back on each toggle.
 */
#include "presentation/common/support/support_fab_visible_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

bool SupportFabVisibleNotifier::build()
{
    try {
        return read(preferencesSourceProvider)
            ->open()
            .getBool(kSupportFabVisibleKey)
            .value_or(true);
    } catch (const std::exception &) {
        logIgnoredFailure(u"support button visibility"_s, std::current_exception());
        return true;
    }
}

void SupportFabVisibleNotifier::toggle()
{
    const bool visible = !state();
    setState(visible);
    // The state has already changed, so a store that fails here is only logged: the choice holds
    // for this run and the next one reads the older value.
    try {
        read(preferencesSourceProvider)->open().setBool(kSupportFabVisibleKey, visible);
    } catch (const std::exception &) {
        logIgnoredFailure(u"support button visibility"_s, std::current_exception());
    }
}
