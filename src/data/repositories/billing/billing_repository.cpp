/*
 * Puts invoices, payments, installments and billing figures behind one awaitable interface. Calls
 * pass straight to the datasource method of the same name, and its value or exception goes
 * straight back, so rules on amounts, states and ids are not applied at this level. Arguments
 * arrive by value and live in the coroutine frame while a call is suspended, so a caller's own
 * variables may go out of scope meanwhile.
 */
#include "data/repositories/billing/billing_repository.h"

#include "data/datasources/billing/billing_datasource.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment_plan.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Null is not tested for, here or in the methods, so callers must pass a real datasource.
BillingRepository::BillingRepository(std::shared_ptr<BillingDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

// Wraps the client in a freshly made datasource that belongs to this repository.
BillingRepository::BillingRepository(std::shared_ptr<http::Client> client)
    : BillingRepository(std::make_shared<BillingDatasource>(std::move(client)))
{ }

QCoro::Task<QList<Invoice>> BillingRepository::getInvoices(InvoiceFilter filter)
{
    co_return co_await _datasource->getInvoices(std::move(filter));
}

// The filter comes first and the count second, whereas getPayments takes its number first. The
// count is passed on without a range check.
QCoro::Task<QList<Invoice>> BillingRepository::getFirstDueInvoices(InvoiceFilter filter, int count)
{
    co_return co_await _datasource->getFirstDueInvoices(std::move(filter), count);
}

QCoro::Task<Invoice> BillingRepository::getInvoice(QString invoiceId)
{
    co_return co_await _datasource->getInvoice(std::move(invoiceId));
}

// The body is free-form JSON, so the compiler can't catch a missing or misspelt key.
QCoro::Task<Invoice> BillingRepository::createInvoice(Json body)
{
    co_return co_await _datasource->createInvoice(std::move(body));
}

QCoro::Task<Invoice> BillingRepository::createInvoiceFromOrder(QString orderId, bool depositFirst)
{
    co_return co_await _datasource->createInvoiceFromOrder(std::move(orderId), depositFirst);
}

QCoro::Task<Invoice> BillingRepository::updateInvoice(QString invoiceId, Json body)
{
    co_return co_await _datasource->updateInvoice(std::move(invoiceId), std::move(body));
}

// extra travels separately from sending, and the two are not merged here. resendInvoice has the
// same parameters but awaits a different call, so a mix-up between them compiles.
QCoro::Task<Invoice> BillingRepository::sendInvoice(
    QString invoiceId, InvoiceSending sending, Json extra)
{
    co_return co_await _datasource->sendInvoice(
        std::move(invoiceId), std::move(sending), std::move(extra));
}

QCoro::Task<Invoice> BillingRepository::resendInvoice(
    QString invoiceId, InvoiceSending sending, Json extra)
{
    co_return co_await _datasource->resendInvoice(
        std::move(invoiceId), std::move(sending), std::move(extra));
}

QCoro::Task<> BillingRepository::shareInvoicePdf(QString invoiceId, SharedInvoicePdf pdf)
{
    co_await _datasource->shareInvoicePdf(std::move(invoiceId), std::move(pdf));
}

QCoro::Task<Json> BillingRepository::invoiceEmailPreview(QString invoiceId, QString customMessage)
{
    co_return co_await _datasource->invoiceEmailPreview(
        std::move(invoiceId), std::move(customMessage));
}

QCoro::Task<QString> BillingRepository::getPaymentLink(QString invoiceId)
{
    co_return co_await _datasource->getPaymentLink(std::move(invoiceId));
}

QCoro::Task<Invoice> BillingRepository::activateInvoice(QString invoiceId)
{
    co_return co_await _datasource->activateInvoice(std::move(invoiceId));
}

QCoro::Task<> BillingRepository::deleteInvoice(QString invoiceId)
{
    co_await _datasource->deleteInvoice(std::move(invoiceId));
}

// Returns an Invoice that the caller can put in place of the one it holds;
// exportPaymentToQuickBooks gives nothing back.
QCoro::Task<Invoice> BillingRepository::exportInvoiceToQuickBooks(QString invoiceId)
{
    co_return co_await _datasource->exportInvoiceToQuickBooks(std::move(invoiceId));
}

QCoro::Task<Invoice> BillingRepository::pullInvoiceQuickBooksPayments(QString invoiceId)
{
    co_return co_await _datasource->pullInvoiceQuickBooksPayments(std::move(invoiceId));
}

// An empty optional is a valid argument and reaches the datasource as such, distinct from an empty
// string.
QCoro::Task<Json> BillingRepository::getInvoiceDefaults(std::optional<QString> projectId)
{
    co_return co_await _datasource->getInvoiceDefaults(std::move(projectId));
}

QCoro::Task<QList<Payment>> BillingRepository::getPayments(int pageSize, PaymentFilter filter)
{
    co_return co_await _datasource->getPayments(pageSize, std::move(filter));
}

QCoro::Task<Payment> BillingRepository::getPayment(QString paymentId)
{
    co_return co_await _datasource->getPayment(std::move(paymentId));
}

QCoro::Task<QList<Payment>> BillingRepository::getInvoicePayments(QString invoiceId)
{
    co_return co_await _datasource->getInvoicePayments(std::move(invoiceId));
}

QCoro::Task<Payment> BillingRepository::createPayment(Json body)
{
    co_return co_await _datasource->createPayment(std::move(body));
}

QCoro::Task<Payment> BillingRepository::updatePayment(QString paymentId, Json body)
{
    co_return co_await _datasource->updatePayment(std::move(paymentId), std::move(body));
}

// The flag is forwarded with no confirmation at this level, so callers must have settled the
// choice beforehand.
QCoro::Task<> BillingRepository::deletePayment(QString paymentId, bool deleteInQuickBooks)
{
    co_await _datasource->deletePayment(std::move(paymentId), deleteInQuickBooks);
}

// The amount is handed on as the double it is, neither rounded nor compared with the payment.
QCoro::Task<Payment> BillingRepository::refundPayment(QString paymentId, double amount)
{
    co_return co_await _datasource->refundPayment(std::move(paymentId), amount);
}

QCoro::Task<> BillingRepository::exportPaymentToQuickBooks(QString paymentId)
{
    co_await _datasource->exportPaymentToQuickBooks(std::move(paymentId));
}

QCoro::Task<GatewaySync> BillingRepository::syncPaymentGatewayStatus(QString paymentId)
{
    co_return co_await _datasource->syncPaymentGatewayStatus(std::move(paymentId));
}

// Addresses a plan, while splitInstallment addresses a single installment; both take JSON and
// return nothing, so callers must obtain the resulting installments separately.
QCoro::Task<> BillingRepository::saveInstallments(QString planId, Json installments)
{
    co_await _datasource->saveInstallments(std::move(planId), std::move(installments));
}

// Leaving amount empty is not the same as passing 0.0: the first hands on no amount, the second a
// zero. Keep them apart when changing this; dueDate follows the same rule.
QCoro::Task<Installment> BillingRepository::updateInstallment(
    QString installmentId, std::optional<double> amount, std::optional<QString> dueDate)
{
    co_return co_await _datasource->updateInstallment(
        std::move(installmentId), std::move(amount), std::move(dueDate));
}

QCoro::Task<> BillingRepository::deleteInstallment(QString installmentId)
{
    co_await _datasource->deleteInstallment(std::move(installmentId));
}

QCoro::Task<> BillingRepository::splitInstallment(QString installmentId, Json installments)
{
    co_await _datasource->splitInstallment(std::move(installmentId), std::move(installments));
}

QCoro::Task<Installment> BillingRepository::linkInstallmentPayment(
    QString installmentId, QString paymentId)
{
    co_return co_await _datasource->linkInstallmentPayment(
        std::move(installmentId), std::move(paymentId));
}

// The installment id is enough here, whereas linking needs two ids in the order installment,
// payment.
QCoro::Task<Installment> BillingRepository::unlinkInstallmentPayment(QString installmentId)
{
    co_return co_await _datasource->unlinkInstallmentPayment(std::move(installmentId));
}

// Returns JSON where sendInvoice returns an Invoice, so the two results can't share their
// handling.
QCoro::Task<Json> BillingRepository::sendInstallmentInvoice(
    QString installmentId, InstallmentSending sending)
{
    co_return co_await _datasource->sendInstallmentInvoice(
        std::move(installmentId), std::move(sending));
}

// Each of the three limits can be left empty independently of the others, and from is not compared
// with to.
QCoro::Task<Json> BillingRepository::getInvoiceStats(
    std::optional<QDate> from, std::optional<QDate> to, std::optional<QString> salesperson)
{
    co_return co_await _datasource->getInvoiceStats(
        std::move(from), std::move(to), std::move(salesperson));
}

QCoro::Task<Json> BillingRepository::getPaymentStats()
{
    co_return co_await _datasource->getPaymentStats();
}
