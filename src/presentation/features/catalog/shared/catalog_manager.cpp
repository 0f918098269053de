#include "presentation/features/catalog/shared/catalog_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

void logCatalogFailure(const QString &operation, const std::exception_ptr &failure)
{
    debugLog(u"❌ [CatalogManager] "_s + operation + u" failed: "_s + friendlyErrorMessage(failure));
}

} // namespace

QCoro::Task<CatalogActionsIdle> CatalogManager::build()
{
    co_return CatalogActionsIdle {};
}

QCoro::Task<> CatalogManager::saveManufacturer(
    std::optional<QString> id, nlohmann::ordered_json body)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto saving = catalog->saveManufacturer(std::move(id), std::move(body));
        co_await std::move(saving);
    } catch (...) {
        logCatalogFailure(u"save manufacturer"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> CatalogManager::deleteManufacturer(QString id)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto deleting = catalog->deleteEntity(u"manufacturers"_s, std::move(id));
        co_await std::move(deleting);
    } catch (...) {
        logCatalogFailure(u"delete manufacturer"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> CatalogManager::addStarterCatalog()
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto adding = catalog->addStarterCatalog();
        co_await std::move(adding);
    } catch (...) {
        logCatalogFailure(u"add starter catalog"_s, std::current_exception());
        throw;
    }
}
