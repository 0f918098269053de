/*
 * Runs card charges, refunds and saved-card changes against the payments repository. Charges and
 * refunds go through runMoneyAction(), which moves the shared state from loading to idle or error
 * around the request. The saved-card methods call the repository directly and leave that state
 * alone, so their failures reach only whoever awaits them. Results are returned to the caller and
 * never stored in the state.
 */
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"

#include "core/errors/app_exception.h"
#include "core/utils/debug_log.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/repositories/accounting/qb_payments_repository_provider.h"

// Kept: no reads(...): the holder's state is nothing read; what its writes change reloads
// through the notices their requests send.

using namespace Qt::StringLiterals;

namespace {

QString valueOrNullWord(const std::optional<QString> &value)
{
    // An absent id is logged as the word "null", so the line keeps its shape.
    return value.value_or(u"null"_s);
}

QString forWhom(const ChargeDetails &details)
{
    return u"invoice "_s + valueOrNullWord(details.invoiceId) + u" client "_s
        + valueOrNullWord(details.clientId);
}

} // namespace

QCoro::Task<QbPaymentActionsIdle> QbPaymentActions::build()
{
    co_return QbPaymentActionsIdle {};
}

// Takes a function rather than a running task, so that the loading state is set before the request
// begins. The function is a by-value parameter and lives in the coroutine's frame, which keeps the
// card, ids and amount it captured alive until the request has finished.
QCoro::Task<QbPaymentResult> QbPaymentActions::runMoneyAction(
    std::function<QCoro::Task<QbPaymentResult>()> start, QString failureLine)
{
    setState(state::AsyncValue<QbPaymentActionsIdle>::loading());
    std::exception_ptr failure;
    QbPaymentResult result;
    try {
        // Calling start() inside the try also catches what it throws before there is a task to
        // await.
        auto action = start();
        result = co_await std::move(action);
    } catch (...) {
        failure = std::current_exception();
    }
    // The error is published before it is thrown on, so watchers of the state and the awaiting
    // caller both learn of it.
    if (failure) {
        debugLog(failureLine);
        setState(state::AsyncValue<QbPaymentActionsIdle>::error(failure));
        std::rethrow_exception(failure);
    }
    // A declined card arrives here too: it is a returned result with success false, so the state
    // goes back to idle and the caller has to check the result.
    setData(QbPaymentActionsIdle {});
    co_return result;
}

QCoro::Task<QbPaymentResult> QbPaymentActions::chargeNewCard(
    PaymentCard card, double amount, bool saveCard, ChargeDetails details)
{
    // Logged before the lambda below takes details by move; afterwards its ids could no longer be
    // relied on.
    debugLog(u"QB Payments: Charging new card for "_s + forWhom(details));
    const auto repository = read(qbPaymentsRepositoryProvider);
    // The captures are copies or moved values, not references, because the request outlives this
    // call's first suspension.
    auto charging = runMoneyAction(
        [repository, card = std::move(card), amount, details = std::move(details), saveCard] {
            return repository->chargeNewCard(card, amount, details, saveCard);
        },
        u"QB Payments: Error charging card direct"_s);
    const QbPaymentResult result = co_await std::move(charging);
    // Reached only when nothing was thrown; a thrown failure has already been logged by
    // runMoneyAction() with the line passed above.
    if (result.success)
        debugLog(u"QB Payments: Direct card charge successful - "_s
            + (result.transaction ? result.transaction->id : u"null"_s));
    else
        debugLog(u"QB Payments: Direct card charge failed - "_s
            + valueOrNullWord(result.declineMessage));
    co_return result;
}

QCoro::Task<QbPaymentResult> QbPaymentActions::chargeWithSavedMethod(
    QString paymentMethodId, double amount, ChargeDetails details)
{
    debugLog(u"QB Payments: Charging saved method for "_s + forWhom(details));
    const auto repository = read(qbPaymentsRepositoryProvider);
    auto charging = runMoneyAction(
        [repository, paymentMethodId, amount, details = std::move(details)] {
            return repository->chargeWithSavedMethod(paymentMethodId, amount, details);
        },
        u"QB Payments: Error charging saved method"_s);
    co_return co_await std::move(charging);
}

QCoro::Task<QbPaymentResult> QbPaymentActions::refundCharge(QString chargeId, double amount)
{
    debugLog(u"QB Payments: Refunding charge "_s + chargeId);
    const auto repository = read(qbPaymentsRepositoryProvider);
    auto refunding = runMoneyAction(
        [repository, chargeId, amount] { return repository->refundCharge(chargeId, amount); },
        u"QB Payments: Error refunding"_s);
    co_return co_await std::move(refunding);
}

// Turns only a QbTokenizeException into an AppException carrying the same text; other exceptions
// pass through unchanged.
QCoro::Task<QbPaymentToken> QbPaymentActions::saveCardDirect(
    QString clientId, PaymentCard card, bool setAsDefault, std::optional<QString> gateway)
{
    const auto repository = read(qbPaymentsRepositoryProvider);
    std::optional<QString> refusal;
    std::optional<QbPaymentToken> saved;
    try {
        auto saving = repository->saveCardDirect(
            std::move(clientId), std::move(card), setAsDefault, std::move(gateway));
        saved = co_await std::move(saving);
    } catch (const QbTokenizeException &refused) {
        // The payments service's refusal is already worded for the user.
        refusal = refused.message();
    }
    // Thrown after the handler has ended, so the new exception is raised on its own and not from
    // within the handling of the first.
    if (refusal)
        throw AppException(*refusal);
    // The value is set whenever this line is reached: a refusal has thrown just above, and any
    // other failure left the function at the await.
    co_return *saved;
}

QCoro::Task<QbPaymentToken> QbPaymentActions::saveStripeCard(
    QString clientId, QString stripePaymentMethodId, bool setAsDefault)
{
    const auto repository = read(qbPaymentsRepositoryProvider);
    auto saving = repository->saveStripeCard(
        std::move(clientId), std::move(stripePaymentMethodId), setAsDefault);
    co_return co_await std::move(saving);
}

QCoro::Task<> QbPaymentActions::setDefaultPaymentMethod(QString paymentMethodId)
{
    const auto repository = read(qbPaymentsRepositoryProvider);
    auto setting = repository->setDefaultPaymentMethod(std::move(paymentMethodId));
    co_await std::move(setting);
}

QCoro::Task<> QbPaymentActions::deletePaymentMethod(QString paymentMethodId)
{
    const auto repository = read(qbPaymentsRepositoryProvider);
    auto removing = repository->deletePaymentMethod(std::move(paymentMethodId));
    co_await std::move(removing);
}
