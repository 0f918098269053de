/*
 * Saves settings through the data source and gives foreign failures the application's own type on
 * the way out.
 */
#include "data/repositories/settings_repository.h"

#include "core/errors/app_exception.h"
#include "data/datasources/settings_datasource.h"

#include <exception>

using namespace Qt::StringLiterals;

SettingsRepository::SettingsRepository(std::shared_ptr<SettingsDataSource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

QCoro::Task<> SettingsRepository::saveFeatureInterests(QString companyId, QStringList interests)
{
    try {
        co_await _dataSource->saveFeatureInterests(companyId, interests);
    } catch (const AppException &) {
        // Rethrown as it is, so a typed failure keeps its type and its text gains no prefix.
        throw;
    } catch (const std::exception &error) {
        throw AppException(
            u"Failed to save feature interests: "_s + QString::fromUtf8(error.what()));
    }
}
