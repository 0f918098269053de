/*
 * Decides whether amounts are shown, from the company's price permission first and the stored
 * switch second. build() watches the signed-in company, so a change of company works the value out
 * again, while toggle() flips it and stores it. Failures of the preferences store are logged and
 * do not reach the caller.
 */
#include "presentation/common/payments/financial_visibility_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"
#include "presentation/common/session/signed_in_company_provider.h"

#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

namespace {

const QString kShowFinancialsKey = u"auth_show_financials"_s;

bool mayViewPricesIn(const std::optional<AuthCompany> &company)
{
    static const PermissionDependencies dependencies;
    // With no company signed in there is no permission to refuse, so prices count as allowed.
    return !company || company->canViewPrices(dependencies);
}

} // namespace

bool FinancialVisibilityNotifier::build()
{
    if (!mayViewPricesIn(watch(signedInCompanyProvider)))
        return false;
    try {
        // A switch that was never stored counts as on, as does one that cannot be read.
        return read(preferencesSourceProvider)->open().getBool(kShowFinancialsKey).value_or(true);
    } catch (const std::exception &) {
        logIgnoredFailure(u"[Financials] reading the switch"_s, std::current_exception());
        return true;
    }
}

bool FinancialVisibilityNotifier::mayViewPrices()
{
    return mayViewPricesIn(read(signedInCompanyProvider));
}

void FinancialVisibilityNotifier::toggle()
{
    if (!mayViewPrices())
        return;
    const bool shown = !state();
    try {
        read(preferencesSourceProvider)->open().setBool(kShowFinancialsKey, shown);
    } catch (const std::exception &) {
        logIgnoredFailure(u"[Financials] storing the switch"_s, std::current_exception());
    }
    // Runs even when storing failed, so the switch still changes what is shown now.
    setState(shown);
}

bool isIntegrationAvailable(state::Scope &scope, const QString &integration)
{
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    return company && company->isIntegrationAvailable(integration);
}
