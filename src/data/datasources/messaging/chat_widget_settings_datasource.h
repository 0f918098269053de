#pragma once

#include "data/datasources/base_datasource.h"

#include <QString>

#include <memory>

class ApiClient;

/// The settings object of the company's website chat widget, read and saved whole.
class ChatWidgetSettingsDataSource : public BaseDataSource {
public:
    explicit ChatWidgetSettingsDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<Json> show(QString companyId);
    /// The settings as saved.
    QCoro::Task<Json> update(QString companyId, Json settings);

private:
    std::shared_ptr<ApiClient> _client;
};
