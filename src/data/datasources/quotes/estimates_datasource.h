/*
 * Declares the estimate calls as virtual coroutines over a shared API client, with results
 * delivered when the task is awaited.
 */
#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/quotes/estimate_requests.h"

#include <QList>
#include <QString>

#include <memory>

class ApiClient;
// Only declared here, so code that uses an awaited estimate must include its full definition.
struct ProjectEstimate;

/// Project estimates on the backend: reading, changing, sending, acceptance and payments.
class EstimatesDataSource : public BaseDataSource {
public:
    explicit EstimatesDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<QList<ProjectEstimate>> getProjectEstimates(QString projectId);
    virtual QCoro::Task<ProjectEstimate> getProjectEstimate(QString id);
    // The keys in fields must already be the names the backend expects, because nothing renames
    // them on the way.
    virtual QCoro::Task<ProjectEstimate> patchProjectEstimate(QString id, Json fields);
    virtual QCoro::Task<void> deleteProjectEstimate(QString id);
    virtual QCoro::Task<void> recordProjectEstimatePayment(EstimatePayment payment);
    virtual QCoro::Task<void> exportProjectEstimateToQuickBooks(QString id);
    virtual QCoro::Task<ProjectEstimate> acceptProjectEstimate(QString id);
    virtual QCoro::Task<ProjectEstimate> sendProjectEstimate(QString id);

private:
    std::shared_ptr<ApiClient> _client;
};
