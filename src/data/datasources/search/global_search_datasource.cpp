/*
 * Sends one search request and turns the reply into a result. Hits may sit directly in `data` or
 * one level deeper, and `readResult` brings both forms to the same shape.
 */
#include "data/datasources/search/global_search_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/search/search_api.h"

using namespace Qt::StringLiterals;

namespace crmsearch {
namespace {

using Json = nlohmann::ordered_json;

// The hits of a successful reply: `data`, or the page nested in it under `data` with the outer
// `meta` carried over.
GlobalSearchResult readResult(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const Json *data = jsonio::find(body, "data");
    // An unsuccessful reply, or one without `data`, is an empty result rather than an exception.
    if (!jsonio::isTrue(body, "success") || !data)
        return {};
    jsonio::requireObject(*data, "data");
    const Json *inner = jsonio::find(*data, "data");
    // When the inner `data` is a list, the outer object already is the page and is read whole.
    if (!inner || !inner->is_object())
        return GlobalSearchResult::fromJson(*data);
    // `{"data":{"data":{...},"meta":{...}}}` becomes the inner object plus that `meta`. A copy is
    // needed because the reply is const.
    Json page = *inner;
    const Json *meta = jsonio::find(*data, "meta");
    // Replaces any `meta` the inner page had, with null when the outer one is absent.
    page["meta"] = meta ? *meta : Json(nullptr);
    return GlobalSearchResult::fromJson(page);
}

} // namespace
} // namespace crmsearch

GlobalSearchDataSource::GlobalSearchDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<GlobalSearchResult> GlobalSearchDataSource::globalSearch(QString query, int limit)
{
    auto call = apiCall([this, &query, limit]() -> QCoro::Task<GlobalSearchResult> {
        const QString path = searchapi::globalSearch.path();
        const http::Query parameters { { u"q"_s, query }, { u"limit"_s, QString::number(limit) } };
        const http::Response response = co_await _client->get(path, parameters);
        co_return crmsearch::readResult(response.data);
    });
    co_return co_await std::move(call);
}
