#pragma once

#include <memory>

class ApiMutationEvents;
class AppClock;
class AppStateTracker;
class BackendReachability;
class FacilityScopeCache;
class LocaleHeaderCache;
class MaintenanceModeManager;
class PositionHeaderCache;
class ScreenTracker;
class SecureStorageService;
class TimezoneHeaderCache;
class TokenInvalidationManager;
class UnexpectedErrorManager;

/// The session state the shared client reads on the way out and tells on the way back: one set
/// per container, so that two containers never see each other's token, screen or notices.
struct RequestContext {
    std::shared_ptr<TokenInvalidationManager> tokens;
    std::shared_ptr<SecureStorageService> credentials;
    std::shared_ptr<ScreenTracker> screens;
    std::shared_ptr<AppStateTracker> appState;
    std::shared_ptr<FacilityScopeCache> facilityScope;
    std::shared_ptr<LocaleHeaderCache> locale;
    std::shared_ptr<TimezoneHeaderCache> timezone;
    std::shared_ptr<PositionHeaderCache> position;
    std::shared_ptr<MaintenanceModeManager> maintenance;
    std::shared_ptr<UnexpectedErrorManager> unexpectedErrors;
    std::shared_ptr<ApiMutationEvents> mutations;
    std::shared_ptr<const AppClock> clock;
    std::shared_ptr<BackendReachability> reachability;

    bool operator==(const RequestContext &) const = default;
};
