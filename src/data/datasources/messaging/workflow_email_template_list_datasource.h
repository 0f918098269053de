#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/messaging/workflow_email_template.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The company's workflow e-mail templates as the backend lists them.
class WorkflowEmailTemplateListDataSource : public BaseDataSource {
public:
    explicit WorkflowEmailTemplateListDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<WorkflowEmailTemplate>> getTemplates();

private:
    std::shared_ptr<ApiClient> _client;
};
