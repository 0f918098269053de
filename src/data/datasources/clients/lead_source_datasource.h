#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/clients/lead_source.h"
#include "data/models/clients/lead_source_requests.h"
#include "data/models/clients/lead_source_sample.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;

/// The company's inbound lead endpoints.
class LeadSourceDataSource : public BaseDataSource {
public:
    explicit LeadSourceDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<LeadSource>> getSources();
    QCoro::Task<LeadSource> createSource(QString name, std::optional<QString> kanbanStageId);
    QCoro::Task<LeadSource> updateSource(QString id, LeadSourceUpdate update);
    QCoro::Task<> deleteSource(QString id);
    /// The source with its new endpoint address.
    QCoro::Task<LeadSource> regenerateToken(QString id);
    /// The last submission the source received.
    QCoro::Task<LeadSourceSample> getSample(QString id);

private:
    std::shared_ptr<ApiClient> _client;
};
