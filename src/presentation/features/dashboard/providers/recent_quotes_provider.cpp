/*
 * Asks the quotes datasource for the newest quotes, then sorts and trims the answer itself, so the
 * list's order and maximum length do not depend on the reply.
 */
#include "presentation/features/dashboard/providers/recent_quotes_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/quotes/quotes_datasource_provider.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecentQuotes = 5;

qint64 madeAt(const Quote &quote)
{
    // Parsed once, on the first call; undated quotes share this one time, so the stable sort keeps
    // them in the order they arrived.
    static const qint64 kUndated
        = DateTime::parse(u"2000-01-01T00:00:00"_s)->microsecondsSinceEpoch();
    return quote.createdAt ? quote.createdAt->microsecondsSinceEpoch() : kUndated;
}

} // namespace

QList<Quote> newestQuotes(QList<Quote> quotes, int count)
{
    std::stable_sort(quotes.begin(), quotes.end(),
        [](const Quote &a, const Quote &b) { return madeAt(b) < madeAt(a); });
    return quotes.mid(0, count);
}

QCoro::Task<QList<Quote>> loadRecentQuotes(state::Ref &ref)
{
    ref.reads({ backendresource::quotes });
    const auto quotes = ref.watch(quotesDataSourceProvider);
    auto reading = quotes->getNewestQuotes(kRecentQuotes);
    co_return newestQuotes(co_await std::move(reading), kRecentQuotes);
}
