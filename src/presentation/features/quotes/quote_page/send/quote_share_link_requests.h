#pragma once

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "presentation/common/quotes/quote_share_link_state.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What one generation of a share link is made from.
struct QuoteShareRequest {
    Quote quote;
    QuotePdfSettings settings;
    QString pricingMode;
    QDate validUntil;
};

/// Saves the day on the quote, builds its document afresh and uploads it; gives the document's
/// link. Throws when a step fails or the page is gone.
QCoro::Task<QString> uploadQuoteSharePdf(
    state::Scope &scope, QPointer<QWidget> page, QuoteShareRequest request);

/// The link of `type`: the document's, or the client's approval link once the document is
/// uploaded (the page then reads the quote again). Throws when a step fails.
QCoro::Task<QString> fetchQuoteShareLink(state::Scope &scope, QPointer<QWidget> page,
    QuoteShareRequest request, QuoteShareLinkType type);
