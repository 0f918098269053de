/*
 * Passes payment writes and QuickBooks lookups on to the billing and QuickBooks datasources and
 * the CRM repository. Each method fetches its collaborator when called, starts one request and
 * awaits it, so a failure comes out of the await to the caller. The holder stores no result of its
 * own. recordRefund is the exception in shape: it may read the payment first and then send
 * nothing.
 */
#include "presentation/common/payments/payment_writes_holder.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"
#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"
#include "data/models/accounting/quickbooks_document_mappings.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

#include "document_figures/document_figures.h"

#include <nlohmann/json.hpp>

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

// Arguments are taken by value here and in the methods below because a coroutine keeps its own
// copy of such parameters across a suspension. A reference could outlive what the caller passed.
QCoro::Task<Payment> PaymentWritesHolder::createPayment(Json body)
{
    // This local and the running task stay in the coroutine's frame until the reply has arrived.
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->createPayment(std::move(body));
    co_return co_await std::move(running);
}

QCoro::Task<Payment> PaymentWritesHolder::updatePayment(QString paymentId, Json body)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->updatePayment(std::move(paymentId), std::move(body));
    co_return co_await std::move(running);
}

QCoro::Task<> PaymentWritesHolder::deletePayment(QString paymentId, bool alsoInQuickBooks)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->deletePayment(std::move(paymentId), alsoInQuickBooks);
    co_await std::move(running);
}

QCoro::Task<> PaymentWritesHolder::exportToQuickBooks(QString paymentId)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->exportPaymentToQuickBooks(std::move(paymentId));
    co_await std::move(running);
}

QCoro::Task<bool> PaymentWritesHolder::syncGatewayStatus(QString paymentId)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->syncPaymentGatewayStatus(std::move(paymentId));
    const GatewaySync sync = co_await std::move(running);
    // Only the flag is handed on; a caller that wants the payment's new figures has to load the
    // payment again.
    co_return sync.refundDetected;
}

// With checkFirst, `payment` must be as it was before the first attempt. If 20 was refunded then
// and the amount is 30, a backend figure of 50 or more means the attempt went through. A reloaded
// payment already showing 50 would raise the mark to 80, and the refund would be sent again.
QCoro::Task<> PaymentWritesHolder::recordRefund(Payment payment, double amount, bool checkFirst)
{
    const auto billing = read(billingDatasourceProvider);
    if (checkFirst) {
        // A failed read throws from the await below, so no refund is sent while the outcome of the
        // earlier attempt is unknown.
        auto reading = billing->getPayment(payment.id);
        const Payment now = co_await std::move(reading);
        // Compared in cents because sums of doubles drift: 0.1 + 0.2 comes out slightly above 0.3,
        // so a recorded 0.3 would seem too small and the refund would go out twice.
        if (documentfigures::toCents(now.refundedAmount)
            >= documentfigures::toCents(payment.refundedAmount + amount))
            co_return;
    }
    // Sends the amount of this refund alone, not the new total.
    auto running = billing->refundPayment(payment.id, amount);
    co_await std::move(running);
}

// The reply is returned unread, so checking its fields is up to the caller.
QCoro::Task<Json> PaymentWritesHolder::sendPaymentLink(
    std::optional<QString> description, QString projectId, double amount)
{
    const auto crm = read(crmRepositoryProvider);
    auto running = crm->sendPaymentLink(std::move(description), std::move(projectId), amount);
    co_return co_await std::move(running);
}

QCoro::Task<> PaymentWritesHolder::recordManualDeposit(QString quoteId, ManualDeposit deposit)
{
    const auto crm = read(crmRepositoryProvider);
    auto running = crm->recordManualQuoteDeposit(std::move(quoteId), std::move(deposit));
    co_await std::move(running);
}

QCoro::Task<QList<Json>> PaymentWritesHolder::quickBooksCandidates(QString paymentId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto running = quickBooks->candidateQuickBooksPayments(std::move(paymentId));
    co_return co_await std::move(running);
}

// Takes an instalment's id, not a payment's. A candidate chosen from this list belongs with
// linkInstallmentToQuickBooks, while one from quickBooksCandidates goes to linkToQuickBooks.
QCoro::Task<QList<Json>> PaymentWritesHolder::quickBooksInstallmentCandidates(QString installmentId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto running = quickBooks->candidateQuickBooksPaymentsForInstallment(std::move(installmentId));
    co_return co_await std::move(running);
}

QCoro::Task<> PaymentWritesHolder::linkToQuickBooks(
    QString paymentId, QString quickBooksPaymentId, QuickBooksPaymentLink link)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto running = quickBooks->createPaymentMapping(
        std::move(paymentId), std::move(quickBooksPaymentId), std::move(link));
    co_await std::move(running);
}

// Finishes without a value; returning normally is the only sign that the link was made.
QCoro::Task<> PaymentWritesHolder::linkInstallmentToQuickBooks(
    QString installmentId, QString quickBooksPaymentId, QuickBooksPaymentLink link)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto running = quickBooks->linkInstallmentQuickBooksPayment(
        std::move(installmentId), std::move(quickBooksPaymentId), std::move(link));
    co_await std::move(running);
}
