#include "presentation/common/projects/project_documents_provider.h"

#include "core/network/api_constants.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"

#include "http/client.h"
#include "http/failure.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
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

QCoro::Task<Json> fetchDocuments(
    std::shared_ptr<http::Client> client, QString path, QString projectId, bool forbiddenIsEmpty)
{
    try {
        const http::Query query { { u"project_id"_s, projectId } };
        const http::Response response = co_await client->get(path, query);
        co_return documentList(response.data);
    } catch (const http::Failure &failure) {
        if (!forbiddenIsEmpty || !failure.response() || failure.response()->statusCode != 403)
            throw;
    }
    co_return Json::array();
}

// One of the three fetches, run to its end whatever happens so none is left behind.
struct DocumentsFetch {
    Json list;
    std::exception_ptr failure;
};

QCoro::Task<DocumentsFetch> settled(QCoro::Task<Json> fetch)
{
    DocumentsFetch done;
    try {
        done.list = co_await std::move(fetch);
    } catch (...) {
        done.failure = std::current_exception();
    }
    co_return done;
}

template <typename R> QList<R> documentsOf(const Json &list)
{
    QList<R> records;
    for (const Json &item : list) {
        if (!item.is_object())
            throw std::runtime_error("A document of the reply is no object.");
        records.append(R::fromJson(item));
    }
    return records;
}

} // namespace

QCoro::Task<ProjectDocumentHierarchy> loadProjectDocuments(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::quotes, backendresource::orders, backendresource::invoices });
    const auto client = ref.watch(dioProvider);
    // All three are under way before any is awaited.
    auto quotes = settled(fetchDocuments(client, ApiConstants::quotes(), projectId, true));
    auto orders = settled(fetchDocuments(client, ApiConstants::orders(), projectId, true));
    auto invoices = settled(fetchDocuments(client, ApiConstants::invoices(), projectId, true));
    const DocumentsFetch quoted = co_await std::move(quotes);
    const DocumentsFetch ordered = co_await std::move(orders);
    const DocumentsFetch invoiced = co_await std::move(invoices);
    if (quoted.failure)
        std::rethrow_exception(quoted.failure);
    if (ordered.failure)
        std::rethrow_exception(ordered.failure);
    if (invoiced.failure)
        std::rethrow_exception(invoiced.failure);
    co_return ProjectDocumentHierarchy { documentsOf<Quote>(quoted.list),
        documentsOf<Order>(ordered.list), documentsOf<Invoice>(invoiced.list) };
}

QCoro::Task<QList<Quote>> loadProjectQuotesOnly(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::quotes });
    const auto client = ref.watch(dioProvider);
    const Json list = co_await fetchDocuments(client, ApiConstants::quotes(), projectId, false);
    co_return documentsOf<Quote>(list);
}
