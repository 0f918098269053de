#pragma once

#include <qcoro/qcorotask.h>

class QWidget;
struct Quote;
struct QuoteMoneyFormat;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Edits how the client pays the quote (kind, deposit and its payment, due date or instalments,
/// notes, invoicing) and saves it in one update; a refused save keeps the dialog open.
QCoro::Task<void> editQuotePaymentTerms(
    QWidget *page, state::Scope &scope, Quote quote, QuoteMoneyFormat money);
