/*
 * Passes the catalog's writes on to the catalog data source, one coroutine per action. Each action
 * reads the data source from its provider, starts the request, and awaits it inside a try block. A
 * failure at any of these steps is logged under the action's name and then thrown on to whoever
 * awaits the action. No result is kept here: the state stays the idle value, and only saving a
 * line hands something back. The actions share no data and ask for no order of calls among
 * themselves.
 */
#include "presentation/features/catalog/shared/catalog_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

// Called from the catch blocks with std::current_exception(), which holds the failure only while
// it is being handled. The log gets the friendly text of the error, after the operation's name.
void logCatalogFailure(const QString &operation, const std::exception_ptr &failure)
{
    debugLog(u"❌ [CatalogManager] "_s + operation + u" failed: "_s + friendlyErrorMessage(failure));
}

} // namespace

// Finishes without awaiting anything, as there is nothing to load before the first action.
QCoro::Task<CatalogActionsIdle> CatalogManager::build()
{
    co_return CatalogActionsIdle {};
}

// The id is taken by value so that the coroutine owns it across its suspension. It is moved into
// the request, so it is empty or unspecified afterwards and must not be used in the catch block.
QCoro::Task<> CatalogManager::deleteManufacturer(QString id)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto deleting = catalog->deleteEntity(u"manufacturers"_s, std::move(id));
        // The await has to stay inside the try: a failure that arrives while the request runs is
        // thrown here, and handing the task back unawaited would bypass the log.
        co_await std::move(deleting);
    } catch (...) {
        logCatalogFailure(u"delete manufacturer"_s, std::current_exception());
        // A bare throw passes on the same exception with its type intact. Without it the awaiting
        // caller would take the failed write for a finished one.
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

// The one action with a result: the line as the data source gives it back, so a caller that passed
// no id can learn which line was created.
QCoro::Task<CatalogLine> CatalogManager::saveLine(
    std::optional<QString> id, nlohmann::ordered_json body)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto saving = catalog->saveLine(std::move(id), std::move(body));
        CatalogLine saved = co_await std::move(saving);
        co_return saved;
    } catch (...) {
        logCatalogFailure(u"save line"_s, std::current_exception());
        throw;
    }
}

// The image and its name are owned by the coroutine and moved on, so the caller may let go of its
// own copies once the call is made.
QCoro::Task<> CatalogManager::uploadDoorPhoto(QString lineId, QByteArray image, QString fileName)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto uploading = catalog->uploadLineSwatchImage(
            std::move(lineId), std::move(image), std::move(fileName));
        co_await std::move(uploading);
    } catch (...) {
        logCatalogFailure(u"upload door photo"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> CatalogManager::removeDoorPhoto(QString lineId)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto removing = catalog->removeLineSwatchImage(std::move(lineId));
        co_await std::move(removing);
    } catch (...) {
        logCatalogFailure(u"remove door photo"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> CatalogManager::deleteLine(QString id)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto deleting = catalog->deleteEntity(u"lines"_s, std::move(id));
        co_await std::move(deleting);
    } catch (...) {
        logCatalogFailure(u"delete line"_s, std::current_exception());
        throw;
    }
}

// Both ids and the markup are optional and go on as they are, an absent one staying absent;
// nothing here checks that the ids fit together or that the numbers are in range.
QCoro::Task<> CatalogManager::saveMultiplier(std::optional<QString> manufacturerId,
    std::optional<QString> lineId, double costMultiplier, std::optional<double> sellMarkup)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto saving = catalog->saveMultiplier(
            std::move(manufacturerId), std::move(lineId), costMultiplier, sellMarkup);
        co_await std::move(saving);
    } catch (...) {
        logCatalogFailure(u"save multiplier"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> CatalogManager::deleteMultiplier(QString id)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto deleting = catalog->deleteEntity(u"multipliers"_s, std::move(id));
        co_await std::move(deleting);
    } catch (...) {
        logCatalogFailure(u"delete multiplier"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> CatalogManager::saveLaborRate(std::optional<QString> id, nlohmann::ordered_json body)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto saving = catalog->saveLaborRate(std::move(id), std::move(body));
        co_await std::move(saving);
    } catch (...) {
        logCatalogFailure(u"save labor rate"_s, std::current_exception());
        throw;
    }
}

// Manufacturers, lines, multipliers, labour rates and items are all deleted through deleteEntity;
// the collection name alone tells them apart, so it must match the kind of id passed.
QCoro::Task<> CatalogManager::deleteLaborRate(QString id)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto deleting = catalog->deleteEntity(u"labor-rates"_s, std::move(id));
        co_await std::move(deleting);
    } catch (...) {
        logCatalogFailure(u"delete labor rate"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> CatalogManager::saveItem(std::optional<QString> id, nlohmann::ordered_json body)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto saving = catalog->saveItem(std::move(id), std::move(body));
        co_await std::move(saving);
    } catch (...) {
        logCatalogFailure(u"save item"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> CatalogManager::deleteItem(QString id)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        auto deleting = catalog->deleteEntity(u"items"_s, std::move(id));
        co_await std::move(deleting);
    } catch (...) {
        logCatalogFailure(u"delete item"_s, std::current_exception());
        throw;
    }
}

// Both directions share this action and one log name, so the log does not tell switching on from
// switching off.
QCoro::Task<> CatalogManager::setLibraryActivation(
    bool activate, QString manufacturerId, std::optional<QString> lineId)
{
    try {
        const auto catalog = read(catalogDataSourceProvider);
        // The data source takes the line before the manufacturer, the reverse of this method's own
        // order; keep that in mind when changing either list.
        auto switching
            = catalog->setLibraryActivation(activate, std::move(lineId), std::move(manufacturerId));
        co_await std::move(switching);
    } catch (...) {
        logCatalogFailure(u"switch library catalog"_s, std::current_exception());
        throw;
    }
}
