/*
 * Shows an error notice for an e-mail that another client already holds, with an action that goes
 * to that client's page. Texts, router and target location are all gathered before the notice
 * appears, because the action runs later, if it runs at all.
 */
#include "presentation/common/clients/client_email_exists.h"

#include "core/errors/app_exception.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kNoticeDuration = std::chrono::seconds(8);

} // namespace

void showClientEmailExists(
    QWidget *context, const ClientEmailExistsException &failure, std::function<void()> beforeOpen)
{
    // Texts and router are both looked up through this widget, so without one nothing is shown and
    // beforeOpen is dropped.
    if (!context)
        return;
    const AppLocalizations l10n = pageTexts(context);
    // The router is taken now: the page that asked may be gone once the action is pressed.
    QPointer<QWidget> page(context);
    router::Router *router = routerOf(context);
    const QString location
        = locationOf(routeids::clientDetail, { { u"id", failure.existingClientId() } });
    SnackBarHelper::showError(context, texts::clientEmailExistsNotice(l10n), kNoticeDuration,
        SnackBarAction { texts::open(l10n), [page, router, location, beforeOpen] {
                            // An empty std::function throws when called, and the parameter
                            // defaults to an empty one.
                            if (beforeOpen)
                                beforeOpen();
                            if (page && router)
                                pushPage(*router, location);
                        } });
}
