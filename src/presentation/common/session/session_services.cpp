#include "presentation/common/session/session_services.h"

#include "core/services/badge_service.h"
#include "core/services/badge_service_provider.h"
#include "core/services/notification_service.h"
#include "core/services/notification_service_provider.h"
#include "core/services/session_tracking_service_provider.h"
#include "core/services/timezone_service.h"
#include "core/utils/provider_cache.h"
#include "presentation/common/providers/locale_provider.h"

namespace {

// Holds the language holder until its sync is over.
QCoro::Task<> syncLocaleFromDatabase(std::shared_ptr<LocaleNotifier> locale, QString code)
{
    co_await locale->syncFromDatabase(std::move(code));
}

} // namespace

SessionServices buildSessionServices(state::Ref &ref)
{
    SessionServices services;
    services.syncLocale = [container = &ref.container()](QString code) {
        return syncLocaleFromDatabase(container->notifier(localeProvider), std::move(code));
    };
    services.followMachineLanguage = [container = &ref.container()] {
        container->notifier(localeProvider)->followTheMachine();
    };
    services.invalidateUserScope = invalidateAllUserProvidersFromRef;
    services.initializeTimezones = [] { return TimezoneService::initialize(); };
    // The services are held here: the session calls them on later turns, when the container
    // that built them may be gone.
    const std::shared_ptr<NotificationService> notifications
        = ref.read(notificationServiceProvider);
    services.initializeNotifications = [notifications] { return notifications->initialize({}); };
    services.removePushToken = [notifications] { return notifications->removeTokenFromServer(); };
    services.removeBadge
        = [badge = ref.read(badgeServiceProvider)] { return badge->removeBadge(); };
    const std::shared_ptr<SessionTrackingService> tracking
        = ref.read(sessionTrackingServiceProvider);
    services.startTrackedSession = [tracking] { return tracking->startSession(); };
    services.endTrackedSession = [tracking] { return tracking->endSession(); };
    return services;
}
