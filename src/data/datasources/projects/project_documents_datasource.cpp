#include "data/datasources/projects/project_documents_datasource.h"

#include "data/datasources/billing/billing_api.h"
#include "data/datasources/quotes/quotes_api.h"

#include "http/client.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The `data` list of a reply; none when it is missing or null.
Json documentList(const Json &body)
{
    if (!body.is_object())
        throw std::runtime_error("The documents reply is no object.");
    const auto data = body.find("data");
    if (data == body.end() || data->is_null())
        return Json::array();
    if (!data->is_array())
        throw std::runtime_error("The documents reply holds no list.");
    return *data;
}

} // namespace

ProjectDocumentsDataSource::ProjectDocumentsDataSource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<Json> ProjectDocumentsDataSource::getDocuments(QString path, QString projectId)
{
    // The client is held by the call: the holder may be rebuilt before the answer comes.
    const std::shared_ptr<http::Client> client = _client;
    const http::Query query { { u"project_id"_s, projectId } };
    const http::Response response = co_await client->get(path, query);
    co_return documentList(response.data);
}

QCoro::Task<Json> ProjectDocumentsDataSource::getQuotes(QString projectId)
{
    co_return co_await getDocuments(quotesapi::quotes.path(), projectId);
}

QCoro::Task<Json> ProjectDocumentsDataSource::getOrders(QString projectId)
{
    co_return co_await getDocuments(quotesapi::orders.path(), projectId);
}

QCoro::Task<Json> ProjectDocumentsDataSource::getInvoices(QString projectId)
{
    co_return co_await getDocuments(billingapi::invoices.path(), projectId);
}
