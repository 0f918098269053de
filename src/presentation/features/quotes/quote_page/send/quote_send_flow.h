#pragma once

#include <qcoro/qcorotask.h>

class QWidget;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Sends the quote to its client from its page: warns about cabinets without a price, finds
/// whether it goes out as an alternative to an accepted quote of its project, lets the user
/// choose in the send dialog, then uploads the PDF, sends, reloads the quote and confirms.
QCoro::Task<void> sendQuoteToClient(QWidget *page, state::Scope &scope, Quote quote);
