#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote_requests.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;

/// Orders made from quotes, their payments and their export to the accounting service.
class OrdersDataSource : public BaseDataSource {
public:
    explicit OrdersDataSource(std::shared_ptr<ApiClient> client);

    /// Every order that matches, all pages.
    virtual QCoro::Task<QList<Order>> getOrders(OrderFilters filters);
    virtual QCoro::Task<Json> getOrdersStats();
    virtual QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuote terms);
    virtual QCoro::Task<Order> recordPayment(
        double amount, QString method, QString orderId, std::optional<QString> reference);
    virtual QCoro::Task<Json> sendPaymentLink(
        double amount, std::optional<QString> description, QString projectId);
    virtual QCoro::Task<Order> getOrder(QString orderId);
    /// Sets the members of `changes` on the order.
    virtual QCoro::Task<Order> updateOrder(QString orderId, Json changes);
    virtual QCoro::Task<Order> cancelOrder(QString orderId);
    virtual QCoro::Task<> deleteOrder(QString orderId);
    virtual QCoro::Task<Order> exportToQuickBooks(QString orderId);
    virtual QCoro::Task<Order> retryQuickBooksExport(QString orderId);
    virtual QCoro::Task<Order> disableQuickBooksExport(QString orderId);

private:
    std::shared_ptr<ApiClient> _client;
};
