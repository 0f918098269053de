#pragma once

#include "core/errors/app_exception.h"
#include "data/models/quotes/order.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

struct OrderFromQuote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The answer to a request for an order made from a quote: the order, or the refusal the
/// backend gave, told apart so that the caller can ask for what is missing.
struct CreateOrderResult {
    std::optional<Order> order;
    std::optional<QString> errorMessage;
    std::optional<CreditFigures> creditLimitFailure;
    bool depositFailure = false;
    bool poRequired = false;
    std::optional<QString> existingOrderId;
};

/// Asks for the order of quote `quoteId`. Never throws a refused or failed request: a refusal
/// the caller can answer (a purchase-order number, the deposit, the credit limit, an order
/// already made) comes back told apart, any other failure as its message alone.
QCoro::Task<CreateOrderResult> createOrderFromQuoteAction(
    state::Scope &scope, QString quoteId, OrderFromQuote request);
