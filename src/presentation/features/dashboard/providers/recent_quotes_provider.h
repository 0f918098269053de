#pragma once

#include "data/models/quotes/quote.h"

#include "state/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The newest `count` quotes by creation, newest first; an undated quote counts as made on
/// 1 January 2000.
QList<Quote> newestQuotes(QList<Quote> quotes, int count);

/// The five newest quotes, asked for as one sorted page rather than every quote of the company.
QCoro::Task<QList<Quote>> loadRecentQuotes(state::Ref &ref);

inline const auto recentQuotesProvider = state::futureProvider(loadRecentQuotes);
