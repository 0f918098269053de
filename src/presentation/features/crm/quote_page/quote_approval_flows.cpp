/*
 * Runs the submit, approve and reject actions of the quote page. Each asks in a dialog, covers the
 * page with a loading overlay, sends the decision through the quotes notifier, closes the overlay
 * and hands the outcome to settleDecision. A cancelled dialog ends the action before anything is
 * sent. A failure is caught and carried as an exception pointer, so success and failure take the
 * same way out.
 */
#include "presentation/features/crm/quote_page/quote_approval_flows.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/widgets/status/loading_overlay.h"
#include "presentation/features/crm/providers/quotes_notifier.h"
#include "presentation/features/crm/quote_page/quote_decision_dialogs.h"

#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

/// Reloads the quote and its approval history whatever came of the write, and tells the
/// outcome while the page is shown: the API's own message, or `prefix` and the friendly one.
void settleDecision(QPointer<QWidget> page, state::Scope &scope, const QString &quoteId,
    const std::exception_ptr &failure, const QString &success, const QString &prefix)
{
    // Both come before the page check, so the quote and its history are refreshed even if the page
    // was closed during the write.
    scope.invalidate(quoteDetailProvider(quoteId));
    scope.invalidate(quoteApprovalHistoryProvider(quoteId));
    if (!page)
        return;
    // A null pointer means the write succeeded. Of the three actions only approval passes a
    // prefix; submission and rejection leave it empty and so show the API error.
    if (!failure)
        SnackBarHelper::showSuccess(page, success);
    else if (prefix.isEmpty())
        SnackBarHelper::showApiError(page, failure);
    else
        SnackBarHelper::showError(page, prefix + u": "_s + friendlyErrorMessage(failure));
}

// Sends no comment at all instead of an empty one. Text is not trimmed here, so a single space
// still counts as a comment.
std::optional<QString> givenComment(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

QCoro::Task<void> submitQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    // The page can be destroyed while the dialog or the request is pending. This pointer then
    // becomes null, where `page` would dangle.
    const QPointer<QWidget> alive(page);
    // Copied before the first wait, so the texts needed later do not depend on the page.
    const AppLocalizations l10n = pageTexts(page);
    const std::optional<QString> comment = co_await askApprovalComment(
        page, texts::submitForApproval(l10n), texts::submitForApproval(l10n));
    // Must come before the overlay uses `page`. An empty comment passes, because the optional
    // still holds a value; only a missing one stops here.
    if (!alive || !comment)
        co_return;
    const auto closeOverlay = showLoadingOverlay(page);
    std::exception_ptr failure;
    try {
        co_await scope.notifier(quotesProvider)
            ->submitForApproval(quoteId, std::nullopt, givenComment(*comment));
    } catch (...) {
        // Held until after the block, so the overlay is closed on the same path whether or not the
        // write failed.
        failure = std::current_exception();
    }
    closeOverlay();
    settleDecision(alive, scope, quoteId, failure, texts::quoteSubmittedForApproval(l10n), {});
}

QCoro::Task<void> approveQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const std::optional<QString> comment = co_await askApprovalComment(
        page, texts::approveQuote(l10n), texts::approveCommission(l10n));
    if (!alive || !comment)
        co_return;
    const auto closeOverlay = showLoadingOverlay(page);
    std::exception_ptr failure;
    try {
        co_await scope.notifier(quotesProvider)->approveQuote(quoteId, givenComment(*comment));
    } catch (...) {
        failure = std::current_exception();
    }
    closeOverlay();
    settleDecision(alive, scope, quoteId, failure, texts::quoteApproved(l10n),
        texts::errorApprovingQuote(l10n));
}

QCoro::Task<void> rejectQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const std::optional<QString> reason = co_await askRejectionReason(page);
    if (!alive || !reason)
        co_return;
    const auto closeOverlay = showLoadingOverlay(page);
    std::exception_ptr failure;
    try {
        // The reason is sent as typed, without givenComment, because askRejectionReason does not
        // accept a blank one.
        co_await scope.notifier(quotesProvider)->rejectQuote(quoteId, *reason);
    } catch (...) {
        failure = std::current_exception();
    }
    // Closed before the outcome is told, so the message does not appear under a page still marked
    // as loading.
    closeOverlay();
    settleDecision(alive, scope, quoteId, failure, texts::quoteRejected(l10n), {});
}
