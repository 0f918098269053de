/*
 * Builds the long-lived objects that the application and its network client share, one factory for
 * each provider in the header. A factory makes a new object whenever it runs; the sharing comes
 * from the container, which keeps what the provider returned. Dependencies are fetched through
 * `ref.watch`, so a container that overrides the clock or the preferences passes its own on to the
 * objects built from them. Two factories also connect an object to the container and register the
 * matching disconnect for its disposal. buildRequestContext gathers most of the others into one
 * value for the client.
 */
#include "core/providers/shared_state_providers.h"

#include "core/config/env_config.h"
#include "core/errors/crash_reporting.h"
#include "core/network/api_mutation_events.h"
#include "core/network/app_state_tracker.h"
#include "core/network/backend_reachability.h"
#include "core/network/facility_scope_cache.h"
#include "core/network/locale_header_cache.h"
#include "core/network/maintenance_mode_manager.h"
#include "core/network/position_header_cache.h"
#include "core/network/resource_refresh.h"
#include "core/network/screen_tracker.h"
#include "core/network/timezone_header_cache.h"
#include "core/network/token_invalidation_manager.h"
#include "core/network/unexpected_error_manager.h"
#include "core/providers/platform_providers.h"
#include "core/storage/last_signed_out_email.h"
#include "core/storage/preferences_source.h"
#include "core/storage/project_facility_preference_cache.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/app_info.h"
#include "core/utils/locale_detector.h"
#include "core/utils/time/app_clock.h"

// The pointer is to a const clock, so those who share it can read the time but not change the
// clock through it.
std::shared_ptr<const AppClock> buildAppClock(state::Ref &)
{
    return std::make_shared<AppClock>();
}

std::shared_ptr<PreferencesSource> buildPreferencesSource(state::Ref &)
{
    return std::make_shared<PreferencesSource>();
}

std::shared_ptr<SecureStorageService> buildSecureStorageService(state::Ref &)
{
    return std::make_shared<SecureStorageService>();
}

std::shared_ptr<TokenInvalidationManager> buildTokenInvalidationManager(state::Ref &ref)
{
    // Takes the container's clock rather than making one, so that it agrees on the time with the
    // two managers below and the request context.
    return std::make_shared<TokenInvalidationManager>(ref.watch(appClockProvider));
}

std::shared_ptr<ScreenTracker> buildScreenTracker(state::Ref &)
{
    return std::make_shared<ScreenTracker>();
}

std::shared_ptr<AppStateTracker> buildAppStateTracker(state::Ref &)
{
    return std::make_shared<AppStateTracker>();
}

std::shared_ptr<FacilityScopeCache> buildFacilityScopeCache(state::Ref &ref)
{
    // The project and locale caches below are given this same preferences object, so the three
    // work on one source.
    return std::make_shared<FacilityScopeCache>(ref.watch(preferencesSourceProvider));
}

std::shared_ptr<ProjectFacilityPreferenceCache> buildProjectFacilityPreferenceCache(state::Ref &ref)
{
    return std::make_shared<ProjectFacilityPreferenceCache>(ref.watch(preferencesSourceProvider));
}

std::shared_ptr<LocaleHeaderCache> buildLocaleHeaderCache(state::Ref &ref)
{
    return std::make_shared<LocaleHeaderCache>(ref.watch(preferencesSourceProvider));
}

std::shared_ptr<TimezoneHeaderCache> buildTimezoneHeaderCache(state::Ref &)
{
    return std::make_shared<TimezoneHeaderCache>();
}

std::shared_ptr<PositionHeaderCache> buildPositionHeaderCache(state::Ref &)
{
    return std::make_shared<PositionHeaderCache>();
}

std::shared_ptr<MaintenanceModeManager> buildMaintenanceModeManager(state::Ref &ref)
{
    return std::make_shared<MaintenanceModeManager>(ref.watch(appClockProvider));
}

std::shared_ptr<UnexpectedErrorManager> buildUnexpectedErrorManager(state::Ref &ref)
{
    return std::make_shared<UnexpectedErrorManager>(ref.watch(appClockProvider));
}

std::shared_ptr<ApiMutationEvents> buildApiMutationEvents(state::Ref &ref)
{
    auto events = std::make_shared<ApiMutationEvents>();
    // The container that holds the notices is the one whose readers a write makes stale. A
    // client may keep the notices after the container is gone; they then refresh nothing.
    const QMetaObject::Connection refresh = refreshResourcesOnChange(*events, ref.container());
    // The lambda copies the connection handle, not the pointer to the events; holding the pointer
    // would make the container's clean-up another owner. Qt accepts a handle whose connection is
    // already gone, so it does not matter if the events object dies first.
    ref.onDispose([refresh] { QObject::disconnect(refresh); });
    return events;
}

std::shared_ptr<LocaleDetector> buildLocaleDetector(state::Ref &ref)
{
    // The registry may be null, because pluginRegistryProvider yields a null pointer until
    // start-up overrides it.
    return std::make_shared<LocaleDetector>(
        LocaleDetector::realMachine(ref.watch(pluginRegistryProvider)));
}

std::shared_ptr<LastSignedOutEmail> buildLastSignedOutEmail(state::Ref &)
{
    return std::make_shared<LastSignedOutEmail>();
}

std::shared_ptr<AppInfo> buildAppInfo(state::Ref &)
{
    return std::make_shared<AppInfo>();
}

std::shared_ptr<CrashReporting> buildCrashReporting(state::Ref &)
{
    return std::make_shared<CrashReporting>();
}

std::shared_ptr<BackendReachability> buildBackendReachability(state::Ref &)
{
    return std::make_shared<BackendReachability>(EnvConfig::apiBaseUrl());
}

RequestContext buildRequestContext(state::Ref &ref)
{
    // Held in a local because it is used twice: the object whose return sets off the repeated
    // reads must be the one the context hands to the client.
    const std::shared_ptr<BackendReachability> reachability
        = ref.watch(backendReachabilityProvider);
    // What the client's reads found no server for is read again once it answers.
    const QMetaObject::Connection again = readAgainOnReturn(*reachability, ref.container());
    // The context shares ownership of the reachability object, so that object can outlive the
    // container; without the disconnect it would still act on a container that is gone.
    ref.onDispose([again] { QObject::disconnect(again); });
    // Designated initialisers must follow the order in which RequestContext declares its members,
    // so a new member goes in at the matching place. One left out here still compiles and keeps
    // its default or empty value.
    return {
        .tokens = ref.watch(tokenInvalidationManagerProvider),
        .credentials = ref.watch(secureStorageServiceProvider),
        .screens = ref.watch(screenTrackerProvider),
        .appState = ref.watch(appStateTrackerProvider),
        .facilityScope = ref.watch(facilityScopeCacheProvider),
        .locale = ref.watch(localeHeaderCacheProvider),
        .timezone = ref.watch(timezoneHeaderCacheProvider),
        .position = ref.watch(positionHeaderCacheProvider),
        .maintenance = ref.watch(maintenanceModeManagerProvider),
        .unexpectedErrors = ref.watch(unexpectedErrorManagerProvider),
        .mutations = ref.watch(apiMutationEventsProvider),
        .clock = ref.watch(appClockProvider),
        .reachability = reachability,
    };
}
