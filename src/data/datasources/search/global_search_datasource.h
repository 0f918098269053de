#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/clients/global_search_result.h"

#include <QString>

#include <memory>

class ApiClient;

/// The search across the company's records.
class GlobalSearchDataSource : public BaseDataSource {
public:
    explicit GlobalSearchDataSource(std::shared_ptr<ApiClient> client);

    /// The hits of `query` across the company's records; a reply that is not a success gives
    /// none.
    virtual QCoro::Task<GlobalSearchResult> globalSearch(QString query, int limit);

private:
    std::shared_ptr<ApiClient> _client;
};
