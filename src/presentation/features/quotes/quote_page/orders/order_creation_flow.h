#pragma once

#include "presentation/common/quotes/quote_totals.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Where the order flow takes the user: a location of the application (the project, a
/// contract).
using OpenLocation = std::function<void(const QString &location)>;
/// The order the flow made, or the one the quote already had.
using OpenMadeOrder = std::function<void(const QString &orderId)>;

/// Makes the company's order from the quote: checks that someone is billed, the contract and
/// deposit rules, shows what the order carries, and answers the backend's refusals (a
/// purchase-order number, the deposit, the credit limit) with one retry each; an order already
/// made is offered instead. Opens the new order through `openOrder`.
QCoro::Task<void> createOrderFromQuotePage(QWidget *page, state::Scope &scope, Quote quote,
    QuoteMoneyFormat money, OpenLocation open, OpenMadeOrder openOrder);
