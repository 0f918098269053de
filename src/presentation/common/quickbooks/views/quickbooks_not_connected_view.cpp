/*
 * Fills its whole area with one empty state and writes that state's texts, icons and actions anew
 * whenever the page's language may have changed. The constructor, each showing and a locale change
 * all go through localize(), so they can't drift apart. The main action opens the QuickBooks page,
 * the second one calls the retry given by the owner.
 */
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/common/widgets/status/empty_state.h"

#include <QEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuickBooksNotConnectedView::QuickBooksNotConnectedView(std::function<void()> retry, QWidget *parent)
    : QWidget(parent)
    , _retry(std::move(retry))
    , _state(new EmptyState({}, this))
{
    setObjectName(u"quickBooksNotConnectedView"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_state);
    localize();
}

void QuickBooksNotConnectedView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        localize();
    QWidget::changeEvent(event);
}

// Made before the page that holds it is placed, it learns the page's language once shown.
void QuickBooksNotConnectedView::showEvent(QShowEvent *event)
{
    localize();
    QWidget::showEvent(event);
}

void QuickBooksNotConnectedView::localize()
{
    // The options are built whole each time, so both actions are set again along with the texts.
    const AppLocalizations l10n = pageTexts(this);
    EmptyStateOptions options;
    options.icon = u"link_off"_s;
    options.title = texts::quickbooksNotConnected(l10n);
    options.message = texts::quickbooksConnectDesc(l10n);
    options.actionLabel = texts::quickbooksConnect(l10n);
    options.actionIcon = u"link"_s;
    options.onAction = [this] {
        // Looked up at the press, since the view may be made before it has a place under a router;
        // without one the press does nothing.
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::quickbooks));
    };
    options.secondaryActionLabel = texts::retry(l10n);
    options.onSecondaryAction = [this] {
        // The owner may pass an empty function, and calling one would throw.
        if (_retry)
            _retry();
    };
    _state->setOptions(std::move(options));
}
