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
/// notes, invoicing) and saves it in one update, after recording a deposit marked paid; a
/// refused deposit or save keeps the dialog open, and a refused deposit the quote's terms.
QCoro::Task<void> editQuotePaymentTerms(
    QWidget *page, state::Scope &scope, Quote quote, QuoteMoneyFormat money);
