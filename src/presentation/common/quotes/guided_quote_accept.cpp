/*
 * Chains three steps: build the quote's page with autoAccept=1, show it in a dialog, then suspend
 * until that dialog closes.
 */
#include "presentation/common/quotes/guided_quote_accept.h"

#include "core/navigation/router_of.h"
#include "core/navigation/router_sharing.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/quotes/quote.h"
#include "presentation/common/quotes/embedded_route_page.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/embedded_screen_dialog.h"

using namespace Qt::StringLiterals;

QCoro::Task<void> runGuidedQuoteAccept(QWidget *context, Quote quote)
{
    router::Router *router = routerOf(context);
    // No router gives no page, so the one check below covers both a missing router and a missing
    // route.
    QWidget *page = router ? embeddedRoutePage(
                        *router, routeids::quoteDetail, quote.id, { { u"autoAccept"_s, u"1"_s } })
                           : nullptr;
    if (!page)
        co_return;
    EmbeddedScreenDialog *dialog = showEmbeddedScreenDialog(context, page);
    // The page in the dialog opens what follows (the order made) through the same router.
    shareRouterOf(context, dialog);
    // The context is last used before this suspension, so this coroutine does not need it to
    // outlive the wait.
    co_await DialogClosed(dialog);
}
