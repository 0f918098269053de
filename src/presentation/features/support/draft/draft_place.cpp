/*
 * Finds the widget a draft pill floats over and the way a form leaves it, from the caller's
 * navigator or else from the page's router.
 */
#include "presentation/features/support/draft/draft_place.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/page/form_page.h"

#include "router/router.h"

DraftPlace routedDraftPlace(QWidget *page)
{
    router::Router *router = routerOf(page);
    if (!router)
        return {};
    // Guarded, because leaving may be asked for after the page is gone; it then does nothing.
    QPointer<QWidget> shown(page);
    return { router->view(), [shown] {
                if (shown)
                    leaveFormPage(shown, {}, locationOf(routeids::supportTickets));
            } };
}

DraftPlace draftPlaceOf(QWidget *page, QPointer<QWidget> navigator, std::function<void()> leave)
{
    if (navigator)
        return { navigator, std::move(leave) };
    return routedDraftPlace(page);
}
