/*
 * Fetches a project's quotes, orders and invoices side by side and turns the JSON replies into
 * records. Each fetch passes through two wrappers: the inner one turns a 403 into an empty list,
 * the outer one stores any remaining error instead of throwing it. Errors are rethrown only after
 * the three fetches have ended.
 */
#include "presentation/common/projects/project_documents_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/projects/project_documents_datasource.h"
#include "data/datasources/projects/project_documents_datasource_provider.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// The list `fetch` gives; none for a kind the user may not see (403).
QCoro::Task<Json> forbiddenAsEmpty(QCoro::Task<Json> fetch)
{
    try {
        co_return co_await std::move(fetch);
    } catch (const http::Failure &failure) {
        // A failure without a response, such as a lost connection, is passed on like a 500; only a
        // 403 goes on to the empty list.
        if (!failure.response() || failure.response()->statusCode != 403)
            throw;
    }
    co_return Json::array();
}

// One of the three fetches, run to its end whatever happens so none is left behind.
struct DocumentsFetch {
    Json list;
    // Null when the fetch succeeded; otherwise `list` was never filled.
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

// An empty list gives no records. A single item that is no object fails the whole list, so a
// partial list is never returned.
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
    const auto documents = ref.watch(projectDocumentsDataSourceProvider);
    // All three are under way before any is awaited.
    auto quotes = settled(forbiddenAsEmpty(documents->getQuotes(projectId)));
    auto orders = settled(forbiddenAsEmpty(documents->getOrders(projectId)));
    auto invoices = settled(forbiddenAsEmpty(documents->getInvoices(projectId)));
    const DocumentsFetch quoted = co_await std::move(quotes);
    const DocumentsFetch ordered = co_await std::move(orders);
    const DocumentsFetch invoiced = co_await std::move(invoices);
    // The order of these checks decides which error is reported: if quotes and invoices both fail,
    // the caller sees the one of the quotes.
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
    const auto documents = ref.watch(projectDocumentsDataSourceProvider);
    // Fetched without the 403 wrapper, so a refusal is not mistaken for a project without quotes.
    const Json list = co_await documents->getQuotes(projectId);
    co_return documentsOf<Quote>(list);
}
