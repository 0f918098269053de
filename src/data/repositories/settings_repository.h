/*
 * Offers the saving of settings as a coroutine over a `SettingsDataSource` that it shares with its
 * other owners.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>

class SettingsDataSource;

/// The company's settings; every failure arrives as an `AppException`.
class SettingsRepository {
public:
    explicit SettingsRepository(std::shared_ptr<SettingsDataSource> dataSource);
    // Virtual, so a subclass can be destroyed through this type.
    virtual ~SettingsRepository() = default;

    virtual QCoro::Task<> saveFeatureInterests(QString companyId, QStringList interests);

private:
    std::shared_ptr<SettingsDataSource> _dataSource;
};
