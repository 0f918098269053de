/*
 * Lists, creates, changes and deletes lead sources, renews a source's token and fetches its
 * sample. Each method hands `apiCall` a coroutine that both sends the request and reads the reply,
 * so a malformed reply takes the same way out as a failed request. Replies with a single record
 * pass through `leadSourceData`, while the list is read from an array. The inner coroutines borrow
 * the method's parameters, which stay alive because the method awaits the call before it ends.
 */
#include "data/datasources/clients/lead_source_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/clients/clients_api.h"

namespace {

using Json = nlohmann::ordered_json;

// The body's `data` object, which must be there.
const Json &leadSourceData(const Json &body)
{
    // The result points into `body`, so the reply must outlive it; the callers read their model
    // from it while the response is still in scope.
    const Json *data = jsonio::find(body, "data");
    if (!data)
        jsonio::failType("data", "an object");
    return jsonio::requireObject(*data, "data");
}

Json leadSourceUpdateBody(const LeadSourceUpdate &update)
{
    Json body = Json::object();
    // Clearing wins over an id: with both set, null is sent. An id alone is sent as it is, and
    // with neither the key is left out.
    if (update.clearStage)
        body["kanban_stage_id"] = nullptr;
    else if (update.kanbanStageId)
        body["kanban_stage_id"] = *update.kanbanStageId;
    // A map that is given but empty still goes out as {}, unlike one that is not given.
    if (update.fieldMap) {
        Json map = Json::object();
        for (const auto &[leadField, formField] : *update.fieldMap)
            map[leadField.toStdString()] = formField;
        body["field_map"] = map;
    }
    // Tests whether a value was given, not whether it is true, so switching a source off is sent
    // as false.
    if (update.isActive)
        body["is_active"] = *update.isActive;
    return body;
}

} // namespace

LeadSourceDataSource::LeadSourceDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<LeadSource>> LeadSourceDataSource::getSources()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<LeadSource>> {
        const http::Response response = co_await _client->get(clientsapi::leadSources.path());
        // Checked before the list is looked up, so a reply of the wrong kind is reported as the
        // reply body.
        jsonio::requireObject(response.data, "reply body");
        co_return jsonio::readRecordList<LeadSource>(response.data, "data");
    });
    co_return co_await std::move(call);
}

QCoro::Task<LeadSource> LeadSourceDataSource::createSource(
    QString name, std::optional<QString> kanbanStageId)
{
    auto call = apiCall([&]() -> QCoro::Task<LeadSource> {
        Json body = Json::object();
        body["name"] = name;
        // Without a stage the key is left out; null is sent only by an update that clears it.
        if (kanbanStageId)
            body["kanban_stage_id"] = *kanbanStageId;
        const http::Response response
            = co_await _client->post(clientsapi::leadSources.path(), body);
        co_return LeadSource::fromJson(leadSourceData(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<LeadSource> LeadSourceDataSource::updateSource(QString id, LeadSourceUpdate update)
{
    auto call = apiCall([&]() -> QCoro::Task<LeadSource> {
        const QString path = ApiConstants::leadSourceById(id);
        const Json body = leadSourceUpdateBody(update);
        const http::Response response = co_await _client->put(path, body);
        co_return LeadSource::fromJson(leadSourceData(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> LeadSourceDataSource::deleteSource(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<> {
        const QString path = ApiConstants::leadSourceById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<LeadSource> LeadSourceDataSource::regenerateToken(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<LeadSource> {
        const QString path = ApiConstants::leadSourceRegenerateToken(id);
        const http::Response response = co_await _client->post(path);
        // The reply carries the whole source, not just the token, so a caller can replace its copy
        // with it.
        co_return LeadSource::fromJson(leadSourceData(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<LeadSourceSample> LeadSourceDataSource::getSample(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<LeadSourceSample> {
        const QString path = ApiConstants::leadSourceSample(id);
        const http::Response response = co_await _client->get(path);
        // A reply without an object under `data` ends in a failure, not in an empty sample.
        co_return LeadSourceSample::fromJson(leadSourceData(response.data));
    });
    co_return co_await std::move(call);
}
