#include "presentation/common/permissions/access_request_holder.h"

#include "data/datasources/administration/access_request_datasource.h"
#include "data/datasources/administration/access_request_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<std::optional<QString>> AccessRequestHolder::requestAccess(
    std::optional<QString> permission)
{
    const auto requests = read(accessRequestDataSourceProvider);
    auto sending = requests->requestAccess(std::move(permission));
    co_return co_await std::move(sending);
}
