#pragma once

#include "data/datasources/settings_datasource.h"

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <memory>

/// The company's settings; every failure arrives as an `AppException`.
class SettingsRepository {
public:
    explicit SettingsRepository(std::shared_ptr<SettingsDataSource> dataSource);
    virtual ~SettingsRepository() = default;

    virtual QCoro::Task<> saveFeatureInterests(QString companyId, QStringList interests);

private:
    std::shared_ptr<SettingsDataSource> _dataSource;
};

inline const auto settingsRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<SettingsRepository> {
        return std::make_shared<SettingsRepository>(ref.watch(settingsDataSourceProvider));
    },
    state::Lifetime::KeepAlive);
