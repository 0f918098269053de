/*
 * Shows an error snack bar whose action opens the contract template settings through the router of
 * the widget it was called for.
 */
#include "presentation/common/projects/no_contract_templates.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include <QPointer>

void showNoContractTemplates(QWidget *context)
{
    const AppLocalizations l10n = pageTexts(context);
    // The action can be pressed after the widget is gone. The pointer is then null, the router
    // stays null and nothing is pushed.
    const QPointer<QWidget> alive(context);
    SnackBarHelper::showError(context, texts::noContractTemplatesMadeWhere(l10n), {},
        SnackBarAction { texts::contractTemplates(l10n), [alive] {
                            router::Router *router = alive ? routerOf(alive) : nullptr;
                            if (router)
                                pushPage(*router, locationOf(routeids::contractTemplateSettings));
                        } });
}
