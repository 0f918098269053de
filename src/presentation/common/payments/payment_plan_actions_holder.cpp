/*
 * Sends the changes of a payment plan to the billing data source as coroutines. Each method
 * obtains the data source, starts its request and awaits it. The ones that change the plan then
 * wait until the readers of the invoices resource have settled before they return, so a caller
 * that awaits them resumes after the reload. A failed request throws at its co_await and skips
 * that wait.
 */
#include "presentation/common/payments/payment_plan_actions_holder.h"

#include "core/errors/app_exception.h"
#include "core/network/backend_resources.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"
#include "presentation/common/invoices/invoices_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

// Waits for the reload but does not start it.
QCoro::Task<> PaymentPlanActions::invoiceReadAgain()
{
    co_await readersSettled(backendresource::invoices);
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller has moved on during a suspension.
QCoro::Task<Installment> PaymentPlanActions::updateInstallment(QString installmentId,
    std::optional<double> amount, std::optional<QString> dueDate, QString invoiceId)
{
    const auto billing = read(billingDatasourceProvider);
    // Optional, because it is filled inside the try block and returned after it.
    std::optional<Installment> changed;
    try {
        // The instalment id is moved away here, while `invoiceId` stays whole for the catch block.
        auto running = billing->updateInstallment(std::move(installmentId), amount, dueDate);
        changed = co_await std::move(running);
    } catch (...) {
        // Kept: a refused write announces nothing, yet the plan may have moved on meanwhile
        // (another instalment paid): the invoice is read again before the refusal is told.
        invalidate(invoiceProvider(invoiceId));
        // A handler may not contain co_await, so the invoice is marked for reading but not waited
        // for, and the same exception goes on to the caller.
        throw;
    }
    co_await invoiceReadAgain();
    co_return *changed;
}

QCoro::Task<> PaymentPlanActions::deleteInstallment(QString installmentId)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->deleteInstallment(std::move(installmentId));
    co_await std::move(running);
    co_await invoiceReadAgain();
}

// The backend's answer goes back as it came, without waiting for the invoice's readers.
QCoro::Task<Json> PaymentPlanActions::sendInstallmentInvoice(
    QString installmentId, InstallmentSending sending)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->sendInstallmentInvoice(std::move(installmentId), std::move(sending));
    co_return co_await std::move(running);
}

QCoro::Task<Installment> PaymentPlanActions::setInstallmentPaymentLink(
    QString installmentId, bool link, std::optional<QString> paymentId)
{
    // Refused before any request starts. An absent and an empty id count alike; when unlinking,
    // `paymentId` is ignored. As this is a coroutine, the exception surfaces when the task is
    // awaited.
    if (link && (!paymentId || paymentId->isEmpty()))
        throw AppException(u"A payment is needed to link the installment to"_s);
    const auto billing = read(billingDatasourceProvider);
    std::optional<Installment> changed;
    if (link) {
        auto running = billing->linkInstallmentPayment(std::move(installmentId), *paymentId);
        changed = co_await std::move(running);
    } else {
        auto running = billing->unlinkInstallmentPayment(std::move(installmentId));
        changed = co_await std::move(running);
    }
    co_await invoiceReadAgain();
    co_return *changed;
}

QCoro::Task<PaymentPlan> PaymentPlanActions::createPlan(
    QString invoiceId, PaymentPlanFrequency frequency, QString firstDate, int installments)
{
    const auto billing = read(billingDatasourceProvider);
    // Each inner pair starts with a string, so the braces build a JSON object rather than an
    // array. The body lives in the frame while the request runs.
    const Json body { { "invoice_id", invoiceId.toStdString() },
        { "frequency", jsonio::writeEnum(kPaymentPlanFrequencyNames, frequency) },
        { "start_date", firstDate.toStdString() }, { "total_installments", installments } };
    auto running = billing->createPaymentPlan(body);
    PaymentPlan plan = co_await std::move(running);
    // The plan is already in hand; the wait only delays handing it over.
    co_await invoiceReadAgain();
    co_return plan;
}

QCoro::Task<> PaymentPlanActions::saveInstallments(QString planId, Json installments)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->saveInstallments(std::move(planId), std::move(installments));
    co_await std::move(running);
    co_await invoiceReadAgain();
}
