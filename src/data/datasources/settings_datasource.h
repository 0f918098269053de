#pragma once

#include "core/network/api_client.h"
#include "core/network/dio_provider.h"
#include "data/datasources/base_datasource.h"

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <memory>

/// The company's settings documents on the backend.
class SettingsDataSource : public BaseDataSource {
public:
    explicit SettingsDataSource(std::shared_ptr<ApiClient> client);

    /// Stores the optional features the shop wants to set up in its onboarding settings.
    QCoro::Task<> saveFeatureInterests(QString companyId, QStringList interests);

private:
    std::shared_ptr<ApiClient> _client;
};

inline const auto settingsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<SettingsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
