/*
 * Runs one e-mail send as a coroutine: it checks that mailing is allowed, gathers settings,
 * templates and contacts, then shows the dialog in a loop until a send succeeds or the user
 * leaves. Contacts and the PDF come from helpers that log a std::exception and answer with
 * nothing, so a failed preview still opens the dialog. The page and the dialog can each be
 * destroyed while the coroutine is suspended, so both are held by QPointer and tested again after
 * waits.
 */
#include "presentation/features/quotes/quote_page/send/quote_email_flow.h"

#include "core/utils/debug_log.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/session/email_verification_offer.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/send/quote_delivery.h"
#include "presentation/features/quotes/quote_page/send/quote_email_dialog.h"
#include "presentation/features/quotes/quote_page/send/quote_email_preview_reply.h"
#include "presentation/features/quotes/quote_page/send/quote_send_confirmations.h"
#include "presentation/features/quotes/quote_page/send/quote_sending_step.h"

#include "state/container.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

/// The client's contacts on file, from one preview of the e-mail; none when it fails.
QCoro::Task<QList<RecipientContact>> emailContacts(state::Scope &scope, QString quoteId)
{
    QuoteEmailPreviewRequest request;
    request.type = u"send_to_client"_s;
    try {
        const nlohmann::ordered_json reply
            = co_await scope.notifier(quotesProvider)->quoteEmailPreview(quoteId, request);
        // The body is a reference into reply, so reply has to stay a named local while the
        // contacts are read from it.
        co_return recipientContactsFrom(&quoteEmailPreviewBody(reply));
    } catch (const std::exception &error) {
        debugLog(u"No contacts on file for the e-mail: "_s + QString::fromUtf8(error.what()));
    }
    co_return QList<RecipientContact> {};
}

/// The document built anew, with the company's settings read again; none when it fails.
QCoro::Task<std::optional<QuoteAttachedPdf>> freshEmailPdf(
    state::Scope &scope, AppLocalizations l10n, Quote quote, PdfExportChoices choices)
{
    try {
        const QuotePdfBuildResult built
            = co_await buildQuoteEmailPdf(scope, std::move(l10n), quote, choices, true);
        // The pricing mode travels with the bytes, taken from the same choices the document was
        // built with.
        co_return QuoteAttachedPdf { built.bytes, built.fileName, choices.pricingMode };
    } catch (const std::exception &error) {
        debugLog(u"Could not build the quote's PDF: "_s + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<void> sendQuoteByEmail(QWidget *page, state::Scope &scope, Quote quote)
{
    const QPointer<QWidget> alive(page);
    // The page is tested after the wait, since it may have gone while the check ran.
    if (!co_await mayMailClient(page, scope) || !alive)
        co_return;
    QuoteEmailSetup setup;
    // These reads run one after another and none of them is given the page, so one test after the
    // last is enough.
    setup.settings = co_await readSendingPdfSettings(scope, true);
    setup.templates = co_await quoteTemplatesOrNone(scope);
    setup.contacts = co_await emailContacts(scope, quote.id);
    setup.quote = quote;
    if (!alive)
        co_return;
    // A send that fails brings back the dialog as the user left it.
    QPointer<QuoteEmailDialog> dialog
        = new QuoteEmailDialog(scope, std::move(setup), page->window());
    // The dialog's parent is the window, not the page, so either can go first: a missing dialog
    // ends the flow at once, while a missing page still leaves a dialog to delete.
    while (true) {
        dialog->open();
        auto closing = DialogClosed(dialog.data());
        co_await std::move(closing);
        if (!dialog)
            co_return;
        if (dialog->result() != QuoteEmailDialog::Send || !alive) {
            dialog->deleteLater();
            co_return;
        }
        // Both are copies taken before the send, so the PDF builder never reads the dialog, which
        // may be destroyed meanwhile.
        const QuoteSending sending = dialog->sending();
        const PdfExportChoices choices = dialog->choices();
        QuoteAttachedPdfBuild buildPdf;
        // With a view link the builder stays empty. The lambda copies its values and freshEmailPdf
        // takes them by value again, so its coroutine owns what it uses; scope alone is a
        // reference and must outlive the send.
        if (dialog->attachesPdf())
            buildPdf = [&scope, l10n = pageTexts(page), quote, choices] {
                return freshEmailPdf(scope, l10n, quote, choices);
            };
        const bool sent
            = co_await sendQuoteFromPage(page, scope, quote.id, sending, std::move(buildPdf));
        if (!dialog)
            co_return;
        if (sent || !alive)
            break;
    }
    // Reached after a successful send or once the page is gone; in the second case no confirmation
    // is shown.
    dialog->deleteLater();
    if (!alive)
        co_return;
    // Kept: the send is heard by the readers of quotes and projects; the e-mail it logs is
    // not, and the project's log shows it.
    if (!quote.projectId.isEmpty())
        scope.invalidate(projectEmailLogsProvider(quote.projectId));
    showQuoteSentConfirmation(page, scope, texts::quoteSentSuccessfully(pageTexts(page)));
}
