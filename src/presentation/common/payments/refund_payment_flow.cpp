/*
 * Runs a refund from the question to the final message. The amount comes from the dialog, and the
 * route from the payment's own data: a QuickBooks charge is refunded first and then recorded,
 * while the other two routes go straight to recording. One shared RefundRecording carries the
 * payment, the amount and the attempt state through the first recording and any repeats offered in
 * the snack bar. Those repeats call only the recording step, never the charge refund, so the order
 * of the two steps must stay as it is.
 */
#include "presentation/common/payments/refund_payment_flow.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/payment_dialogs.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/payments/refund_payment_dialog.h"
#include "presentation/common/payments/refund_rules.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "state/container.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One refund's recording, kept for the offers to record it again.
struct RefundRecording {
    // Shared ownership keeps the holder alive for a repeat pressed after the flow itself has
    // returned.
    std::shared_ptr<PaymentWritesHolder> writes;
    Payment payment;
    // What gets recorded: the amount from the dialog, lowered by recordAfterQuickBooks when a card
    // fee went back too.
    double amount = 0;
    // Set before the first recording starts and never cleared, so a failed try counts as well.
    bool attempted = false;
    // True while a repeat is under way, so a second press of the offer does nothing.
    bool running = false;
};

// First tries and repeats both pass through here. The first call sends checkFirst as false and
// later ones as true, because a recording that failed here may still have reached the backend.
QCoro::Task<void> recordRefund(std::shared_ptr<RefundRecording> recording)
{
    const bool checkFirst = recording->attempted;
    recording->attempted = true;
    auto recordingRefund
        = recording->writes->recordRefund(recording->payment, recording->amount, checkFirst);
    co_await std::move(recordingRefund);
}

void offerRecordingAgain(QPointer<QWidget> context, std::shared_ptr<RefundRecording> recording);

// A repeat that fails clears the running flag and makes the offer again, so the user can go on
// trying for as long as the context widget exists. The amount is the one kept in the recording,
// with a card fee already taken off.
void recordAgain(QPointer<QWidget> context, std::shared_ptr<RefundRecording> recording)
{
    if (!context || recording->running)
        return;
    recording->running = true;
    runForOwner(
        context,
        [context, recording]() -> QCoro::Task<void> {
            auto task = recordRefund(recording);
            co_await std::move(task);
            recording->running = false;
            if (context)
                SnackBarHelper::showSuccess(
                    context, texts::refundProcessed(AppLocalizations::of(context)));
        },
        [context, recording](std::exception_ptr) {
            recording->running = false;
            offerRecordingAgain(context, recording);
        });
}

void offerRecordingAgain(QPointer<QWidget> context, std::shared_ptr<RefundRecording> recording)
{
    if (!context)
        return;
    const AppLocalizations l10n = AppLocalizations::of(context);
    SnackBarHelper::showError(context, texts::refundNotRecordedAfterQuickBooks(l10n), {},
        SnackBarAction { texts::recordRefundAgain(l10n),
            [context, recording] { recordAgain(context, recording); } });
}

// The dialog's result code is ignored: its amount is set only on acceptance, so a cancelled dialog
// gives none by itself.
QCoro::Task<std::optional<double>> askRefundAmount(
    QPointer<QWidget> context, Payment payment, DisplayCurrency currency)
{
    QPointer<RefundPaymentDialog> dialog = new RefundPaymentDialog(payment, currency, context);
    auto answering = answerOf<std::optional<double>>(
        dialog.data(), [](const RefundPaymentDialog &view, int) { return view.amount(); });
    co_return co_await std::move(answering);
}

// What went back to the card: the money refunded, and of it the card fee given back.
struct CardRefund {
    double returned = 0;
    double fee = 0;
};

// After the charge was refunded in QuickBooks: the refund is recorded whether or not the page
// that asked for it is still there. The payment records what of the money was its own, not the
// card fee that went back with it.
QCoro::Task<bool> recordAfterQuickBooks(QPointer<QWidget> context,
    std::shared_ptr<RefundRecording> recording, CardRefund refund, DisplayCurrency currency)
{
    // Subtracts in whole cents to avoid floating-point residue: 103.00 returned with a fee of 3.00
    // gives 10300 - 300 = 10000 cents, recorded as 100.00. Without a fee the amount from the
    // dialog stands.
    if (refund.fee > 0)
        recording->amount = documentfigures::fromCents(
            documentfigures::toCents(refund.returned) - documentfigures::toCents(refund.fee));
    // The money has already gone back, so a failure here is caught, logged and turned into an
    // offer to record again. Letting it escape would lose that offer.
    try {
        auto task = recordRefund(recording);
        co_await std::move(task);
    } catch (...) {
        logIgnoredFailure(u"Recording a refund made in QuickBooks"_s, std::current_exception());
        offerRecordingAgain(context, recording);
        co_return false;
    }
    // A context that is gone only drops the message; the result is still true.
    if (context) {
        const AppLocalizations l10n = AppLocalizations::of(context);
        SnackBarHelper::showSuccess(context,
            refund.fee > 0 ? texts::refundProcessedWithCardFee(
                l10n, currency.format(refund.returned), currency.format(refund.fee))
                           : texts::refundProcessed(l10n));
    }
    co_return true;
}

// The QuickBooks Payments refund of the charge: what went back to the card, none when nothing
// did.
QCoro::Task<std::optional<CardRefund>> refundQuickBooksCharge(QPointer<QWidget> context,
    std::shared_ptr<QbPaymentActions> cards, Payment payment, double amount)
{
    // A missing id and one of blanks both end up empty here. No refund is requested then, and the
    // flow reports false.
    const QString chargeId = payment.transactionId.value_or(QString()).trimmed();
    if (chargeId.isEmpty()) {
        SnackBarHelper::showError(
            context, texts::refundQuickBooksNoCharge(AppLocalizations::of(context)));
        co_return std::nullopt;
    }
    // Two kinds of failure are told apart: no result at all ends the step without a message from
    // here, while a result without success shows the decline text or a general one. Both return
    // none, so nothing gets recorded.
    auto refunding = awaitAction(context, cards->refundCharge(chargeId, amount));
    const std::optional<QbPaymentResult> result = co_await std::move(refunding);
    if (!result)
        co_return std::nullopt;
    if (!result->success) {
        // The processor's own words of a decline, where it gave any.
        if (context)
            SnackBarHelper::showError(context,
                result->declineMessage.value_or(
                    texts::refundQuickBooksFailed(AppLocalizations::of(context))));
        co_return std::nullopt;
    }
    // Success without transaction details: the amount asked for counts as returned, with no fee,
    // so the recorded amount stays unchanged.
    if (!result->transaction)
        co_return CardRefund { .returned = amount };
    co_return CardRefund { .returned = result->transaction->amount,
        .fee = result->transaction->feeRefunded.value_or(0) };
}

} // namespace

QCoro::Task<std::optional<bool>> showRefundPaymentDialog(
    QWidget *contextWidget, state::Scope &scope, Payment payment)
{
    QPointer<QWidget> context(contextWidget);
    if (!context)
        co_return std::nullopt;
    // The money of what the payment paid, as the user's language writes it.
    const DisplayCurrency currency = displayCurrencyOf(
        scope.read(userSettingsProvider).valueOrNull(), payment.currency.value_or(QString()));
    // Filled before the first suspension, so that recording later needs neither the scope nor the
    // context widget.
    auto recording = std::make_shared<RefundRecording>();
    recording->writes = scope.notifier(paymentWritesProvider);
    recording->payment = payment;

    auto asking = askRefundAmount(context, payment, currency);
    const std::optional<double> amount = co_await std::move(asking);
    // Nothing has been sent yet, so a cancelled dialog or a vanished context counts as cancelled,
    // not as failed.
    if (!amount || !context)
        co_return std::nullopt;
    recording->amount = *amount;

    const RefundRoute route = refundRouteOf(payment);
    if (route == RefundRoute::quickBooksCharge) {
        auto charge = refundQuickBooksCharge(
            context, scope.notifier(qbPaymentActionsProvider), payment, *amount);
        const std::optional<CardRefund> refunded = co_await std::move(charge);
        if (!refunded)
            co_return false;
        // Awaited directly rather than through awaitAction with the context, as the recording has
        // to go on without the page and handles its own failures.
        auto recorded = recordAfterQuickBooks(context, recording, *refunded, currency);
        co_return co_await std::move(recorded);
    }
    // The payments and record-only routes make the same call and differ only in the message, which
    // must not suggest that money moved when it was only recorded.
    auto recordingRefund = awaitAction(context, recordRefund(recording));
    if (!co_await std::move(recordingRefund))
        co_return false;
    if (context) {
        const AppLocalizations l10n = AppLocalizations::of(context);
        SnackBarHelper::showSuccess(context,
            route == RefundRoute::recordOnly ? texts::refundRecordedNoMoneyMoved(l10n)
                                             : texts::refundProcessed(l10n));
    }
    co_return true;
}
