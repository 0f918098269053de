#include "data/datasources/accounting/quickbooks_datasource.h"

#include "core/network/secret_redaction.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_io.h"
#include "core/utils/numbers/lenient_number.h"
#include "data/datasources/accounting/accounting_api.h"
#include "data/datasources/accounting/quickbooks_lists.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "data/models/accounting/quickbooks_pending_change.h"
#include "data/models/accounting/quickbooks_sync_log.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"
#include "http/failure.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Settings keys the backend knows, with the names it knows them by.
constexpr std::pair<const char *, const char *> kSyncSettingKeys[] {
    { "auto_sync_enabled", "auto_sync_enabled" },
    { "auto_sync_interval_minutes", "auto_sync_interval" },
    { "sync_customers_on_connect", "sync_customers_on_connect" },
    { "sync_products_on_connect", "sync_products_on_connect" },
    { "auto_export_orders", "auto_export_invoices" },
    { "auto_retry_failed", "auto_retry_failed" },
    { "max_retry_attempts", "max_retry_attempts" },
};

// A count the backend may send as a number of any kind or as a text; one that spells none is 0.
qint64 approvalCount(const Json &value, std::string_view key)
{
    return jsonio::lenientWhole(value, key, jsonio::numbers::records).value.value_or(0);
}

Json quickBooksSyncSettingsBody(const Json &settings)
{
    Json body = Json::object();
    if (!settings.is_object())
        return body;
    for (const auto &[key, sent] : kSyncSettingKeys) {
        const auto found = settings.find(key);
        if (found != settings.end())
            body[sent] = *found;
    }
    return body;
}

template <typename Table, typename E> QString wireText(const Table &table, E value)
{
    return jsonio::writeEnum(table, value).template get<QString>();
}

http::Query syncHistoryQuery(const SyncHistoryFilter &filter)
{
    http::Query query;
    if (filter.syncType)
        query.append({ u"sync_type"_s, wireText(kQuickBooksSyncTypeNames, *filter.syncType) });
    if (filter.direction)
        query.append(
            { u"direction"_s, wireText(kQuickBooksSyncDirectionNames, *filter.direction) });
    if (filter.status)
        query.append({ u"status"_s, wireText(kQuickBooksSyncStatusNames, *filter.status) });
    query.append({ u"page"_s, u"1"_s });
    query.append({ u"per_page"_s, u"20"_s });
    return query;
}

void logExportQueueFailure(const std::exception &failure)
{
    debugLog(u"🔌 QuickBooks Repository: getExportQueue() - ERROR: "_s
        + QString::fromUtf8(failure.what()));
    const auto *transport = dynamic_cast<const http::Failure *>(&failure);
    if (!transport)
        return;
    const auto &reply = transport->response();
    debugLog(u"🔌 QuickBooks Repository: getExportQueue() - Server error message: "_s
        + (reply ? QString::fromStdString(withoutSecrets(reply->data).dump()) : u"null"_s));
    debugLog(u"🔌 QuickBooks Repository: getExportQueue() - Status code: "_s
        + (reply ? QString::number(reply->statusCode) : u"null"_s));
}

} // namespace

QuickBooksDatasource::QuickBooksDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<Json> QuickBooksDatasource::getData(QString path, http::Query query)
{
    const http::Response response = co_await _client->get(path, query);
    co_return replyshape::requiredDataObject(response.data);
}

QCoro::Task<Json> QuickBooksDatasource::postForData(QString path)
{
    const http::Response response = co_await _client->post(path);
    co_return replyshape::requiredDataObject(response.data);
}

QCoro::Task<Json> QuickBooksDatasource::runSync(QString path)
{
    const http::Response response = co_await _client->post(path);
    co_return replyshape::dataObjectOrEmpty(response.data);
}

QCoro::Task<QList<Json>> QuickBooksDatasource::getObjectList(QString path)
{
    const http::Response response = co_await _client->get(path);
    co_return quickbookslists::objectRows(replyshape::requiredDataList(response.data));
}

QCoro::Task<std::optional<QuickBooksConnection>> QuickBooksDatasource::getConnection()
{
    auto fetching = _client->get(accountingapi::quickBooksStatus.path());
    const http::Response response = co_await std::move(fetching);
    co_return quickbookslists::readConnection(response.data);
}

QCoro::Task<QString> QuickBooksDatasource::getAuthUrl()
{
    const http::Query query { { u"platform"_s, u"web"_s } };
    auto fetching = _client->get(accountingapi::quickBooksAuthUrl.path(), query);
    const http::Response response = co_await std::move(fetching);
    co_return jsonio::readString(
        replyshape::requiredDataObject(response.data), "authorization_url");
}

QCoro::Task<> QuickBooksDatasource::disconnect()
{
    auto posting = _client->post(accountingapi::quickBooksDisconnect.path());
    co_await std::move(posting);
}

QCoro::Task<Json> QuickBooksDatasource::getSyncSummary()
{
    auto pending = getData(accountingapi::quickBooksSyncSummary.path());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::syncAll()
{
    auto pending = runSync(accountingapi::quickBooksSyncAll.path());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::syncCustomers()
{
    auto pending = runSync(accountingapi::quickBooksSyncCustomers.path());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::syncProducts()
{
    auto pending = runSync(accountingapi::quickBooksSyncProducts.path());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::importUpdates()
{
    auto pending = runSync(accountingapi::quickBooksImportUpdates.path());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::syncPreview()
{
    auto fetching = _client->get(accountingapi::quickBooksSyncPreview.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::dataObjectOrEmpty(response.data);
}

QCoro::Task<Json> QuickBooksDatasource::syncExecute(
    QStringList operations, std::optional<QStringList> orderIds)
{
    Json body = Json::object();
    body["operations"] = jsonio::write(operations);
    if (orderIds && !orderIds->isEmpty())
        body["order_ids"] = jsonio::write(*orderIds);
    auto posting = _client->post(accountingapi::quickBooksSyncExecute.path(), body);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::dataObjectOrEmpty(response.data);
}

QCoro::Task<> QuickBooksDatasource::updateSyncSettings(Json settings)
{
    auto putting = _client->put(
        accountingapi::quickBooksSettings.path(), quickBooksSyncSettingsBody(settings));
    co_await std::move(putting);
}

QCoro::Task<Json> QuickBooksDatasource::syncCustomer(QString clientId)
{
    const QString path = accountingapi::quickBooksCustomerSync.path(clientId);
    const http::Response response = co_await _client->put(path);
    co_return replyshape::requiredDataObject(response.data);
}

QCoro::Task<Json> QuickBooksDatasource::syncClient(QString clientId)
{
    auto pending = postForData(accountingapi::clientQuickBooksSync.path(clientId));
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::syncProjectSection(QString projectId, QString entity)
{
    const QString path = accountingapi::projectQuickBooksSync.path(projectId);
    Json body = Json::object();
    body["entity"] = entity;
    const http::Response response = co_await _client->post(path, body);
    co_return replyshape::requiredDataObject(response.data);
}

QCoro::Task<QList<QuickBooksPendingChange>> QuickBooksDatasource::getPendingChanges()
{
    auto pending2 = getData(accountingapi::quickBooksPendingChanges.path());
    const Json data = co_await std::move(pending2);
    co_return jsonio::readRecordList<QuickBooksPendingChange>(data, "pending_changes");
}

QCoro::Task<> QuickBooksDatasource::approvePendingChange(QString changeId)
{
    auto posting = _client->post(accountingapi::quickBooksPendingChangeApprove.path(changeId));
    co_await std::move(posting);
}

QCoro::Task<> QuickBooksDatasource::rejectPendingChange(QString changeId)
{
    auto posting = _client->post(accountingapi::quickBooksPendingChangeReject.path(changeId));
    co_await std::move(posting);
}

QCoro::Task<PendingChangesApproval> QuickBooksDatasource::approveAllPendingChanges()
{
    auto pending2 = runSync(accountingapi::quickBooksPendingChangesApproveAll.path());
    const Json data = co_await std::move(pending2);
    co_return PendingChangesApproval { .applied
        = approvalCount(data.value("applied", Json()), "applied"),
        .failed = approvalCount(data.value("failed", Json()), "failed") };
}

QCoro::Task<QList<Json>> QuickBooksDatasource::getExportQueue()
{
    debugLog(u"🔌 QuickBooks Repository: getExportQueue() - requesting /quickbooks/export-queue"_s);
    std::exception_ptr failure;
    try {
        auto fetching = _client->get(accountingapi::quickBooksExportQueue.path());
        const http::Response response = co_await std::move(fetching);
        QList<Json> rows = quickbookslists::objectRows(replyshape::requiredDataList(response.data));
        debugLog(u"🔌 QuickBooks Repository: getExportQueue() - rows received: "_s
            + QString::number(rows.size()));
        co_return rows;
    } catch (const std::exception &thrown) {
        logExportQueueFailure(thrown);
        failure = std::current_exception();
    }
    std::rethrow_exception(failure);
}

QCoro::Task<> QuickBooksDatasource::retryExport(QString entryId)
{
    auto posting = _client->post(accountingapi::quickBooksRetryExport.path(entryId));
    co_await std::move(posting);
}

QCoro::Task<Json> QuickBooksDatasource::bulkExportOrders(QStringList orderIds)
{
    Json body = Json::object();
    body["order_ids"] = jsonio::write(orderIds);
    auto posting = _client->post(accountingapi::quickBooksBulkExport.path(), body);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::dataObjectOrEmpty(response.data);
}

QCoro::Task<QList<QuickBooksSyncLog>> QuickBooksDatasource::getSyncHistory(SyncHistoryFilter filter)
{
    auto fetching
        = _client->get(accountingapi::quickBooksSyncHistory.path(), syncHistoryQuery(filter));
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readEach<QuickBooksSyncLog>(quickbookslists::historyRows(response.data));
}
