#pragma once

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_requests.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The document attached to the e-mail and how it was priced.
struct QuoteAttachedPdf {
    QByteArray bytes;
    QString fileName;
    QString pricingMode;
};

/// The company's document settings for sending or sharing a quote; read afresh when `fresh`.
/// The defaults when they cannot be read.
QCoro::Task<QuotePdfSettings> readSendingPdfSettings(state::Scope &scope, bool fresh);

/// Uploads the attached document when there is one, then sends. Throws on a refusal.
QCoro::Task<Quote> deliverQuote(state::Scope &scope, QString quoteId, QuoteSending sending,
    std::optional<QuoteAttachedPdf> pdf);
