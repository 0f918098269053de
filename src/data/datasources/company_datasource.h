#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/user.h"

#include <QString>

#include <memory>

class ApiClient;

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
