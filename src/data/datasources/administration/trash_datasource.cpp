#include "data/datasources/administration/trash_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/administration/administration_api.h"
#include "data/datasources/api_constants.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The object under `key`; absent or null reads as an empty object.
const Json &trashObjectOrEmpty(const Json &object, std::string_view key)
{
    static const Json empty = Json::object();
    const Json *value = jsonio::find(object, key);
    return value ? jsonio::requireObject(*value, key) : empty;
}

http::Query trashQueryOf(const TrashQuery &request)
{
    http::Query query { { u"page"_s, QString::number(request.page) }, { u"per_page"_s, u"20"_s } };
    if (!request.query.isEmpty())
        query.append({ u"q"_s, request.query });
    if (request.period != u"all"_s)
        query.append({ u"period"_s, request.period });
    if (request.deletedBy && !request.deletedBy->isEmpty())
        query.append({ u"deleted_by"_s, *request.deletedBy });
    query.append({ u"sort"_s, request.sort });
    return query;
}

PaginatedTrash trashPageOf(const Json &body)
{
    const Json &data = trashObjectOrEmpty(jsonio::requireObject(body, "reply"), "data");
    const Json &meta = trashObjectOrEmpty(data, "meta");
    return PaginatedTrash {
        .items = jsonio::readRecordList<TrashItem>(data, "data"),
        .currentPage = jsonio::readStrictIntOr(meta, "current_page", 1),
        .lastPage = jsonio::readStrictIntOr(meta, "last_page", 1),
    };
}

} // namespace

TrashDatasource::TrashDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QMap<QString, qint64>> TrashDatasource::getSummary()
{
    auto call = apiCall([this]() -> QCoro::Task<QMap<QString, qint64>> {
        auto fetching = _client->get(administrationapi::trashSummary.path());
        const http::Response response = co_await std::move(fetching);
        const Json &counts
            = trashObjectOrEmpty(jsonio::requireObject(response.data, "reply"), "data");
        QMap<QString, qint64> summary;
        for (const auto &[slug, count] : counts.items())
            summary.insert(QString::fromStdString(slug), jsonio::intFromNumber(count, slug));
        co_return summary;
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<TrashDeletedBy>> TrashDatasource::getDeleters(QString slug)
{
    auto call = apiCall([this, &slug]() -> QCoro::Task<QList<TrashDeletedBy>> {
        auto fetching = _client->get(ApiConstants::trashDeleters(slug));
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach<TrashDeletedBy>(replyshape::dataListOrEmpty(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<PaginatedTrash> TrashDatasource::getTrash(QString slug, TrashQuery request)
{
    auto call = apiCall([this, &slug, &request]() -> QCoro::Task<PaginatedTrash> {
        const QString path = ApiConstants::trashList(slug);
        const http::Query query = trashQueryOf(request);
        const http::Response response = co_await _client->get(path, query);
        co_return trashPageOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> TrashDatasource::restore(QString slug, QString id)
{
    auto call = apiCall([this, &slug, &id]() -> QCoro::Task<> {
        auto posting = _client->post(ApiConstants::trashRestore(slug, id));
        co_await std::move(posting);
    });
    co_await std::move(call);
}
