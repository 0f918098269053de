/*
 * Asks whether to go to the QuickBooks settings when there is no connection, and hands the
 * navigation over as a callback, so the caller learns nothing of the answer.
 */
#include "presentation/common/quickbooks/quickbooks_not_connected_dialog.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

void showQuickBooksNotConnectedDialog(QWidget *context)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    ConfirmationDialog::askThen(context, texts::quickbooksNotConnected(l10n),
        texts::quickbooksReconnectRequired(l10n),
        { .confirmLabel = texts::goToQuickBooksSettings(l10n),
            .type = ConfirmationDialogType::destructive,
            .iconName = u"cloud_off"_s },
        [context] {
            // The router is looked up when the callback runs, not when the question opens; without
            // one no page is pushed.
            if (router::Router *router = routerOf(context))
                pushPage(*router, locationOf(routeids::quickbooks));
        });
}
