#include "presentation/common/catalog/manufacturers_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

using namespace Qt::StringLiterals;

QCoro::Task<Manufacturer> ManufacturersManager::saveManufacturer(
    std::optional<QString> id, nlohmann::ordered_json body)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto saving = catalog->saveManufacturer(std::move(id), std::move(body));
        co_return co_await std::move(saving);
    } catch (...) {
        debugLog(u"❌ [ManufacturersManager] save manufacturer failed: "_s
            + friendlyErrorMessage(std::current_exception()));
        throw;
    }
}
