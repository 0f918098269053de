#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/quotes/order.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// The invoice an order's invoicing ended on: the one made, or the one the order already had.
struct OrderInvoice {
    Invoice invoice;
    bool alreadyExisted = false;
};

/// The order writes' state: they keep none, a failure reaches the caller.
struct OrderActionsIdle {
    bool operator==(const OrderActionsIdle &) const = default;
};

/// Changes, pays, cancels, invoices, exports and deletes orders. Each write throws its failure
/// (an `AppException`); its change notice reloads what shows the orders, their invoices and
/// their payments.
class OrderActions final : public state::Notifier<OrderActionsIdle> {
public:
    OrderActionsIdle build() override { return {}; }

    /// `changes` holds only the fields the user changed.
    QCoro::Task<Order> updateOrder(QString orderId, nlohmann::ordered_json changes);
    /// `methodId` is the id of one of the company's payment methods.
    QCoro::Task<Order> recordPayment(
        QString orderId, QString methodId, std::optional<QString> reference, double amount);
    QCoro::Task<Order> cancelOrder(QString orderId);
    /// Moves the order to the trash.
    QCoro::Task<> deleteOrder(QString orderId);
    /// Makes the order's invoice, or with `depositFirst` its deposit invoice now and the final
    /// one once that is paid; an order already invoiced answers with its invoice.
    QCoro::Task<OrderInvoice> generateInvoice(QString orderId, bool depositFirst = false);
    QCoro::Task<Order> exportToQuickBooks(QString orderId);
    QCoro::Task<Order> retryQuickBooksExport(QString orderId);
    QCoro::Task<Order> disableQuickBooksExport(QString orderId);
};

/// Kept from its first use: a write still on its way when its page closes ends.
inline const auto orderActionsProvider
    = state::notifierProvider<OrderActions>(state::Lifetime::KeepAlive);
