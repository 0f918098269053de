/*
 * Declares the setup and edit routes; both callbacks share the container, and the setup one also
 * carries its own copy of afterSetup for the wizard.
 */
#include "presentation/features/company/company_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/company/screens/edit/company_edit_screen.h"
#include "presentation/features/company/screens/setup/company_setup_wizard_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> companyRoutes(
    state::Container &container, std::function<QString()> afterSetup)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::companySetup,
            [scope, afterSetup](const router::RouteState &state) {
                // Only the exact text "1" asks for a further company: ?new=1 gives true, while
                // ?new=true or no parameter gives false.
                const bool createAdditional = state.queryParameters.value(u"new"_s) == u"1";
                return new CompanySetupWizardScreen(*scope, createAdditional, afterSetup);
            }),
        routes::page(routeids::companyEdit,
            [scope](const router::RouteState &) { return new CompanyEditScreen(*scope); }),
    };
}
