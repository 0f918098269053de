#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/kanban_stage.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The company's kanban stages as the backend lists them.
class KanbanStagesListDataSource : public BaseDataSource {
public:
    explicit KanbanStagesListDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<QList<KanbanStage>> getStages();

private:
    std::shared_ptr<ApiClient> _client;
};
