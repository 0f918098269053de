#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/messaging/template_variables.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

class ApiClient;
struct MessageTemplateRows;

/// The requests of one kind of message template, by the kind's rows (`messagingapi::smsTemplates`):
/// each read goes to the backend, never to the client's short read cache, and each template
/// the backend answers is read as a `Record`.
template <typename Record> class MessageTemplateDataSource : public BaseDataSource {
public:
    MessageTemplateDataSource(std::shared_ptr<ApiClient> client, const MessageTemplateRows &rows);

    QCoro::Task<QList<Record>> getTemplates();
    QCoro::Task<Record> getTemplate(QString id);
    QCoro::Task<Record> createTemplate(Json body);
    QCoro::Task<Record> updateTemplate(QString id, Json body);
    QCoro::Task<void> deleteTemplate(QString id);
    /// The backend names the copy.
    QCoro::Task<Record> duplicateTemplate(QString id);
    /// The rendered template, the reply's `data` object.
    QCoro::Task<Json> previewTemplate(Json body);
    QCoro::Task<void> seedDefaults();
    QCoro::Task<void> restoreDefaults();
    /// The variables of a document template's kind (`/variables`).
    QCoro::Task<TemplateVariableList> getVariables();
    /// The variables per trigger event of a triggered kind (`/trigger-events`).
    QCoro::Task<TriggerEventVariables> getTriggerEvents();
    /// Mails the template (`/send`) with `body`'s recipient and message.
    QCoro::Task<void> sendTemplate(QString id, Json body);

private:
    std::shared_ptr<ApiClient> _client;
    const MessageTemplateRows &_rows;
};
