/*
 * Derives the current company's colours from its portal settings, and follows both the company id
 * and the company's details because it watches them.
 */
#include "presentation/common/company/company_colors_provider.h"

#include "core/utils/json/opaque_json.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "state/ref.h"

QList<CompanyColor> companyColors(state::Ref &ref)
{
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId)
        return {};
    const std::optional<Company> company
        = ref.watch(companyDetailsProvider(*companyId)).valueOrNull();
    // Details that have no value, for example while they load, give an empty list just as missing
    // portal settings do.
    if (!company || !company->portalSettings)
        return {};
    return companyColorsOf(*company->portalSettings);
}
