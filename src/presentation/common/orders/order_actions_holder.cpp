/*
 * Passes the user's order writes on to the CRM repository, and invoicing on to the invoice
 * notifier. Each method looks up its target when called, starts the request and waits for it,
 * keeping nothing in its own state. Failures pass through to the caller, except that an invoice
 * which already exists becomes a normal result.
 */
#include "presentation/common/orders/order_actions_holder.h"

#include "data/datasources/billing/billing_requests.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/invoices/invoice_actions_holder.h"

#include "state/container.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

using Json = nlohmann::ordered_json;

QCoro::Task<Order> OrderActions::updateOrder(QString orderId, Json changes)
{
    // The repository and the running task are locals of the coroutine, so both last until the
    // write has ended. The arguments come by value for the same reason: the caller's strings may
    // be gone by then.
    const auto repository = read(crmRepositoryProvider);
    auto running = repository->updateOrder(std::move(orderId), std::move(changes));
    co_return co_await std::move(running);
}

QCoro::Task<Order> OrderActions::recordPayment(
    QString orderId, QString methodId, std::optional<QString> reference, double amount)
{
    const auto repository = read(crmRepositoryProvider);
    // The repository takes the method id before the order id, the reverse of this method's own
    // order. Both are strings, so a mix-up would compile.
    auto running = repository->recordPayment(
        std::move(methodId), std::move(orderId), std::move(reference), amount);
    co_return co_await std::move(running);
}

QCoro::Task<Order> OrderActions::cancelOrder(QString orderId)
{
    const auto repository = read(crmRepositoryProvider);
    auto running = repository->cancelOrder(std::move(orderId));
    co_return co_await std::move(running);
}

QCoro::Task<> OrderActions::deleteOrder(QString orderId)
{
    const auto repository = read(crmRepositoryProvider);
    auto running = repository->deleteOrder(std::move(orderId));
    co_await std::move(running);
}

QCoro::Task<OrderInvoice> OrderActions::generateInvoice(QString orderId, bool depositFirst)
{
    const auto invoices = ref().container().notifier(invoiceActionsProvider);
    try {
        // The task is awaited inside the try block, because its exception only surfaces there.
        auto running = invoices->createFromOrder(std::move(orderId), depositFirst);
        co_return OrderInvoice { co_await std::move(running), false };
    } catch (const InvoiceAlreadyExistsException &existing) {
        // The exception carries the existing invoice, so no second request is needed; the flag
        // lets the caller tell it from a new one. Other exceptions are not caught.
        co_return OrderInvoice { existing.invoice(), true };
    }
}

// Like the two methods below, it returns the order as the repository answers it, and nothing is
// cached here.
QCoro::Task<Order> OrderActions::exportToQuickBooks(QString orderId)
{
    const auto repository = read(crmRepositoryProvider);
    auto running = repository->exportToQuickBooks(std::move(orderId));
    co_return co_await std::move(running);
}

QCoro::Task<Order> OrderActions::retryQuickBooksExport(QString orderId)
{
    const auto repository = read(crmRepositoryProvider);
    auto running = repository->retryQuickBooksExport(std::move(orderId));
    co_return co_await std::move(running);
}

QCoro::Task<Order> OrderActions::disableQuickBooksExport(QString orderId)
{
    const auto repository = read(crmRepositoryProvider);
    auto running = repository->disableQuickBooksExport(std::move(orderId));
    co_return co_await std::move(running);
}
