#pragma once

#include "data/models/quotes/quote_requests.h"
#include "presentation/features/quotes/quote_page/send/quote_delivery.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Makes the document that goes with the e-mail; none when it cannot be made.
using QuoteAttachedPdfBuild = std::function<QCoro::Task<std::optional<QuoteAttachedPdf>>()>;

/// The last step of sending a quote from its page, under the loading overlay: makes the
/// document first when `buildPdf` is set, uploads it and sends. When the document cannot be
/// made nothing is sent; that and a refusal are told on the page. True once the quote is sent.
QCoro::Task<bool> sendQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId,
    QuoteSending sending, QuoteAttachedPdfBuild buildPdf);
