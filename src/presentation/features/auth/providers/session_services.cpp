#include "presentation/features/auth/providers/session_services.h"

#include "core/utils/provider_cache.h"
#include "presentation/common/providers/locale_provider.h"

namespace {

QCoro::Task<> syncLocaleFromDatabase(state::Container &container, QString code)
{
    const std::shared_ptr<LocaleNotifier> locale = container.notifier(localeProvider);
    co_await locale->syncFromDatabase(std::move(code));
}

} // namespace

SessionServices buildSessionServices(state::Ref &ref)
{
    SessionServices services;
    services.syncLocale = [container = &ref.container()](QString code) {
        return syncLocaleFromDatabase(*container, std::move(code));
    };
    services.invalidateUserScope = invalidateAllUserProvidersFromRef;
    return services;
}
