/*
 * Loads a company's permission catalogue past the repository's cache, which is cleared before the
 * request because a rebuild after a role write could otherwise get the old catalogue back.
 */
#include "presentation/common/team/company_permission_catalog_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/company/company_repository_provider.h"

QCoro::Task<PermissionCatalog> loadCompanyPermissionCatalog(state::Ref &ref, QString companyId)
{
    // The roles are written under the company's own paths.
    ref.reads({ backendresource::company });
    const auto repository = ref.watch(companyRepositoryProvider);
    repository->clearPermissionCatalogCache();
    co_return co_await repository->getPermissionCatalog(companyId);
}
