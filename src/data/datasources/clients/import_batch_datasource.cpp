/*
 * Reads the import history page by page, undoes one import, or previews that undo. Each method
 * hands `requestAndRead` three functions: one builds the request, one reads the reply, and one
 * answers a failure. Undo and preview use the same path and differ by verb, POST carrying it out
 * and GET only asking. The undo alone can turn a failure into a value: a 409 becomes an outcome
 * whose `ok` stays false.
 */
#include "data/datasources/clients/import_batch_datasource.h"

#include "data/datasources/api_constants.h"
#include "data/datasources/clients/clients_api.h"
#include "data/datasources/datasource_request.h"
#include "data/repositories/repository_failure.h"
#include "data/wire/reply_shapes.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The objects of the list under `key` of `data`; none when it is missing.
QList<Json> objectsAt(const Json &data, const char *key)
{
    QList<Json> objects;
    const auto list = data.find(key);
    if (list == data.end() || !list->is_array())
        return objects;
    // Entries of another kind are dropped, so [{"a":1}, 5, null] gives one object and the result
    // can be shorter than the list sent.
    for (const Json &each : *list)
        if (each.is_object())
            objects.append(each);
    return objects;
}

// The conflicts of a refused undo: the list under the body's `data`, empty when any of it is
// missing.
ImportRevertOutcome refusedOutcome(const Json &body)
{
    ImportRevertOutcome outcome;
    // The kind of the body is tested first, so a refusal with some other body, or none, still
    // counts as a refusal, just without conflicts to show.
    const Json *data = body.is_object() ? replyshape::data(body) : nullptr;
    if (data && data->is_object())
        outcome.conflicts = objectsAt(*data, "conflicts");
    return outcome;
}

// Tells a refused undo from other failures; no value means the failure is not a 409 and the caller
// must deal with it.
std::optional<ImportRevertOutcome> conflictOf(const std::exception_ptr &failure)
{
    try {
        // An exception_ptr does not show what it holds, so it is thrown again here just to be
        // sorted by type.
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        const auto &reply = transport.response();
        // The response is tested before its status, since a transport failure can come without
        // one.
        if (reply && reply->statusCode == 409)
            return refusedOutcome(reply->data);
        return std::nullopt;
    } catch (...) {
        // Not the backend's refusal: the caller passes the failure on as it is.
        return std::nullopt;
    }
}

} // namespace

ImportBatchDatasource::ImportBatchDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<ImportBatchPage> ImportBatchDatasource::list(int page)
{
    auto call = requestAndRead<ImportBatchPage>(
        _client,
        [page] {
            return DatasourceRequest { "GET", clientsapi::importBatches.path(), {},
                http::Query { { u"page"_s, QString::number(page) } } };
        },
        [page](const Json &body) {
            ImportBatchPage read;
            read.items = replyshape::readEach<ImportBatch>(replyshape::dataListOrEmpty(body));
            const Json *meta = replyshape::pageMeta(body);
            // The requested page backs up the current one, and the current one backs up the last,
            // so this order matters. A reply to page 3 without either number reads as 3 of 3, and
            // `hasMore()` is false.
            read.currentPage = replyshape::pageNumber(meta, "current_page", page);
            read.lastPage = replyshape::pageNumber(meta, "last_page", read.currentPage);
            return read;
        },
        [](const std::exception_ptr &failure) -> ImportBatchPage {
            // This handler has no page to return and relies on `rethrowTyped` always throwing.
            repositoryfailure::rethrowTyped(failure, u"Failed to load the import history: "_s);
        });
    co_return co_await std::move(call);
}

QCoro::Task<ImportRevertOutcome> ImportBatchDatasource::revert(QString batchId)
{
    auto call = requestAndRead<ImportRevertOutcome>(
        _client,
        [&batchId] {
            return DatasourceRequest { "POST", ApiConstants::importBatchRevert(batchId) };
        },
        [](const Json &reply) {
            // Filled by position: conflicts, ok, kept edits. Reordering the struct's fields would
            // break this line. A successful reply counts as done even without `data`; the kept
            // edits are then empty.
            ImportRevertOutcome done { {}, true, {} };
            const Json *data = replyshape::data(reply);
            if (data && data->is_object())
                done.keptEdits = objectsAt(*data, "kept_edits");
            return done;
        },
        [](const std::exception_ptr &failure) -> ImportRevertOutcome {
            // The 409 has to be picked out before `rethrowTyped`, which would turn it into an
            // exception like the rest.
            if (std::optional<ImportRevertOutcome> refused = conflictOf(failure))
                return *refused;
            repositoryfailure::rethrowTyped(failure, u"Failed to undo the import: "_s);
        });
    co_return co_await std::move(call);
}

QCoro::Task<ImportUndoPreview> ImportBatchDatasource::undoPreview(QString batchId)
{
    auto call = requestAndRead<ImportUndoPreview>(
        _client,
        [&batchId] {
            return DatasourceRequest { "GET", ApiConstants::importBatchRevert(batchId) };
        },
        [](const Json &reply) {
            ImportUndoPreview preview;
            const Json *data = replyshape::data(reply);
            // Without a `data` object the preview stays at its defaults, which reads like an undo
            // that touches nothing.
            if (!data || !data->is_object())
                return preview;
            // Only whole-number counts are taken: {"clients": 12, "quotes": null} gives the single
            // pair clients, 12.
            if (const auto trash = data->find("trash"); trash != data->end() && trash->is_object())
                for (const auto &[collection, count] : trash->items())
                    if (count.is_number_integer())
                        preview.trash.append(
                            { QString::fromStdString(collection), count.get<qint64>() });
            if (const auto restored = data->find("restored");
                restored != data->end() && restored->is_number_integer())
                preview.restored = restored->get<qint64>();
            preview.keptEdits = objectsAt(*data, "kept_edits");
            preview.conflicts = objectsAt(*data, "conflicts");
            return preview;
        },
        [](const std::exception_ptr &failure) -> ImportUndoPreview {
            repositoryfailure::rethrowTyped(failure, u"Failed to read what the undo would do: "_s);
        });
    co_return co_await std::move(call);
}
