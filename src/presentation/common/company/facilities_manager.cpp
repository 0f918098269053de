/*
 * Sends facility changes to the data source and spreads their outcome. The five operations share
 * one path: clear `_lastError`, await the data source, then call changed() after a success or
 * failed() from the catch block. changed() invalidates cached data and publishes the facility as
 * the state, while failed() keeps the exception and leaves the state as it was. Callers see a
 * failure as an empty or false answer and find its cause in lastError().
 */
#include "presentation/common/company/facilities_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/company/facility_datasource_provider.h"
#include "presentation/common/company/facilities_list_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kFacilitiesManagerRegistration(
    u"facilitiesManagerProvider"_s, facilitiesManagerProvider);

void logLine(const QString &line)
{
    debugLog(u"[FacilitiesManager] "_s + line);
}

} // namespace

void FacilitiesManager::changed(const std::optional<Facility> &facility, bool refetchFacility)
{
    // Kept: the change notice reloads the lists; one facility's copy reads no resource, and only
    // the changes made to that facility itself bring it up to date.
    invalidate(facilitiesListProvider);
    // True for update, toggle and set-main, where a copy of the facility may already be cached
    // under its id. Create and delete pass false, and a delete has no facility to name.
    if (refetchFacility && facility)
        invalidate(facilityProvider(facility->id));
    // After a delete this is empty, which clears the facility an earlier change left as the state.
    setState(facility);
}

void FacilitiesManager::failed(const QString &line)
{
    // current_exception() gives the failure only while a handler is running, so this method must
    // be called from inside a catch block.
    _lastError = std::current_exception();
    logLine(line + friendlyErrorMessage(_lastError));
}

QCoro::Task<std::optional<Facility>> FacilitiesManager::createFacility(
    CreateFacilityRequest request)
{
    // Cleared before the request, so that an earlier failure isn't taken for this one's. The
    // operations share the field, so read it before starting another.
    _lastError = nullptr;
    try {
        // The name is logged before the request is moved into the call below; after that it may be
        // empty.
        logLine(u"Creating facility: "_s + request.name);
        const auto dataSource = read(facilityDataSourceProvider);
        auto creating = dataSource->createFacility(std::move(request));
        Facility created = co_await std::move(creating);
        logLine(u"Facility created successfully: "_s + created.id);
        // The manager may have been replaced during the await, for instance by a company switch.
        // It then leaves the state and caches alone, but the caller still gets the facility,
        // because the backend did create it.
        if (mounted())
            changed(created, false);
        co_return created;
    } catch (...) {
        failed(u"Error creating facility: "_s);
    }
    // Reached only after a failure; a success has already returned inside the try block.
    co_return std::nullopt;
}

QCoro::Task<std::optional<Facility>> FacilitiesManager::updateFacility(
    QString facilityId, UpdateFacilityRequest request)
{
    _lastError = nullptr;
    try {
        logLine(u"Updating facility: "_s + facilityId);
        const auto dataSource = read(facilityDataSourceProvider);
        auto updating = dataSource->updateFacility(facilityId, std::move(request));
        Facility updated = co_await std::move(updating);
        logLine(u"Facility updated successfully: "_s + updated.id);
        if (mounted())
            changed(updated, true);
        co_return updated;
    } catch (...) {
        failed(u"Error updating facility: "_s);
    }
    co_return std::nullopt;
}

QCoro::Task<bool> FacilitiesManager::deleteFacility(QString facilityId)
{
    _lastError = nullptr;
    try {
        logLine(u"Deleting facility: "_s + facilityId);
        const auto dataSource = read(facilityDataSourceProvider);
        auto deleting = dataSource->deleteFacility(facilityId);
        co_await std::move(deleting);
        logLine(u"Facility deleted successfully"_s);
        if (mounted())
            changed(std::nullopt, false);
        co_return true;
    } catch (...) {
        failed(u"Error deleting facility: "_s);
    }
    co_return false;
}

QCoro::Task<std::optional<Facility>> FacilitiesManager::toggleActiveFacility(QString facilityId)
{
    _lastError = nullptr;
    try {
        logLine(u"Toggling active facility: "_s + facilityId);
        const auto dataSource = read(facilityDataSourceProvider);
        auto toggling = dataSource->toggleActiveFacility(facilityId);
        Facility toggled = co_await std::move(toggling);
        // The new value is taken from the reply, as the request names the facility but not the
        // state wanted.
        logLine(u"Facility active toggled: "_s + (toggled.isActive ? u"true"_s : u"false"_s));
        if (mounted())
            changed(toggled, true);
        co_return toggled;
    } catch (...) {
        failed(u"Error toggling facility active: "_s);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<Facility>> FacilitiesManager::setMainFacility(QString facilityId)
{
    _lastError = nullptr;
    try {
        logLine(u"Setting main facility: "_s + facilityId);
        const auto dataSource = read(facilityDataSourceProvider);
        auto setting = dataSource->setMainFacility(facilityId);
        Facility main = co_await std::move(setting);
        logLine(u"Main facility set successfully: "_s + main.id);
        if (mounted())
            changed(main, true);
        co_return main;
    } catch (...) {
        failed(u"Error setting main facility: "_s);
    }
    co_return std::nullopt;
}
