/*
 * Declares the company update as an overridable coroutine over a shared data source, which can
 * stay forward-declared because the shared pointer does not need its complete type here.
 */
#pragma once

#include "data/models/user.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>

class CompanyDataSource;

/// Changes to the company record; failures arrive as `AppException`s.
class CompanyRepository {
public:
    explicit CompanyRepository(std::shared_ptr<CompanyDataSource> dataSource);
    virtual ~CompanyRepository() = default;

    virtual QCoro::Task<Company> updateCompany(QString companyId, nlohmann::ordered_json data);

private:
    std::shared_ptr<CompanyDataSource> _dataSource;
};
