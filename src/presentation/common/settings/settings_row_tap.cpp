/*
 * Decides what a tap on a settings row leads to, testing the lock before the enabled flag, so that
 * a row both locked and disabled still offers the company setup. An unlocked, enabled row goes on
 * to its action or its route.
 */
#include "presentation/common/settings/settings_row_tap.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/settings/recent_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

void promptCompanySetup(QWidget *row, const QString &title)
{
    const AppLocalizations l10n = pageTexts(row);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::setUpBusiness(l10n);
    options.iconName = u"lock_open"_s;
    // The setup page opens from the callback, not from the tap itself; without a router for the
    // row nothing is opened.
    ConfirmationDialog::askThen(row, title, texts::setUpCompanyToUnlock(l10n), options, [row] {
        if (router::Router *router = routerOf(row))
            pushPage(*router, locationOf(routeids::companySetup));
    });
}

} // namespace

void tapSettingsRow(QWidget *row, state::Scope &state, const SettingsRowTap &tap)
{
    if (tap.locked) {
        promptCompanySetup(row, tap.title);
        return;
    }
    if (!tap.enabled)
        return;
    // An empty route counts as none. A row with both a route and an action has the route recorded,
    // but only the action runs; the route is not pushed.
    const bool hasRoute = tap.route && !tap.route->isEmpty();
    if (hasRoute)
        state.notifier(recentSettingsProvider)->record(*tap.route);
    if (tap.onTap) {
        tap.onTap();
    } else if (hasRoute) {
        if (router::Router *router = routerOf(row))
            pushPage(*router, *tap.route);
    }
}
