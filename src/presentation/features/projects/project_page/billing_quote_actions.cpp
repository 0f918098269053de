/*
 * Offers the actions on one quote of the billing tree and carries out the one picked. The menu is
 * built from the quote and its sibling quotes, waits for a choice, and turns the chosen string
 * value into a route push, a replacement or a deletion. Deletion runs in two stages: a
 * confirmation first, then the write through the quote notifier, with a success message once it is
 * done.
 */
#include "presentation/features/projects/project_page/billing_quote_actions.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/quote_writes_holder.h"
#include "presentation/common/quotes/replace_accepted_quote.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/popup_menu.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Fills the quote id into the route's location and pushes it as a page. When no router is found
// for the widget, nothing happens.
void openQuoteRoute(QWidget *from, RouteId route, const QString &quoteId)
{
    if (router::Router *router = routerOf(from))
        pushPage(*router, locationOf(route, { { u"id", quoteId } }));
}

} // namespace

void showBillingQuoteMenu(QWidget *card, state::Scope &scope, const Quote &quote,
    const QList<Quote> &quotes, const QPoint &globalPosition)
{
    const AppLocalizations l10n = pageTexts(card);
    // Empty when this quote has no accepted quote to replace; the menu then has no replace entry.
    const std::optional<Quote> accepted = acceptedQuoteReplacedBy(quote, quotes);
    ui::PopupMenu menu(card);
    menu.setObjectName(u"billingQuoteMenu"_s);
    menu.addItem(u"visibility"_s, texts::viewQuote(l10n), u"view"_s);
    menu.addItem(u"edit"_s, texts::editQuote(l10n), u"edit"_s);
    if (accepted)
        menu.addItem(u"swap_horiz"_s, texts::replaceAcceptedQuote(l10n), u"replace_accepted"_s);
    menu.addDestructiveItem(u"delete"_s, texts::deleteQuote(l10n), u"delete"_s);
    // The card can be destroyed while the menu waits for a choice, so its survival is checked
    // before it is used again below.
    const QPointer<QWidget> alive(card);
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    // An empty choice means that no entry was picked.
    if (!alive || !chosen)
        return;
    const QString value = chosen->toString();
    if (value == u"view")
        openQuoteRoute(card, routeids::quoteDetail, quote.id);
    else if (value == u"edit")
        openQuoteRoute(card, routeids::quoteEdit, quote.id);
    else if (value == u"replace_accepted" && accepted)
        replaceAcceptedQuote(card, *accepted, quote);
    else if (value == u"delete")
        confirmDeleteQuoteFromTree(card, scope, quote);
}

void confirmDeleteQuoteFromTree(QWidget *context, state::Scope &scope, const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(context);
    // Fetched before asking, so that the confirmation callback keeps the notifier and a copy of
    // the id instead of references to the scope and the quote.
    const auto writes = scope.notifier(quoteWritesProvider);
    ConfirmationDialog::askThen(context, texts::deleteQuote(l10n),
        texts::deleteQuoteActionDescription(l10n), ConfirmationDialog::deleteOptions(context),
        [context, writes, id = quote.id] {
            const QPointer<QWidget> alive(context);
            runAction(context, [writes, id] { return writes->deleteQuote(id); }, { .done = [alive] {
                SnackBarHelper::showSuccess(alive, texts::quoteDeleted(pageTexts(alive)));
            } });
        });
}
