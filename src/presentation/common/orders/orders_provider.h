#pragma once

#include "data/models/billing/payment_plan.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote_requests.h"
#include "presentation/common/tables/listed_rows.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

std::size_t qHash(const OrderFilters &filters, std::size_t seed = 0);

QCoro::Task<QList<Order>> loadOrders(state::Ref &ref, OrderFilters query);
QCoro::Task<ListedRows<Order>> loadOrdersList(state::Ref &ref);
QCoro::Task<QList<Order>> loadProjectOrders(state::Ref &ref, QString projectId);
QCoro::Task<QList<Order>> loadClientOrders(state::Ref &ref, QString clientId);
QCoro::Task<OrderStats> loadOrderStats(state::Ref &ref);
QCoro::Task<Order> loadOrderDetail(state::Ref &ref, QString orderId);
QCoro::Task<std::optional<PaymentPlan>> loadOrderPaymentPlan(state::Ref &ref, QString orderId);

/// Every order the backend has for the query, all pages.
inline const auto ordersProvider = state::futureProviderFamily<OrderFilters>(loadOrders);
/// The orders screen's list: the orders of the filter's status, payment status and project,
/// narrowed and sorted by the rest of the filter. A change of sort or search works on the
/// orders already read: the rows share the orders read.
inline const auto ordersListProvider = state::futureProvider(loadOrdersList);
/// The orders of one project.
inline const auto projectOrdersProvider = state::futureProviderFamily<QString>(loadProjectOrders);
/// The orders of one client.
inline const auto clientOrdersProvider = state::futureProviderFamily<QString>(loadClientOrders);
/// The company's order figures shown above the orders list.
inline const auto orderStatsProvider = state::futureProvider(loadOrderStats);
/// One order with its invoices and payments.
inline const auto orderDetailProvider = state::futureProviderFamily<QString>(loadOrderDetail);
/// The payment plan of the order's invoice, read with the order: none when the order has no
/// invoice with a plan.
inline const auto orderPaymentPlanProvider
    = state::futureProviderFamily<QString>(loadOrderPaymentPlan);
