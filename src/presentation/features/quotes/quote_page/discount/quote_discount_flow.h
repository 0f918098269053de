#pragma once

#include "presentation/common/quotes/quote_totals.h"

#include <qcoro/qcorofwd.h>

class QWidget;
struct Quote;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Asks for the quote's discount and saves it with the totals, tax, options and deposit it
/// changes, in one update; tells how it went.
QCoro::Task<void> editQuoteDiscountFromPage(
    QWidget *page, state::Scope &scope, Quote quote, QuoteMoneyFormat money);
