/*
 * Reads, creates, updates and deletes clients over the API client. Each method wraps its work in
 * apiCall: an inner coroutine builds the path and query or body, awaits the request and turns the
 * JSON reply into a model. The inner lambdas capture the arguments by reference, which holds
 * because the arguments are by-value parameters kept in the outer coroutine's frame until its
 * co_await ends. Methods that switch a single control of a client are in
 * clients_datasource_controls.cpp.
 */
#include "data/datasources/clients/clients_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/debug_log.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/clients/client_bodies.h"
#include "data/datasources/clients/clients_api.h"
#include "data/models/files/client_files.h"
#include "data/models/files/client_storage.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The page size of getClients when the query gives none; the paginated list has its own fixed size
// below.
constexpr int kClientPageSize = 20;
constexpr int kClientsPerPaginatedPage = 50;

// A search wins over `all`, and `all` wins over a page size. With search `oak`, all set and
// perPage 30, the query is search=oak and per_page=30, and `all` is not sent.
http::Query clientListQuery(const ClientListQuery &query)
{
    http::Query pairs;
    if (query.includeInactive)
        pairs.append({ u"status"_s, u"all"_s });
    // Tests for presence only, so an account id that is given but empty is still sent.
    if (query.accountId)
        pairs.append({ u"account_id"_s, *query.accountId });
    const QString perPage = QString::number(query.perPage.value_or(kClientPageSize));
    // An empty search counts as none and falls through to the next two cases.
    if (query.search && !query.search->isEmpty()) {
        pairs.append({ u"search"_s, *query.search });
        pairs.append({ u"per_page"_s, perPage });
    } else if (query.all) {
        // No per_page goes along here, even if the caller set one.
        pairs.append({ u"all"_s, u"true"_s });
    } else {
        pairs.append({ u"per_page"_s, perPage });
    }
    return pairs;
}

// Page 3 with no filters gives per_page=50 and page=3.
http::Query clientPageQuery(const ClientPageQuery &query)
{
    http::Query pairs { { u"per_page"_s, QString::number(kClientsPerPaginatedPage) },
        { u"page"_s, QString::number(query.page) } };
    // Status is sent whenever it is present, whereas the three filters after it go through
    // putNonEmpty.
    if (query.status)
        pairs.append({ u"status"_s, *query.status });
    given::putNonEmpty(pairs, u"search"_s, query.search);
    given::putNonEmpty(pairs, u"type"_s, query.type);
    given::putNonEmpty(pairs, u"source"_s, query.source);
    // The tags travel as one pair: `vip` and `trade` become tags=vip,trade. Without tags the pair
    // is left out rather than sent empty.
    if (!query.tags.isEmpty())
        pairs.append({ u"tags"_s, query.tags.join(u',') });
    return pairs;
}

// Reads the client and, if the model rejects it, logs the reason and the record before the failure
// goes on.
Client readLoggedClient(const Json &body)
{
    // Stands outside the try, so a reply without a usable record fails without these log lines.
    const Json &object = replyshape::namedRecord(body, "client");
    try {
        return Client::fromJson(object);
    } catch (const std::exception &failure) {
        debugLog(u"[CLIENT PARSE ERROR] "_s + QString::fromUtf8(failure.what()));
        debugLog(u"[CLIENT RAW JSON] "_s + QString::fromStdString(object.dump()));
        // A bare throw passes on the original exception with its type intact, so callers can still
        // tell failures apart.
        throw;
    }
}

// A key that isn't found gives an empty list, while a value that is not a list is a failure.
QStringList textForms(const Json &object, std::string_view key)
{
    QStringList texts;
    const Json *list = jsonio::find(object, key);
    if (!list)
        return texts;
    if (!list->is_array())
        jsonio::failType(key, "a list");
    for (const Json &element : *list)
        texts.append(jsonio::textForm(element));
    return texts;
}

} // namespace

ClientsDataSource::ClientsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

// Takes the path from the same row as createClient; the method called on the API client sets the
// two apart.
QCoro::Task<QList<Client>> ClientsDataSource::getClients(ClientListQuery query)
{
    auto call = apiCall([this, &query]() -> QCoro::Task<QList<Client>> {
        const QString path = clientsapi::clients.path();
        const http::Query pairs = clientListQuery(query);
        const http::Response response = co_await _client->get(path, pairs);
        co_return replyshape::readEach(
            replyshape::dataListOrEmpty(response.data), Client::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<PaginatedClients> ClientsDataSource::getClientsPaginated(ClientPageQuery query)
{
    auto call = apiCall([this, &query]() -> QCoro::Task<PaginatedClients> {
        const QString path = clientsapi::clients.path();
        const http::Query pairs = clientPageQuery(query);
        const http::Response response = co_await _client->get(path, pairs);
        PaginatedClients page;
        page.data
            = replyshape::readEach(replyshape::dataListOrEmpty(response.data), Client::fromJson);
        // The page number is the one asked for, not one read from the reply.
        page.page = query.page;
        const Json *meta = replyshape::pageMeta(response.data);
        page.lastPage = replyshape::pageNumber(meta, "last_page", 1);
        // The records must be read before this, as their count stands in for a missing total. A
        // reply with 12 records and no page details gives lastPage 1 and total 12.
        page.total = replyshape::pageNumber(meta, "total", int(page.data.size()));
        co_return page;
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> ClientsDataSource::getClient(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<Client> {
        const QString path = ApiConstants::clientById(id);
        const http::Response response = co_await _client->get(path);
        co_return readLoggedClient(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ClientStorage> ClientsDataSource::getClientStorage(QString clientId)
{
    auto call = apiCall([this, &clientId]() -> QCoro::Task<ClientStorage> {
        const QString path = ApiConstants::clientStorage(clientId);
        const http::Response response = co_await _client->get(path);
        // `data` can refer into `response`, which therefore has to stay alive until the model is
        // built.
        const Json &data = replyshape::dataOrBody(response.data);
        co_return ClientStorage::fromJson(replyshape::memberOrSelf(data, "storage"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ClientFilesResponse> ClientsDataSource::getClientFiles(QString clientId)
{
    auto call = apiCall([this, &clientId]() -> QCoro::Task<ClientFilesResponse> {
        const QString path = ApiConstants::clientFiles(clientId);
        const http::Response response = co_await _client->get(path);
        co_return ClientFilesResponse::fromJson(replyshape::dataObjectOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ClientFilterOptions> ClientsDataSource::getClientFilterOptions()
{
    auto call = apiCall([this]() -> QCoro::Task<ClientFilterOptions> {
        const QString path = clientsapi::clientFilterOptions.path();
        const http::Response response = co_await _client->get(path);
        jsonio::requireObject(response.data, "reply body");
        const Json *data = jsonio::find(response.data, "data");
        // A reply without `data` gives two empty lists; `data` of another kind fails. The options
        // are held by value because one branch makes a new object.
        const Json options = data ? jsonio::requireObject(*data, "data") : Json::object();
        co_return ClientFilterOptions { .sources = textForms(options, "sources"),
            .tags = textForms(options, "tags") };
    });
    co_return co_await std::move(call);
}

QCoro::Task<Client> ClientsDataSource::createClient(NewClient client)
{
    auto call = apiCall([this, &client]() -> QCoro::Task<Client> {
        const QString path = clientsapi::clients.path();
        const Json body = crmbody::newClient(client);
        const http::Response response = co_await _client->post(path, body);
        debugLog(u"createClient response: "_s + QString::fromStdString(response.data.dump()));
        co_return Client::fromJson(replyshape::namedRecord(response.data, "client"));
    });
    co_return co_await std::move(call);
}

// The plain members go in the update itself; a changed purchase-order rule or credit limit
// through its own action after it. The first refusal ends the save.
QCoro::Task<Client> ClientsDataSource::updateClient(ClientUpdate update)
{
    // Up to four requests run one after another, and each reply replaces the one before. If one is
    // refused, no step here takes back those already carried out.
    auto call = apiCall([this, &update]() -> QCoro::Task<Client> {
        Json body = crmbody::clientUpdate(update);
        // Takes `body` by reference and must run before the emptiness test below, which decides on
        // what is left in it.
        const crmbody::ClientActionChanges actions
            = crmbody::takeActionChanges(body, update.fields);
        std::optional<http::Response> response;
        // Guarantees at least one request. If only the credit limit changed, the body is empty and
        // the PUT is skipped; if nothing changed at all, an empty PUT still goes out, so there is
        // a reply to read at the end.
        if (!body.empty() || !actions.any())
            response = co_await _client->put(ApiConstants::clientById(update.id), body);
        // Asks whether the rule changed, not whether it is on: a change to false is sent as well.
        if (actions.poRequired) {
            const Json rule { { "po_required", *actions.poRequired } };
            response = co_await _client->post(ApiConstants::clientPoRequired(update.id), rule);
        }
        const QString creditPath = ApiConstants::clientCreditLimit(update.id);
        // Removal comes before setting, so if both were asked for, the new limit would be what
        // remains.
        if (actions.removeCreditLimit)
            response = co_await _client->deleteRequest(creditPath);
        if (actions.creditLimit)
            response = co_await _client->post(creditPath, *actions.creditLimit);
        // The dereference relies on any() being true only when at least one of the three actions
        // is set. The result comes from the last reply, so every action has to answer with the
        // client.
        co_return Client::fromJson(replyshape::namedRecord(response->data, "client"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> ClientsDataSource::deleteClient(QString id, bool detachProjects)
{
    auto call = apiCall([this, &id, detachProjects]() -> QCoro::Task<void> {
        const QString path = ApiConstants::clientById(id);
        // An empty body fills the second argument, so that the query can be passed as the third.
        const http::Body noBody;
        http::Query pairs;
        // The flag is sent only when wanted; otherwise the query stays empty instead of carrying a
        // 0.
        if (detachProjects)
            pairs.append({ u"detach_projects"_s, u"1"_s });
        co_await _client->deleteRequest(path, noBody, pairs);
    });
    co_await std::move(call);
}
