/*
 * Searches businesses by name: short names are answered at once, others go to the backend through
 * apiCall, and the reply's candidates become records.
 */
#include "data/datasources/geocoding/geocoding_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/geocoding/geocoding_api.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr qsizetype kShortestBusinessName = 2;

// Takes the list from `data` when the reply has one, else from the body itself.
QList<BusinessCandidate> businessCandidatesOf(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply"), "data");
    const Json &container = data ? jsonio::requireObject(*data, "data") : body;
    return jsonio::readRecordList<BusinessCandidate>(container, "candidates");
}

} // namespace

QCoro::Task<QList<BusinessCandidate>> GeocodingDataSource::searchBusiness(QString name)
{
    // size() counts UTF-16 units, so "A" stops here and "AB" is sent.
    if (name.size() < kShortestBusinessName)
        co_return QList<BusinessCandidate> {};
    // `name` can be captured by reference because this coroutine's frame holds it until the call
    // has been awaited.
    auto call = apiCall([this, &name]() -> QCoro::Task<QList<BusinessCandidate>> {
        const http::Query query { { u"name"_s, name } };
        debugLog(u"🔍 Business search request: "_s + jsonio::textForm(Json { { "name", name } }));
        auto fetching = _client->get(geocodingapi::geocodingBusinessSearch.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return businessCandidatesOf(response.data);
    });
    co_return co_await std::move(call);
}
