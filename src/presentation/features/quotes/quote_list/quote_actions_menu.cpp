/*
 * Builds a quote's menu, shows it and carries out the choice. quoteMenuEntries() picks the entries
 * from the quote's status and two flags, showQuoteMenu() shows them and waits, and
 * handleQuoteAction() acts on the chosen entry's value. That string is the only link between entry
 * and action: a new entry needs its value in the handler too, where an unknown one does nothing. A
 * set remove function stands for the right to delete.
 */
#include "presentation/features/quotes/quote_list/quote_actions_menu.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/guided_quote_accept.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "state/container.h"
#include "ui/popup_menu.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

bool awaitsDecision(const Quote &quote)
{
    return quote.status == QuoteStatus::Draft || quote.status == QuoteStatus::Sent;
}

// An empty name counts as none: the title is then the number, or empty if there is none either.
QString tabTitle(const Quote &quote)
{
    if (quote.name && !quote.name->isEmpty())
        return *quote.name;
    return quote.number.value_or(QString());
}

} // namespace

// With both flags set, a draft gives open, accept, open_tab, email, share, pdf and delete. With
// both unset, open, email, share and pdf are left, whatever the status.
QList<QuoteMenuEntry> quoteMenuEntries(
    const AppLocalizations &l10n, bool tabsFit, bool mayDelete, const Quote &quote)
{
    QList<QuoteMenuEntry> entries { { u"open"_s, u"open_in_new"_s, texts::open(l10n) } };
    if (mayDelete && awaitsDecision(quote))
        entries.append({ u"accept"_s, u"thumb_up"_s, texts::quoteApprovedInternallyLabel(l10n) });
    if (tabsFit)
        entries.append({ u"open_tab"_s, u"tab"_s, texts::openInNewTab(l10n) });
    entries.append({ u"email"_s, u"email"_s, texts::sendEmail(l10n) });
    entries.append({ u"share"_s, u"link"_s, texts::shareLink(l10n) });
    entries.append({ u"pdf"_s, u"picture_as_pdf"_s, texts::exportPdf(l10n) });
    if (mayDelete)
        entries.append({ u"delete"_s, u"delete"_s, texts::deleteQuote(l10n), true });
    return entries;
}

void showQuoteMenu(QWidget *context, state::Scope &scope, const QPoint &globalPosition,
    const Quote &quote, const QuoteMenuActions &actions)
{
    const AppLocalizations l10n = pageTexts(context);
    const QList<QuoteMenuEntry> entries
        = quoteMenuEntries(l10n, workspaceTabsFit(context), bool(actions.remove), quote);
    ui::PopupMenu menu(context);
    menu.setObjectName(u"quoteActionsMenu"_s);
    for (const QuoteMenuEntry &entry : entries) {
        // Only delete is destructive, so the menu has at most one separator, above its last entry.
        if (entry.destructive) {
            menu.addSeparator();
            menu.addDestructiveItem(entry.icon, entry.label, entry.value);
        } else {
            menu.addItem(entry.icon, entry.label, entry.value);
        }
    }
    // The context can be destroyed while the menu waits for a choice. The guard is then null and
    // the choice is dropped, as the handler would work on a dead widget. Closing the menu without
    // a choice gives an empty optional.
    const QPointer<QWidget> alive(context);
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    if (alive && chosen)
        handleQuoteAction(context, scope, chosen->toString(), quote, actions);
}

void handleQuoteAction(QWidget *context, state::Scope &scope, const QString &value,
    const Quote &quote, const QuoteMenuActions &actions)
{
    if (value == u"open"_s || value == u"email"_s || value == u"share"_s) {
        actions.open();
        return;
    }
    if (value == u"pdf"_s) {
        // The id is copied, since the export can outlast this call and the caller's quote. The
        // scope is held by reference and must live as long as the export.
        runForOwner(context,
            [context, &scope, id = quote.id] { return exportQuotePdf(context, scope, id); });
        return;
    }
    if (value == u"open_tab"_s) {
        const QString route = locationOf(routeids::quoteDetail, { { u"id", quote.id } });
        // If no tab could be opened, the quote opens as it does for the open entry.
        if (!openRecordInTab(scope, context, route, tabTitle(quote)))
            actions.open();
        return;
    }
    if (value == u"accept"_s) {
        // The quote's page in a dialog, set to accept; the list reloads on the change notices.
        runForOwner(context, [context, quote] { return runGuidedQuoteAccept(context, quote); });
        return;
    }
    if (value != u"delete"_s)
        return;
    const AppLocalizations l10n = pageTexts(context);
    // The handler can also be called without the menu, so the right to delete is checked here
    // again.
    if (!actions.remove)
        return;
    ConfirmationDialog::askThen(context, texts::deleteQuote(l10n), texts::confirmDeleteQuote(l10n),
        ConfirmationDialog::softDeleteOptions(context), actions.remove);
}
