#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/administration/sms_log.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The text messages the backend sent about a project's invoices.
class SmsLogDataSource : public BaseDataSource {
public:
    explicit SmsLogDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<SmsLog>> getSmsLogs(QString projectId);

private:
    std::shared_ptr<ApiClient> _client;
};
