#include "data/datasources/settings_datasource.h"

#include "core/constants/api_constants.h"
#include "core/network/api_client.h"
#include "core/utils/json_qstring.h"

SettingsDataSource::SettingsDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<> SettingsDataSource::saveFeatureInterests(QString companyId, QStringList interests)
{
    co_await apiCall([this, &companyId, &interests]() -> QCoro::Task<> {
        Json keys = Json::array();
        for (const QString &key : std::as_const(interests))
            keys.push_back(key);
        const Json body = { { "feature_interests", keys } };
        const QString path = ApiConstants::onboardingSettings(companyId);
        co_await _client->put(path, body);
    });
}
