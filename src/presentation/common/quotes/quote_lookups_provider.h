/*
 * Declares the keyed providers through which pages obtain quotes, each built on a loader coroutine
 * of the same subject. The key passed to a provider becomes the loader's argument, by value, so it
 * stays valid across suspension.
 */
#pragma once

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_approval_history.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

/// A client's or a project's quotes.
struct QuotesListKey {
    std::optional<QString> clientId;
    std::optional<QString> projectId;

    // Must agree with `qHash` below: a field added here is compared automatically but has to be
    // added to the hash by hand.
    bool operator==(const QuotesListKey &) const = default;
};
std::size_t qHash(const QuotesListKey &key, std::size_t seed = 0);

QCoro::Task<QList<Quote>> loadQuotesList(state::Ref &ref, QuotesListKey key);
QCoro::Task<Quote> loadQuoteDetail(state::Ref &ref, QString quoteId);
QCoro::Task<QList<QuoteApprovalHistory>> loadQuoteApprovalHistory(state::Ref &ref, QString quoteId);

// Asks for `KeepAlive` explicitly; the two providers below take the default lifetime.
inline const auto quotesListProvider
    = state::futureProviderFamily<QuotesListKey>(loadQuotesList, state::Lifetime::KeepAlive);
inline const auto quoteDetailProvider = state::futureProviderFamily<QString>(loadQuoteDetail);
inline const auto quoteApprovalHistoryProvider
    = state::futureProviderFamily<QString>(loadQuoteApprovalHistory);
