#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The quote as it may go out: at once when it states its payment terms; otherwise after the
/// user picked one of the quick terms, written into the quote (and, when asked and allowed, made
/// the company's default). None when no choice was made, the page closed or the save failed.
QCoro::Task<std::optional<Quote>> ensureQuotePaymentTerms(
    QWidget *page, state::Scope &scope, Quote quote);
