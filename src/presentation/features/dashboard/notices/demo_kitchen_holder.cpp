/*
 * Asks the project repository for one match at most, so which project is found depends on the
 * repository's own order.
 */
#include "presentation/features/dashboard/notices/demo_kitchen_holder.h"

#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> DemoKitchenHolder::kitchenId()
{
    const auto repository = read(crmRepositoryProvider);
    auto searching = repository->getProjects({ .perPage = 1, .search = u"Sage Shaker"_s });
    const QList<Project> found = co_await std::move(searching);
    // Tested first because first() needs a list that is not empty.
    if (found.isEmpty())
        co_return std::nullopt;
    co_return found.first().id;
}
