#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/administration/audit_log.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// What the company's audit log is filtered by; each filter is sent only when given.
struct AuditLogFilter {
    qint64 page = 1;
    QString search; // sent when not empty
    std::optional<QString> causerId;
    std::optional<QString> subjectType;
    std::optional<QString> event;
    std::optional<QDateTime> dateFrom; // the calendar date as the caller holds it
    std::optional<QDateTime> dateTo;
};

/// One page of the company's audit log.
struct AuditPage {
    bool hasMore = false;
    QList<AuditLog> logs;
};

/// The change history of the company, and the trails of one client, project or activity.
class AuditLogDataSource : public BaseDataSource {
public:
    explicit AuditLogDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<AuditPage> getAuditLogs(AuditLogFilter filter);
    /// The trails give at most the 50 entries of their first page.
    QCoro::Task<QList<AuditLog>> getClientAuditLogs(QString clientId);
    QCoro::Task<QList<AuditLog>> getProjectAuditLogs(QString projectId);
    QCoro::Task<QList<AuditLog>> getActivityAuditLogs(QString activityId);

private:
    QCoro::Task<QList<AuditLog>> trail(QString path);

    std::shared_ptr<ApiClient> _client;
};
