#include "presentation/common/projects/contract_provider.h"

#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"
#include "core/utils/provider_registry.h"
#include "data/wire/reply_shapes.h"

#include "state/container.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kContractRegistration(u"contractProvider"_s, contractProvider);

QCoro::Task<QList<Contract>> contractList(state::Ref &ref, QString path, http::Query query)
{
    const auto client = ref.watch(apiClientProvider);
    const http::Response response = co_await client->get(path, query);
    co_return replyshape::readEach(replyshape::dataList(response.data), Contract::fromJson);
}

} // namespace

QCoro::Task<QList<Contract>> loadProjectContracts(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::contracts });
    const QString path = ApiConstants::projectContracts(projectId);
    const http::Query query;
    co_return co_await contractList(ref, path, query);
}

QCoro::Task<QList<Contract>> loadClientContracts(state::Ref &ref, QString clientId)
{
    const QString path = u"/contracts"_s;
    const http::Query query { { u"client_id"_s, clientId } };
    co_return co_await contractList(ref, path, query);
}

QCoro::Task<Contract> loadContract(state::Ref &ref, QString contractId)
{
    const auto client = ref.watch(apiClientProvider);
    const QString path = ApiConstants::contractById(contractId);
    const http::Query query;
    const http::Response response = co_await client->get(path, query);
    co_return Contract::fromJson(replyshape::dataObject(response.data));
}

QCoro::Task<QList<ContractTemplateOption>> loadContractTemplateOptions(state::Ref &ref)
{
    const auto client = ref.watch(apiClientProvider);
    const QString path = u"/kanban-stages/contract-templates"_s;
    const http::Query query;
    const http::Response response = co_await client->get(path, query);
    co_return replyshape::readEach(
        replyshape::dataList(response.data), ContractTemplateOption::fromJson);
}

QCoro::Task<QByteArray> loadSignedContractPdf(state::Container &container, QString contractId)
{
    const auto client = container.read(apiClientProvider);
    const QString path = ApiConstants::contractAction(contractId, u"signed-pdf"_s);
    const http::Query query;
    http::RequestOptions options;
    options.responseType = http::ResponseType::Bytes;
    const http::Response response = co_await client->get(path, query, options);
    co_return response.body;
}

QCoro::Task<ApiDataResult<Contract>> ContractNotifier::createContract(
    QString templateId, QString projectId)
{
    try {
        const auto client = read(apiClientProvider);
        const QString path = u"/contracts"_s;
        const http::Body body = nlohmann::ordered_json { { "contract_template_id", templateId },
            { "project_id", projectId } };
        const http::Query query;
        const http::Response response = co_await client->post(path, body, query);
        const Contract contract = Contract::fromJson(replyshape::dataObject(response.data));
        co_return ApiDataResult<Contract> { contract, nullptr };
    } catch (...) {
        co_return ApiDataResult<Contract> { std::nullopt, std::current_exception() };
    }
}

QCoro::Task<ApiActionResult> ContractNotifier::sendAction(
    QString contractId, QString action, std::optional<QString> email)
{
    try {
        const auto client = read(apiClientProvider);
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        if (email && !email->isEmpty())
            json["email"] = *email;
        const QString path = ApiConstants::contractAction(contractId, action);
        const http::Body body = json;
        const http::Query query;
        co_await client->post(path, body, query);
        co_return ApiActionResult::ok();
    } catch (...) {
        co_return ApiActionResult::failed(std::current_exception());
    }
}

QCoro::Task<ApiActionResult> ContractNotifier::sendContract(
    QString contractId, std::optional<QString> email)
{
    const QString action = u"send"_s;
    co_return co_await sendAction(std::move(contractId), action, std::move(email));
}

QCoro::Task<ApiActionResult> ContractNotifier::resendContract(
    QString contractId, std::optional<QString> email)
{
    const QString action = u"resend"_s;
    co_return co_await sendAction(std::move(contractId), action, std::move(email));
}

QCoro::Task<ApiActionResult> ContractNotifier::deleteContract(QString contractId)
{
    try {
        const auto client = read(apiClientProvider);
        const QString path = ApiConstants::contractById(contractId);
        const http::Body body;
        const http::Query query;
        co_await client->deleteRequest(path, body, query);
        co_return ApiActionResult::ok();
    } catch (...) {
        co_return ApiActionResult::failed(std::current_exception());
    }
}
