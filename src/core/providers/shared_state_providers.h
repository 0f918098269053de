#pragma once

#include "core/network/request_context.h"

#include "state/providers.h"

#include <memory>

class AppClock;
struct AppInfo;
class CrashReporting;
class LastSignedOutEmail;
class LocaleDetector;
class PreferencesSource;
class ProjectFacilityPreferenceCache;

std::shared_ptr<const AppClock> buildAppClock(state::Ref &ref);
std::shared_ptr<PreferencesSource> buildPreferencesSource(state::Ref &ref);
std::shared_ptr<SecureStorageService> buildSecureStorageService(state::Ref &ref);
std::shared_ptr<TokenInvalidationManager> buildTokenInvalidationManager(state::Ref &ref);
std::shared_ptr<ScreenTracker> buildScreenTracker(state::Ref &ref);
std::shared_ptr<AppStateTracker> buildAppStateTracker(state::Ref &ref);
std::shared_ptr<FacilityScopeCache> buildFacilityScopeCache(state::Ref &ref);
std::shared_ptr<ProjectFacilityPreferenceCache> buildProjectFacilityPreferenceCache(
    state::Ref &ref);
std::shared_ptr<LocaleHeaderCache> buildLocaleHeaderCache(state::Ref &ref);
std::shared_ptr<TimezoneHeaderCache> buildTimezoneHeaderCache(state::Ref &ref);
std::shared_ptr<PositionHeaderCache> buildPositionHeaderCache(state::Ref &ref);
std::shared_ptr<MaintenanceModeManager> buildMaintenanceModeManager(state::Ref &ref);
std::shared_ptr<UnexpectedErrorManager> buildUnexpectedErrorManager(state::Ref &ref);
std::shared_ptr<BackendReachability> buildBackendReachability(state::Ref &ref);
std::shared_ptr<ApiMutationEvents> buildApiMutationEvents(state::Ref &ref);
std::shared_ptr<LocaleDetector> buildLocaleDetector(state::Ref &ref);
std::shared_ptr<LastSignedOutEmail> buildLastSignedOutEmail(state::Ref &ref);
std::shared_ptr<AppInfo> buildAppInfo(state::Ref &ref);
std::shared_ptr<CrashReporting> buildCrashReporting(state::Ref &ref);
RequestContext buildRequestContext(state::Ref &ref);

// What the application keeps for the whole run lives in its container, so that a test's
// container starts from nothing and leaves nothing behind.

/// The wall clock every time comparison reads; a test gives a clock of its own.
inline const auto appClockProvider = state::provider(buildAppClock, state::Lifetime::KeepAlive);
/// The key-value preferences: the user's store unless start-up or a test gives another.
inline const auto preferencesSourceProvider
    = state::provider(buildPreferencesSource, state::Lifetime::KeepAlive);
/// The session's secrets; in memory until start-up attaches the platform's store.
inline const auto secureStorageServiceProvider
    = state::provider(buildSecureStorageService, state::Lifetime::KeepAlive);
inline const auto tokenInvalidationManagerProvider
    = state::provider(buildTokenInvalidationManager, state::Lifetime::KeepAlive);
inline const auto screenTrackerProvider
    = state::provider(buildScreenTracker, state::Lifetime::KeepAlive);
inline const auto appStateTrackerProvider
    = state::provider(buildAppStateTracker, state::Lifetime::KeepAlive);
inline const auto facilityScopeCacheProvider
    = state::provider(buildFacilityScopeCache, state::Lifetime::KeepAlive);
inline const auto projectFacilityPreferenceCacheProvider
    = state::provider(buildProjectFacilityPreferenceCache, state::Lifetime::KeepAlive);
inline const auto localeHeaderCacheProvider
    = state::provider(buildLocaleHeaderCache, state::Lifetime::KeepAlive);
inline const auto timezoneHeaderCacheProvider
    = state::provider(buildTimezoneHeaderCache, state::Lifetime::KeepAlive);
inline const auto positionHeaderCacheProvider
    = state::provider(buildPositionHeaderCache, state::Lifetime::KeepAlive);
inline const auto maintenanceModeManagerProvider
    = state::provider(buildMaintenanceModeManager, state::Lifetime::KeepAlive);
inline const auto unexpectedErrorManagerProvider
    = state::provider(buildUnexpectedErrorManager, state::Lifetime::KeepAlive);
inline const auto apiMutationEventsProvider
    = state::provider(buildApiMutationEvents, state::Lifetime::KeepAlive);
/// Whether the backend answers, as the shared client's requests find it.
inline const auto backendReachabilityProvider
    = state::provider(buildBackendReachability, state::Lifetime::KeepAlive);
/// This machine's language and time zone, its zone from the registered plug-in.
inline const auto localeDetectorProvider
    = state::provider(buildLocaleDetector, state::Lifetime::KeepAlive);
/// Written by the session holder at sign-out, taken by the redirect at the next sign-in.
inline const auto lastSignedOutEmailProvider
    = state::provider(buildLastSignedOutEmail, state::Lifetime::KeepAlive);
/// The application's version and device, empty until start-up reads them.
inline const auto appInfoProvider = state::provider(buildAppInfo, state::Lifetime::KeepAlive);
/// Where reports go outside any screen; silent until start-up installs the reporter.
inline const auto crashReportingProvider
    = state::provider(buildCrashReporting, state::Lifetime::KeepAlive);

/// The members above that the shared client reads, together.
inline const auto requestContextProvider
    = state::provider(buildRequestContext, state::Lifetime::KeepAlive);
