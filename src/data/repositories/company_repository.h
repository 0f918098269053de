#pragma once

#include "data/datasources/company_datasource.h"
#include "data/models/user.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>

/// Changes to the company record; failures arrive as `AppException`s.
class CompanyRepository {
public:
    explicit CompanyRepository(std::shared_ptr<CompanyDataSource> dataSource);
    virtual ~CompanyRepository() = default;

    virtual QCoro::Task<Company> updateCompany(QString companyId, nlohmann::ordered_json data);

private:
    std::shared_ptr<CompanyDataSource> _dataSource;
};

inline const auto companyRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<CompanyRepository> {
        return std::make_shared<CompanyRepository>(ref.watch(companyDataSourceProvider));
    },
    state::Lifetime::KeepAlive);
