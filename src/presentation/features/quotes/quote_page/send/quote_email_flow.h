#pragma once

#include <qcoro/qcorotask.h>

class QWidget;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Sends the quote by e-mail from its page: reads the company's document settings afresh, its
/// quote templates and the client's contacts on file, lets the user choose in the e-mail
/// dialog, then builds the PDF anew, uploads it, sends, reloads the quote and the project's
/// e-mail log, and confirms.
QCoro::Task<void> sendQuoteByEmail(QWidget *page, state::Scope &scope, Quote quote);
