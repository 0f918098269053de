#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/administration/custom_email.h"
#include "data/models/administration/email_log.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// Which of the company's e-mails to list; each filter is sent only when given.
struct EmailLogFilter {
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<QString> type;
    /// The document the mails went out for.
    std::optional<QString> quoteId;
    std::optional<QString> invoiceId;
};

/// The log of the e-mails the backend sent for the company, and custom e-mails.
class EmailLogDataSource : public BaseDataSource {
public:
    explicit EmailLogDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<EmailLog>> getEmailLogs(EmailLogFilter filter = {});
    /// Keep `email` in a named local while awaiting.
    QCoro::Task<> sendCustomEmail(CustomEmail email);
    /// The logged e-mail with its content.
    QCoro::Task<EmailLog> getEmailDetail(QString emailLogId);
    QCoro::Task<> resendEmail(QString emailLogId);

private:
    std::shared_ptr<ApiClient> _client;
};
