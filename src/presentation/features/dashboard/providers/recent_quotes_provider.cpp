#include "presentation/features/dashboard/providers/recent_quotes_provider.h"

#include "core/network/api_client.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecentQuotes = 5;

qint64 madeAt(const Quote &quote)
{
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
    const auto client = ref.watch(apiClientProvider);
    http::Query query;
    query.append({ u"sort"_s, u"-created_at"_s });
    query.append({ u"per_page"_s, QString::number(kRecentQuotes) });
    const http::Response response = co_await client->get(u"/quotes"_s, query);
    co_return newestQuotes(
        replyshape::readEach<Quote>(replyshape::pageDataList(response.data)), kRecentQuotes);
}
