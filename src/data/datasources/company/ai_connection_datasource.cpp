/*
 * Reads the names of the connected assistants from the backend and returns them as a set. The
 * request and the checks on its reply run inside apiCall, so a malformed reply leaves by the same
 * path as a failed request.
 */
#include "data/datasources/company/ai_connection_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/company/company_api.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

AiConnectionDataSource::AiConnectionDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QSet<QString>> AiConnectionDataSource::getConnectedAssistants()
{
    auto call = apiCall([this]() -> QCoro::Task<QSet<QString>> {
        const http::Response response = co_await _client->get(companyapi::aiConnections.path());
        const replyshape::Json *assistants
            = jsonio::find(replyshape::requiredDataObject(response.data), "assistants");
        // An empty list is valid and gives an empty set, while a missing list fails.
        if (!assistants || !assistants->is_array())
            replyshape::fail(replyshape::Fault::WrongKind, "assistants", "a list");
        QSet<QString> names;
        for (const replyshape::Json &name : *assistants) {
            if (!name.is_string())
                replyshape::fail(replyshape::Fault::WrongKind, "assistants", "a list of texts");
            // A name that occurs twice in the reply is kept once, and the reply's order is lost.
            names.insert(QString::fromStdString(name.get<std::string>()));
        }
        co_return names;
    });
    co_return co_await std::move(call);
}
