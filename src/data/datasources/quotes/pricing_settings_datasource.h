#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/catalog/pricing_settings.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// A company's pricing settings: the defaults quotes start from (payment terms, deposit, tax).
class PricingSettingsDataSource : public BaseDataSource {
public:
    explicit PricingSettingsDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<PricingSettings> get(QString companyId);
    /// Sends the given keys only; the settings as the backend stored them.
    virtual QCoro::Task<PricingSettings> update(QString companyId, Json changes);

private:
    std::shared_ptr<ApiClient> _client;
};
