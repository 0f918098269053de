/*
 * Forwards a company update to the shared data source; the coroutine frame owns both arguments, so
 * they outlive the wait for the reply.
 */
#include "data/repositories/company_repository.h"

#include "data/datasources/company_datasource.h"

#include <nlohmann/json.hpp>

CompanyRepository::CompanyRepository(std::shared_ptr<CompanyDataSource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

QCoro::Task<Company> CompanyRepository::updateCompany(
    QString companyId, nlohmann::ordered_json data)
{
    co_return co_await _dataSource->updateCompany(companyId, data);
}
