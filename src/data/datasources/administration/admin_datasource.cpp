#include "data/datasources/administration/admin_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/administration/administration_api.h"
#include "data/datasources/api_constants.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The paging entries of `meta` are copied on top of the rows, so that one named `data` wins.
Json adminPageOf(const Json &body)
{
    Json page = Json::object();
    page["data"] = replyshape::dataListOrEmpty(body);
    for (const auto &[key, value] : replyshape::memberOrEmpty(body, "meta").items())
        page[key] = value;
    return page;
}

} // namespace

AdminDataSource::AdminDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<AdminDataSource::Json> AdminDataSource::getDashboard()
{
    auto pending = getDataObject(administrationapi::adminDashboard.path());
    co_return co_await std::move(pending);
}

QCoro::Task<AdminDataSource::Json> AdminDataSource::getCompanyDetail(QString companyId)
{
    const QString path = ApiConstants::adminCompanyDetail(companyId);
    co_return co_await getDataObject(path);
}

QCoro::Task<AdminDataSource::Json> AdminDataSource::getDataObject(QString path)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const http::Response response = co_await _client->get(path);
        co_return replyshape::memberOrEmpty(
            jsonio::requireObject(response.data, "reply body"), "data");
    });
    co_return co_await std::move(call);
}

QCoro::Task<AdminLiveFeed> AdminDataSource::getLiveFeed(std::optional<QString> after)
{
    auto call = apiCall([&]() -> QCoro::Task<AdminLiveFeed> {
        http::Query query;
        if (after)
            given::putNonEmpty(query, u"after"_s, *after);
        auto fetching = _client->get(administrationapi::adminLiveFeed.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return AdminLiveFeed::fromJson(
            replyshape::memberOrEmpty(jsonio::requireObject(response.data, "reply body"), "data"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<AdminDataSource::Json> AdminDataSource::getCompanies(
    qint64 page, QString search, QString status)
{
    http::Query query { { u"page"_s, QString::number(page) } };
    given::putNonEmpty(query, u"search"_s, search);
    given::putNonEmpty(query, u"status"_s, status);
    auto pending = getPage(administrationapi::adminCompanies.path(), query);
    co_return co_await std::move(pending);
}

QCoro::Task<AdminDataSource::Json> AdminDataSource::searchUsers(qint64 page, QString search)
{
    http::Query query { { u"page"_s, QString::number(page) } };
    given::putNonEmpty(query, u"search"_s, search);
    auto pending = getPage(administrationapi::adminUsers.path(), query);
    co_return co_await std::move(pending);
}

QCoro::Task<AdminDataSource::Json> AdminDataSource::getPage(QString path, http::Query query)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const http::Response response = co_await _client->get(path, query);
        co_return adminPageOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<AdminDataSource::Json> AdminDataSource::impersonateUser(QString userId)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::adminImpersonate(userId);
        const http::Response response = co_await _client->post(path);
        co_return replyshape::memberOrEmpty(
            jsonio::requireObject(response.data, "reply body"), "data");
    });
    co_return co_await std::move(call);
}
