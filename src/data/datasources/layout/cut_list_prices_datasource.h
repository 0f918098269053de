#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/text_key_map.h"

#include <QString>

#include <memory>

class ApiClient;

/// The material prices a project's cut list remembers, by material key.
class CutListPricesDataSource : public BaseDataSource {
public:
    explicit CutListPricesDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<TextKeyMap<double>> prices(QString projectId);
    /// Stores `prices` (null for a price the user emptied) and answers the prices as remembered.
    QCoro::Task<TextKeyMap<double>> remember(QString projectId, Json prices);

private:
    std::shared_ptr<ApiClient> _client;
};
