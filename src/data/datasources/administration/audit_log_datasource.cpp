#include "data/datasources/administration/audit_log_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/administration/administration_api.h"
#include "data/datasources/api_constants.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr qint64 kAuditPageSize = 30;
constexpr qint64 kTrailSize = 50;

QList<AuditLog> auditLogsOf(const Json &body)
{
    return replyshape::readEach(replyshape::dataListOrEmpty(body), &AuditLog::fromJson);
}

QString dayText(const QDateTime &moment)
{
    return moment.date().toString(Qt::ISODate);
}

http::Query auditQuery(const AuditLogFilter &filter)
{
    http::Query query { { u"page"_s, QString::number(filter.page) },
        { u"per_page"_s, QString::number(kAuditPageSize) } };
    given::put(query, u"causer_id"_s, filter.causerId);
    given::put(query, u"subject_type"_s, filter.subjectType);
    given::put(query, u"event"_s, filter.event);
    given::put(query, u"date_from"_s, filter.dateFrom, dayText);
    given::put(query, u"date_to"_s, filter.dateTo, dayText);
    if (!filter.search.isEmpty())
        query.append({ u"search"_s, filter.search });
    return query;
}

// Without paging numbers, a full page is taken to mean that another may follow.
bool hasMorePages(const Json &body, qint64 page, qsizetype read)
{
    const Json *meta = jsonio::find(body, "meta");
    if (!meta || !meta->is_object())
        return read == kAuditPageSize;
    return jsonio::readIntOr(*meta, "current_page", page)
        < jsonio::readIntOr(*meta, "last_page", page);
}

} // namespace

AuditLogDataSource::AuditLogDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<AuditPage> AuditLogDataSource::getAuditLogs(AuditLogFilter filter)
{
    auto call = apiCall([&]() -> QCoro::Task<AuditPage> {
        const http::Query query = auditQuery(filter);
        auto fetching = _client->get(administrationapi::auditLogs.path(), query);
        const http::Response response = co_await std::move(fetching);
        QList<AuditLog> logs = auditLogsOf(response.data);
        const bool more = hasMorePages(response.data, filter.page, logs.size());
        co_return AuditPage { .hasMore = more, .logs = std::move(logs) };
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<AuditLog>> AuditLogDataSource::getClientAuditLogs(QString clientId)
{
    const QString path = ApiConstants::clientAuditLogs(clientId);
    co_return co_await trail(path);
}

QCoro::Task<QList<AuditLog>> AuditLogDataSource::getProjectAuditLogs(QString projectId)
{
    const QString path = ApiConstants::projectAuditLogs(projectId);
    co_return co_await trail(path);
}

QCoro::Task<QList<AuditLog>> AuditLogDataSource::getActivityAuditLogs(QString activityId)
{
    const QString path = ApiConstants::activityAuditLogs(activityId);
    co_return co_await trail(path);
}

QCoro::Task<QList<AuditLog>> AuditLogDataSource::trail(QString path)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<AuditLog>> {
        const http::Query query { { u"per_page"_s, QString::number(kTrailSize) } };
        const http::Response response = co_await _client->get(path, query);
        co_return auditLogsOf(response.data);
    });
    co_return co_await std::move(call);
}
