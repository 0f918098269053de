#pragma once

#include "data/datasources/base_datasource.h"

#include <QString>
#include <QStringList>

#include <memory>

class ApiClient;

/// The company's settings documents on the backend.
class SettingsDataSource : public BaseDataSource {
public:
    explicit SettingsDataSource(std::shared_ptr<ApiClient> client);

    /// Stores the optional features the shop wants to set up in its onboarding settings.
    QCoro::Task<> saveFeatureInterests(QString companyId, QStringList interests);

private:
    std::shared_ptr<ApiClient> _client;
};
