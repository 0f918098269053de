#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

// The internal approval of a quote from its page: each asks, sends, reloads the quote and its
// history, and tells the outcome while `page` is still shown.

/// Asks for an optional comment and submits the quote for approval.
QCoro::Task<void> submitQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId);
/// Asks for an optional comment and approves the quote.
QCoro::Task<void> approveQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId);
/// Asks for the reason and rejects the quote.
QCoro::Task<void> rejectQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId);
