/*
 * Opens the payment terms dialog on a draft built from the quote and sends what the draft holds
 * when Save is pressed. The company's invoicing text is loaded first, since the dialog is built
 * with it, and the coroutine then waits for the dialog to close. Each Save turns the draft into a
 * terms update and, where one is due, a deposit payment. Page and dialog can be destroyed during a
 * wait, so QPointers watch both.
 */
#include "presentation/features/quotes/quote_page/terms/terms_editor_flow.h"

#include "core/errors/error_messages.h"
#include "core/utils/provider_future.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/terms/terms_editor_dialog.h"

#include "state/container.h"

#include <QPointer>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// How the company invoices an order when the quote says nothing of its own.
QCoro::Task<QString> companyInvoicingText(state::Scope &scope, AppLocalizations l10n)
{
    try {
        const InvoiceSettings settings
            = co_await readProviderFuture(scope, invoiceSettingsProvider);
        // Deferral is tested first, so it wins over the tax allocation when a company has both
        // set.
        if (settings.deferInvoiceUntilCompletion)
            co_return texts::invoicingDefaultDeferred(l10n);
        if (settings.taxAllocationStrategy == u"last_invoice")
            co_return texts::invoicingDefaultMulti(l10n);
    } catch (const std::exception &) {
        // Unknown settings read as one invoice with the order.
    }
    // Reached with any other strategy as well as after a failed load, which therefore does not
    // keep the editor from opening.
    co_return texts::invoicingDefaultSingle(l10n);
}

/// Saves the dialog's terms, then records a deposit marked paid at the amount those terms ask;
/// the dialog closes only once both went through, and stays with what was typed and the reason
/// in words, for another try, when either was refused. `saved` lasts as long as the dialog: a
/// retry after the deposit was refused does not send the same terms again.
void saveEditedTerms(QPointer<QuoteTermsEditorDialog> dialog, QWidget *page, state::Scope &scope,
    Quote quote, std::shared_ptr<std::optional<QuoteChanges>> saved)
{
    // Both values are worked out here and copied into the action, so the requests send the terms
    // as they stood at the press and need no live dialog.
    const QuoteChanges changes = termsEditorChanges(dialog->draft(), quote);
    const std::optional<ManualDeposit> deposit
        = termsEditorDeposit(dialog->draft(), quote, DateTime::fromQDateTime(userNow(scope)));
    const std::shared_ptr<QuotesNotifier> quotes = scope.notifier(quotesProvider);
    dialog->setSaving(true);
    dialog->showRefusal(QString());
    const QPointer<QWidget> alive(page);
    runAction(page,
        [quotes, id = quote.id, changes, deposit, saved]() -> QCoro::Task<void> {
            // `*saved` starts empty, which differs from any `changes`, so the first try sends. On
            // a retry equal terms are skipped, but terms edited in between are sent again.
            if (*saved != changes) {
                co_await quotes->updateQuote(id, changes);
                *saved = changes;
            }
            // An update that throws ends the task before this line, so no payment is recorded for
            // terms that were refused.
            if (deposit)
                co_await quotes->recordDeposit(id, *deposit);
        },
        { .done =
                [dialog, alive] {
                    if (dialog)
                        dialog->accept();
                    SnackBarHelper::showSuccess(
                        alive, texts::paymentTermsUpdated(pageTexts(alive)));
                },
            .failed =
                [dialog](const std::exception_ptr &failure) {
                    if (!dialog)
                        return;
                    dialog->setSaving(false);
                    dialog->showRefusal(friendlyErrorMessage(failure));
                } });
}

} // namespace

QCoro::Task<void> editQuotePaymentTerms(
    QWidget *page, state::Scope &scope, Quote quote, QuoteMoneyFormat money)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const QString invoicing = co_await companyInvoicingText(scope, l10n);
    // The page may have gone while the settings were awaited, and the code below builds on it.
    if (!alive)
        co_return;
    TermsEditorTexts terms { .depositLabel = texts::depositAmount(l10n),
        .instalmentLabel = [l10n](int number) { return texts::installmentNumber(l10n, number); },
        .money = money };
    // Must come before the draft is built: the draft and the dialog both take this copy of the
    // format.
    terms.money.visible = true;
    TermsEditorDraft draft = TermsEditorDraft::of(quote, terms);
    QPointer<QuoteTermsEditorDialog> dialog = new QuoteTermsEditorDialog(std::move(draft),
        { .texts = terms,
            .total = quote.total,
            .companyInvoicing = invoicing,
            .mayRecordDeposit = signedInMay(scope, u"payments.create"_s),
            .today = userToday(scope) },
        page->window());
    // `saved` is created once, with the connection, so successive presses of Save share it.
    QObject::connect(dialog, &QuoteTermsEditorDialog::saveRequested, dialog,
        [dialog, page, &scope, quote, saved = std::make_shared<std::optional<QuoteChanges>>()] {
            saveEditedTerms(dialog, page, scope, quote, saved);
        });
    dialog->open();
    auto closed = DialogClosed(dialog.data());
    co_await std::move(closed);
    // The dialog may already be gone with its parent window. Otherwise its deletion is left to the
    // event loop, as its own code may still be on the stack here.
    if (dialog)
        dialog->deleteLater();
}
