#include "presentation/common/session/signed_in_right.h"

#include "data/models/identity/permission_dependencies.h"
#include "presentation/common/session/signed_in_company_provider.h"

#include "state/container.h"

bool signedInMay(state::Scope &scope, const QString &permission)
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    return company && company->hasPermission(permission, dependencies);
}
