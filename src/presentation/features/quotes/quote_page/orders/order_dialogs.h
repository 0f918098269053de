#pragma once

#include "presentation/common/quotes/quote_totals.h"
#include "presentation/features/quotes/quote_page/orders/order_terms.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct CreditFigures;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Shows what the order will carry (total, terms, deposit, instalments, invoicing) and asks to
/// create it; true only for "Create Order".
QCoro::Task<bool> confirmOrderCreation(
    QWidget *page, state::Scope &scope, Quote quote, OrderTerms terms, QuoteMoneyFormat money);

/// Asks for the client's purchase-order number: the button answers it trimmed, Enter as typed;
/// none when cancelled. Neither answers an empty number.
QCoro::Task<std::optional<QString>> askPurchaseOrderNumber(QWidget *page);

/// Shows the client's credit figures the order would exceed; true to go past the limit, which
/// only one who may approve quotes is offered (`mayOverride`).
QCoro::Task<bool> askCreditLimitOverride(
    QWidget *page, CreditFigures figures, QuoteMoneyFormat money, bool mayOverride);

/// True when the user makes the order before its deposit is recorded.
QCoro::Task<bool> askProceedWithoutDeposit(QWidget *page);
