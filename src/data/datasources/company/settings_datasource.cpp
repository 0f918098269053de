/*
 * Sends the settings requests of a company and hands back the reply's body unparsed. Each call
 * builds its path from the company id and awaits a single request; there is no apiCall around it,
 * so exceptions from the client pass straight through.
 */
#include "data/datasources/company/settings_datasource.h"

#include "data/datasources/company/company_api.h"

#include "http/client.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

SettingsDatasource::SettingsDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<Json> SettingsDatasource::getSection(
    QString companyId, QString section, http::Query query)
{
    const QString path = companyapi::companySettingsSection.path(companyId, section);
    const http::Response response = co_await _client->get(path, query);
    co_return response.data;
}

QCoro::Task<Json> SettingsDatasource::putSection(QString companyId, QString section, Json body)
{
    const QString path = companyapi::companySettingsSection.path(companyId, section);
    const http::Response response = co_await _client->put(path, body);
    co_return response.data;
}

// The path is complete before `post` starts, and path and body are moved into parameters that
// `post` owns while it waits.
QCoro::Task<Json> SettingsDatasource::addHoliday(QString companyId, Json body)
{
    co_return co_await post(companyapi::companySettingsHolidays.path(companyId), std::move(body));
}

QCoro::Task<Json> SettingsDatasource::dismissChecklistItem(QString companyId, Json body)
{
    co_return co_await post(
        companyapi::companySettingsDismissOnboardingItem.path(companyId), std::move(body));
}

// Shared by addHoliday and dismissChecklistItem, which differ only in their path.
QCoro::Task<Json> SettingsDatasource::post(QString path, Json body)
{
    const http::Response response = co_await _client->post(path, body);
    co_return response.data;
}

QCoro::Task<Json> SettingsDatasource::deleteHoliday(
    QString companyId, QString date, std::optional<QString> facilityId)
{
    http::Query query;
    // Without a facility the query stays empty; a given but empty id is still sent as
    // `facility_id`.
    if (facilityId)
        query.append({ u"facility_id"_s, *facilityId });
    const QString path = companyapi::companySettingsHoliday.path(companyId, date);
    // The empty second argument only fills its place so that the query can be passed third.
    const http::Response response = co_await _client->deleteRequest(path, {}, query);
    co_return response.data;
}
