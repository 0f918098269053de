#pragma once

#include "data/models/quotes/order.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the user chose for a QuickBooks invoice: an order to link it to, or a new order made
/// from it; neither when the sheet was closed.
struct InvoiceOrderChoice {
    std::optional<Order> order;
    bool createOrder = false;
};

/// Lets the user pick, over `context`, the order a QuickBooks invoice belongs to, among `orders`
/// in the order given (see `invoicematch::orderedForInvoice`), or ask for a new one. `invoiceLabel`
/// is "#" and its number, `customerName` the invoice's customer in lower case (empty without one)
/// and `invoiceTotal` its total (0 when it has none). An order already linked to a QuickBooks
/// invoice shows but cannot be picked.
InvoiceOrderChoice pickOrderForInvoice(state::Scope &scope, QWidget *context,
    const nlohmann::ordered_json &invoice, const QString &invoiceLabel, const QString &customerName,
    double invoiceTotal, const QList<Order> &orders);
