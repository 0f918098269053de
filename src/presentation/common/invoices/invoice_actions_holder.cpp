#include "presentation/common/invoices/invoice_actions_holder.h"

#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"
#include "presentation/common/invoices/invoices_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

using Json = nlohmann::ordered_json;

QCoro::Task<Invoice> InvoiceActions::createInvoice(Json body)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->createInvoice(std::move(body));
    co_return co_await std::move(running);
}

QCoro::Task<Invoice> InvoiceActions::createFromOrder(QString orderId, bool depositFirst)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->createInvoiceFromOrder(std::move(orderId), depositFirst);
    co_return co_await std::move(running);
}

QCoro::Task<Invoice> InvoiceActions::updateInvoice(QString invoiceId, Json changes)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->updateInvoice(std::move(invoiceId), std::move(changes));
    co_return co_await std::move(running);
}

void InvoiceActions::rereadAfterRefusal(const QString &invoiceId)
{
    // Kept: a refused write announces nothing, yet the backend may have gone part of the way
    // (an e-mail sent before the status was refused, a QuickBooks call that half ran): the
    // lists, their figures and the invoice are read again so that none shows a guess.
    invalidate(invoicesProvider);
    invalidate(invoiceStatsProvider);
    invalidate(invoiceProvider(invoiceId));
    invalidate(invoicePaymentsProvider(invoiceId));
}

QCoro::Task<Invoice> InvoiceActions::sendInvoice(
    QString invoiceId, InvoiceSending sending, Json extra)
{
    const auto billing = read(billingDatasourceProvider);
    try {
        auto running = billing->sendInvoice(invoiceId, std::move(sending), std::move(extra));
        co_return co_await std::move(running);
    } catch (...) {
        rereadAfterRefusal(invoiceId);
        throw;
    }
}

QCoro::Task<Invoice> InvoiceActions::resendInvoice(
    QString invoiceId, InvoiceSending sending, Json extra)
{
    const auto billing = read(billingDatasourceProvider);
    try {
        auto running = billing->resendInvoice(invoiceId, std::move(sending), std::move(extra));
        co_return co_await std::move(running);
    } catch (...) {
        rereadAfterRefusal(invoiceId);
        throw;
    }
}

QCoro::Task<Invoice> InvoiceActions::activateInvoice(QString invoiceId)
{
    const auto billing = read(billingDatasourceProvider);
    try {
        auto running = billing->activateInvoice(invoiceId);
        co_return co_await std::move(running);
    } catch (...) {
        rereadAfterRefusal(invoiceId);
        throw;
    }
}

QCoro::Task<Invoice> InvoiceActions::exportToQuickBooks(QString invoiceId)
{
    const auto billing = read(billingDatasourceProvider);
    try {
        auto running = billing->exportInvoiceToQuickBooks(invoiceId);
        co_return co_await std::move(running);
    } catch (...) {
        rereadAfterRefusal(invoiceId);
        throw;
    }
}

QCoro::Task<Invoice> InvoiceActions::pullQuickBooksPayments(QString invoiceId)
{
    const auto billing = read(billingDatasourceProvider);
    try {
        auto running = billing->pullInvoiceQuickBooksPayments(invoiceId);
        co_return co_await std::move(running);
    } catch (...) {
        rereadAfterRefusal(invoiceId);
        throw;
    }
}

QCoro::Task<> InvoiceActions::deleteInvoice(QString invoiceId)
{
    const auto billing = read(billingDatasourceProvider);
    // Held by this call, not through the holder, so that a refusal is undone even when the
    // holder is gone by then.
    const auto pending = ref().notifier(pendingInvoiceDeletionsProvider);
    pending->mark(invoiceId);
    try {
        auto running = billing->deleteInvoice(invoiceId);
        co_await std::move(running);
    } catch (...) {
        pending->unmark(invoiceId);
        throw;
    }
}
