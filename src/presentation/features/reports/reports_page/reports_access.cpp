/*
 * Checks both rights against one dependency table and names a single missing one, so that a caller
 * can gate the page on an empty result.
 */
#include "presentation/features/reports/reports_page/reports_access.h"

#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"

using namespace Qt::StringLiterals;

std::optional<QString> missingReportsPermission(const std::optional<AuthCompany> &company)
{
    static const PermissionDependencies dependencies;
    // Without a company the check stops before the pointer is used.
    const bool view = company && company->hasPermission(u"reports.view"_s, dependencies);
    const bool analytics = company && company->hasPermission(u"company.analytics"_s, dependencies);
    if (view && analytics)
        return std::nullopt;
    return view ? u"company.analytics"_s : u"reports.view"_s;
}
