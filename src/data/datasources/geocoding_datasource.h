#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/business_candidate.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The geocoding services the backend offers under `/geocoding/`; the backend alone talks to the
/// map provider.
class GeocodingDataSource : public BaseDataSource {
public:
    explicit GeocodingDataSource(std::shared_ptr<ApiClient> client);

    // Business search

    /// The businesses on Google with this name, in the backend's order. A name shorter than two
    /// characters finds nothing and sends no request.
    QCoro::Task<QList<BusinessCandidate>> searchBusiness(QString name);

private:
    std::shared_ptr<ApiClient> _client;
};
