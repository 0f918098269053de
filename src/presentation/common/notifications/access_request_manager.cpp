#include "presentation/common/notifications/access_request_manager.h"

#include "data/datasources/administration/access_request_datasource.h"
#include "data/datasources/administration/access_request_datasource_provider.h"
#include "presentation/common/notifications/notifications_provider.h"

QCoro::Task<std::optional<QString>> AccessRequestManager::request(
    std::optional<QString> permissionKey)
{
    const auto dataSource = read(accessRequestDataSourceProvider);
    auto sending = dataSource->requestAccess(std::move(permissionKey));
    co_return co_await std::move(sending);
}

QCoro::Task<std::optional<QString>> AccessRequestManager::decide(
    QString accessRequestId, bool approve)
{
    const auto dataSource = read(accessRequestDataSourceProvider);
    try {
        auto deciding = dataSource->decide(std::move(accessRequestId), approve);
        co_return co_await std::move(deciding);
    } catch (...) {
        // Kept: a request decided elsewhere is refused, with no change notice, yet the refetched
        // notification carries that decision, which removes its buttons.
        invalidate(notificationsProvider);
        throw;
    }
}
