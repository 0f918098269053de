/*
 * Sends company changes by PUT and parses the company out of the reply.
 */
#include "data/datasources/company_datasource.h"

#include "core/constants/api_constants.h"
#include "core/errors/app_exception.h"
#include "core/network/api_client.h"

using namespace Qt::StringLiterals;

CompanyDataSource::CompanyDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<Company> CompanyDataSource::updateCompany(QString companyId, Json body)
{
    co_return co_await apiCall([this, &companyId, &body]() -> QCoro::Task<Company> {
        const QString path = ApiConstants::companyById(companyId);
        const http::Response response = co_await _client->put(path, body);
        co_return parseCompanyResponse(response.data);
    });
}

Company CompanyDataSource::parseCompanyResponse(const Json &body)
{
    if (!body.is_object())
        throw AppException(u"Invalid company response format"_s);
    const Json *picked = &body;
    // `company` is tried before `data`, and a value that is not an object is skipped: {"company":
    // null, "data": {...}} gives `data`. With neither, the body itself stays picked.
    for (const char *key : { "company", "data" }) {
        const auto found = body.find(key);
        if (found != body.end() && found->is_object()) {
            picked = &*found;
            break;
        }
    }
    // A copy, because `body` is const and `logo` may be replaced: logo "a.png" with logo_url
    // "b.png" ends as "b.png", while an empty logo_url leaves "a.png".
    Json company = *picked;
    const auto logoUrl = company.find("logo_url");
    if (logoUrl != company.end() && logoUrl->is_string() && !logoUrl->get<std::string>().empty())
        company["logo"] = *logoUrl;
    return Company::fromJson(company);
}
