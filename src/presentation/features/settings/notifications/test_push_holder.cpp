#include "presentation/features/settings/notifications/test_push_holder.h"

#include "data/datasources/identity/auth_datasource.h"
#include "data/datasources/identity/auth_datasource_provider.h"

QCoro::Task<nlohmann::ordered_json> TestPushHolder::send()
{
    // Kept: no reads declared; the test notification changes no record this holder shows.
    const auto source = read(authDataSourceProvider);
    co_return co_await source->sendTestPush();
}
