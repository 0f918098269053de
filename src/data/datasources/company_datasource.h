#pragma once

#include "core/network/api_client.h"
#include "core/network/dio_provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/user.h"

#include "state/state.h"

#include <QString>

#include <memory>

/// The company record on the backend.
class CompanyDataSource : public BaseDataSource {
public:
    explicit CompanyDataSource(std::shared_ptr<ApiClient> client);

    /// Sets the members of `body` on the company and answers the company as stored.
    QCoro::Task<Company> updateCompany(QString companyId, Json body);

    /// The company of a reply: under `company`, else under `data`, else the body itself.
    static Company parseCompanyResponse(const Json &body);

private:
    std::shared_ptr<ApiClient> _client;
};

inline const auto companyDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CompanyDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
