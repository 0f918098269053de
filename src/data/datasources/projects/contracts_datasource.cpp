/*
 * Reads, creates, delivers and deletes contracts over the shared ApiClient. Each method builds its
 * path, query and body inside a lambda given to apiCall, then converts the reply: lists go through
 * dataList and readEach, single contracts through dataObject, and the signed PDF is passed on as
 * bytes. A contract is created from a template id, which getTemplateOptions can supply, and a
 * project id; the id of the resulting contract is what sending, downloading and deleting need.
 */
#include "data/datasources/projects/contracts_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/projects/projects_api.h"
#include "data/models/projects/contract.h"
#include "data/models/projects/contract_template_option.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

ContractsDataSource::ContractsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Contract>> ContractsDataSource::getProjectContracts(QString projectId)
{
    // The captured parameter lives in this coroutine's frame, so the call has to be awaited here
    // and not returned to the caller unawaited.
    auto call = apiCall([this, &projectId]() -> QCoro::Task<QList<Contract>> {
        const QString path = projectsapi::projectContracts.path(projectId);
        const http::Query query;
        const http::Response response = co_await _client->get(path, query);
        co_return replyshape::readEach(replyshape::dataList(response.data), Contract::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<Contract>> ContractsDataSource::getClientContracts(QString clientId)
{
    auto call = apiCall([this, &clientId]() -> QCoro::Task<QList<Contract>> {
        const QString path = projectsapi::contracts.path();
        // The client is a filter on the general contract collection, whereas getProjectContracts
        // puts the project id into the path.
        const http::Query query { { u"client_id"_s, clientId } };
        const http::Response response = co_await _client->get(path, query);
        co_return replyshape::readEach(replyshape::dataList(response.data), Contract::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Contract> ContractsDataSource::getContract(QString contractId)
{
    auto call = apiCall([this, &contractId]() -> QCoro::Task<Contract> {
        const QString path = projectsapi::contractById.path(contractId);
        const http::Query query;
        const http::Response response = co_await _client->get(path, query);
        co_return Contract::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<ContractTemplateOption>> ContractsDataSource::getTemplateOptions()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<ContractTemplateOption>> {
        const QString path = projectsapi::contractTemplates.path();
        const http::Query query;
        const http::Response response = co_await _client->get(path, query);
        co_return replyshape::readEach(
            replyshape::dataList(response.data), ContractTemplateOption::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QByteArray> ContractsDataSource::getSignedPdf(QString contractId)
{
    auto call = apiCall([this, &contractId]() -> QCoro::Task<QByteArray> {
        const QString path = projectsapi::contractSignedPdf.path(contractId);
        const http::Query query;
        http::RequestOptions options;
        // A PDF is not JSON, so the reply is requested as bytes and its raw body is returned
        // without looking for a "data" member. Leaving this out would let the client apply its
        // default response handling to the file.
        options.responseType = http::ResponseType::Bytes;
        const http::Response response = co_await _client->get(path, query, options);
        co_return response.body;
    });
    co_return co_await std::move(call);
}

QCoro::Task<Contract> ContractsDataSource::createContract(QString templateId, QString projectId)
{
    auto call = apiCall([this, &templateId, &projectId]() -> QCoro::Task<Contract> {
        const QString path = projectsapi::contracts.path();
        // A braced list of pairs that each start with a string becomes a JSON object here:
        // {"contract_template_id":...,"project_id":...}. Adding an element that is not such a pair
        // would turn the whole body into an array.
        const http::Body body
            = Json { { "contract_template_id", templateId }, { "project_id", projectId } };
        const http::Query query;
        const http::Response response = co_await _client->post(path, body, query);
        co_return Contract::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> ContractsDataSource::sendContract(
    QString contractId, QString action, std::optional<QString> email)
{
    auto call = apiCall([this, &contractId, &action, &email]() -> QCoro::Task<void> {
        // Without an address, or with an empty one, the body is {} and not null, and the request
        // names no recipient.
        Json json = Json::object();
        if (email && !email->isEmpty())
            json["email"] = *email;
        // The action becomes part of the path, not of the body, and is not checked here, so a
        // wrong word leads to a different address on the backend.
        const QString path = projectsapi::contractDelivery.path(contractId, action);
        const http::Body body = json;
        const http::Query query;
        co_await _client->post(path, body, query);
    });
    co_await std::move(call);
}

QCoro::Task<void> ContractsDataSource::deleteContract(QString contractId)
{
    auto call = apiCall([this, &contractId]() -> QCoro::Task<void> {
        const QString path = projectsapi::contractById.path(contractId);
        // Deleting sends a default-constructed body and query; the contract is named by the path
        // alone.
        const http::Body body;
        const http::Query query;
        co_await _client->deleteRequest(path, body, query);
    });
    co_await std::move(call);
}
