#pragma once

#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_requests.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// The quote writes' state: they keep none, a failure reaches the caller.
struct QuoteWritesIdle {
    bool operator==(const QuoteWritesIdle &) const = default;
};

/// The writes on quotes that pages of several features make. Each throws its failure (a
/// refusal keeps its own exception type, so that the caller can ask for what is missing); its
/// change notice reloads what shows the records it changed.
class QuoteWritesHolder final : public state::Notifier<QuoteWritesIdle> {
public:
    QuoteWritesIdle build() override { return {}; }

    /// Makes the order of an accepted quote.
    QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuote terms);
    /// Deletes the quote.
    QCoro::Task<> deleteQuote(QString quoteId);
    /// `changes` holds only what the caller changes.
    QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes);
    /// Keeps a copy of the quote's document on the backend; gives the link to it.
    QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share);
    /// The link on which the client accepts or declines the quote without signing in.
    QCoro::Task<QString> quoteApprovalLink(QString quoteId);
};

/// Kept from its first use: an order still on its way when its page closes is made.
inline const auto quoteWritesProvider
    = state::notifierProvider<QuoteWritesHolder>(state::Lifetime::KeepAlive);
