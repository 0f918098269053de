/*
 * Runs the manual deposit dialog for a quote and confirms a recorded deposit with a message on the
 * page that opened it.
 */
#include "presentation/common/quotes/record_quote_manual_deposit.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<bool> recordQuoteManualDeposit(
    QWidget *contextWidget, state::Scope &scope, QuoteDepositTarget target)
{
    // The page can be destroyed while the dialog is open; the guarded pointer then turns null
    // instead of dangling.
    QPointer<QWidget> context(contextWidget);
    ManualDepositRequest request { .quoteId = target.quoteId,
        .requestedAmount = target.depositAmount,
        .quoteNumber = target.quoteNumber,
        .currency = target.currency };
    auto dialog = showRecordManualDepositDialog(context, scope, std::move(request));
    const bool recorded = co_await std::move(dialog);
    // Checked again after the wait, because both the message and its translation need a living
    // widget.
    if (!recorded || !context)
        co_return false;
    SnackBarHelper::showSuccess(
        context, texts::depositRecordedSuccess(AppLocalizations::of(context)));
    co_return true;
}
