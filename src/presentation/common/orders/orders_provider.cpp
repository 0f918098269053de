/*
 * Loads orders, their figures and their payment plans for the providers declared in the header.
 * The functions that ask the repository declare the backend resources they depend on through
 * readsOrders(). The others build on ordersProvider or orderDetailProvider and follow their
 * changes by watching them.
 */
#include "presentation/common/orders/orders_provider.h"

#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/orders/orders_filter_notifier.h"

#include <QHashFunctions>

// Lets a query serve as the key of a provider family. Equal queries must hash equally, so only
// fields that take part in their equality may be added here. An absent text counts as 1 instead of
// being hashed as an empty string.
std::size_t qHash(const OrderFilters &filters, std::size_t seed)
{
    const auto part
        = [](const std::optional<QString> &text) { return text ? qHash(*text) : std::size_t(1); };
    return qHashMulti(seed, part(filters.clientId), part(filters.paymentStatus),
        part(filters.projectId), part(filters.status));
}

namespace {

// What an order shows changes with the order itself and with the payments and invoices made
// for it elsewhere.
void readsOrders(state::Ref &ref)
{
    ref.reads({ backendresource::orders, backendresource::payments, backendresource::invoices });
}

} // namespace

QCoro::Task<QList<Order>> loadOrders(state::Ref &ref, OrderFilters query)
{
    readsOrders(ref);
    const auto repository = ref.watch(crmRepositoryProvider);
    auto reading = repository->getOrders(std::move(query));
    co_return co_await std::move(reading);
}

QCoro::Task<ListedRows<Order>> loadOrdersList(state::Ref &ref)
{
    // Watched, so each change of the filter runs this function again.
    const OrdersFilter filter = ref.watch(ordersFilterProvider);
    // The clock is read, not watched: passing time alone does not rebuild the list, and an order
    // that falls due meanwhile counts as overdue from the next run on.
    const DateTime now = DateTime::fromQDateTime(ref.read(appClockProvider)->now());
    QList<Order> orders = co_await ref.watchFuture(ordersProvider(filter.backendQuery()));
    co_return filter.apply(std::move(orders), now);
}

// Sets only the project, so orders of any status are included. It shares the ordersProvider entry
// with any other reader of an equal query.
QCoro::Task<QList<Order>> loadProjectOrders(state::Ref &ref, QString projectId)
{
    OrderFilters query;
    query.projectId = std::move(projectId);
    co_return co_await ref.watchFuture(ordersProvider(query));
}

// The client is narrowed by the backend through the query; OrdersFilter has no such criterion.
QCoro::Task<QList<Order>> loadClientOrders(state::Ref &ref, QString clientId)
{
    OrderFilters query;
    query.clientId = std::move(clientId);
    co_return co_await ref.watchFuture(ordersProvider(query));
}

QCoro::Task<OrderStats> loadOrderStats(state::Ref &ref)
{
    readsOrders(ref);
    const auto repository = ref.watch(crmRepositoryProvider);
    auto reading = repository->getOrdersStats();
    co_return OrderStats::fromJson(co_await std::move(reading));
}

QCoro::Task<Order> loadOrderDetail(state::Ref &ref, QString orderId)
{
    readsOrders(ref);
    const auto repository = ref.watch(crmRepositoryProvider);
    auto reading = repository->getOrder(std::move(orderId));
    co_return co_await std::move(reading);
}

QCoro::Task<std::optional<PaymentPlan>> loadOrderPaymentPlan(state::Ref &ref, QString orderId)
{
    // Going through orderDetailProvider reuses the order read for its detail and follows its
    // reloads.
    const Order order = co_await ref.watchFuture(orderDetailProvider(std::move(orderId)));
    // The first invoice with a plan decides, in the order relatedInvoices() gives them; plans on
    // later invoices are not looked at.
    for (const Invoice &invoice : order.relatedInvoices()) {
        if (invoice.paymentPlan)
            co_return invoice.paymentPlan;
    }
    co_return std::nullopt;
}
