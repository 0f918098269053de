#pragma once

#include "data/models/quotes/order.h"

#include <QList>
#include <QString>

// Which of the company's orders a QuickBooks invoice most likely belongs to: by its customer's
// name and by its total. `customerName` is the invoice's customer in lower case, empty without one.
namespace invoicematch {

/// The order's lead name, else its name, else its account name, in lower case; empty without any.
QString orderNameForMatching(const Order &order);
/// One name holds the other; never for an invoice without a customer or an order without a name
/// (blank names count as none).
bool isNameMatch(const Order &order, const QString &customerName);
/// The order's total within 5 % of a positive invoice total (strictly).
bool isAmountClose(const Order &order, double invoiceTotal);
/// Name matches first; within each group the nearest totals first.
QList<Order> orderedForInvoice(
    QList<Order> orders, const QString &customerName, double invoiceTotal);

} // namespace invoicematch
