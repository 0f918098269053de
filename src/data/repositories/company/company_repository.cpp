/*
 * Passes company requests on to the data source and awaits the replies, letting exceptions through
 * untouched. getPermissionCatalog adds state: it keeps parsed catalogues in a map keyed by the
 * optional company id. The four custom-role writes await their request and then empty that map, so
 * the next catalogue read goes back to the data source. There is no lock around the map, so one
 * instance is to be used from one thread.
 */
#include "data/repositories/company/company_repository.h"

#include "data/datasources/company/company_datasource.h"

#include <nlohmann/json.hpp>

CompanyRepository::CompanyRepository(std::shared_ptr<CompanyDataSource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

QCoro::Task<Company> CompanyRepository::getCompany(QString companyId)
{
    co_return co_await _dataSource->getCompany(companyId);
}

QCoro::Task<Company> CompanyRepository::getPublicProfile(QString slugOrId)
{
    co_return co_await _dataSource->getPublicProfile(slugOrId);
}

QCoro::Task<CompanyFilesResponse> CompanyRepository::getFiles(QString companyId)
{
    co_return co_await _dataSource->getFiles(companyId);
}

QCoro::Task<PermissionCatalog> CompanyRepository::getPermissionCatalog(
    std::optional<QString> companyId)
{
    // A missing id is a key of its own: a catalogue read without an id is not found again under
    // that company's id, and the other way round.
    if (const auto cached = _permissionCatalogs.find(companyId);
        cached != _permissionCatalogs.end()) {
        const PermissionCatalog catalog = cached->second;
        co_return catalog;
    }
    // Nothing is stored until the reply is parsed, so two calls for one id that both miss send two
    // requests. The later one to finish overwrites the entry.
    const Json json = co_await _dataSource->fetchPermissionCatalog(companyId);
    const PermissionCatalog catalog = PermissionCatalog::fromJson(json);
    _permissionCatalogs.insert_or_assign(companyId, catalog);
    co_return catalog;
}

// Drops the entries of all companies. Catalogues already handed out are copies and stay valid.
void CompanyRepository::clearPermissionCatalogCache()
{
    _permissionCatalogs.clear();
}

QCoro::Task<Company> CompanyRepository::updateCompany(
    QString companyId, Json data, CompanyLogoChanges logos)
{
    co_return co_await _dataSource->updateCompany(companyId, data, logos);
}

QCoro::Task<Company> CompanyRepository::createCompany(
    Json data, std::optional<CompanyUploadFile> logo)
{
    co_return co_await _dataSource->createCompany(data, logo);
}

QCoro::Task<CompanyRepository::Json> CompanyRepository::requestCompanyDeletion(QString companyId)
{
    co_return co_await _dataSource->requestCompanyDeletion(companyId);
}

QCoro::Task<> CompanyRepository::cancelCompanyDeletion(QString companyId)
{
    co_await _dataSource->cancelCompanyDeletion(companyId);
}

QCoro::Task<CompanyRepository::Json> CompanyRepository::uploadMedia(
    QString companyId, QString collection, QByteArray bytes, QString fileName)
{
    co_return co_await _dataSource->uploadMedia(companyId, collection, bytes, fileName);
}

QCoro::Task<> CompanyRepository::deleteMedia(QString companyId, int mediaId)
{
    co_await _dataSource->deleteMedia(companyId, mediaId);
}

QCoro::Task<SubdomainCheckResult> CompanyRepository::checkSubdomain(
    std::optional<QString> companyName, std::optional<QString> subdomain)
{
    co_return co_await _dataSource->checkSubdomain(companyName, subdomain);
}

QCoro::Task<CompanyRepository::Json> CompanyRepository::createCustomRole(
    QString companyId, CustomRoleInput role)
{
    const Json created = co_await _dataSource->createCustomRole(companyId, role);
    // Runs after the await, so a failed request keeps the cache. The whole map goes, not just the
    // entry of companyId, because the entry stored without an id may describe the same company.
    clearPermissionCatalogCache();
    co_return created;
}

QCoro::Task<CompanyRepository::Json> CompanyRepository::updateCustomRole(
    QString companyId, QString roleId, CustomRoleInput role)
{
    const Json updated = co_await _dataSource->updateCustomRole(companyId, roleId, role);
    clearPermissionCatalogCache();
    co_return updated;
}

QCoro::Task<> CompanyRepository::deleteCustomRole(QString companyId, QString roleId)
{
    co_await _dataSource->deleteCustomRole(companyId, roleId);
    // There is no reply to return here, but the clearing still has to follow the await, as in the
    // other role writes.
    clearPermissionCatalogCache();
}

QCoro::Task<CompanyRepository::Json> CompanyRepository::duplicateRole(
    QString companyId, QString name, QString roleId)
{
    const Json copy = co_await _dataSource->duplicateRole(companyId, name, roleId);
    clearPermissionCatalogCache();
    co_return copy;
}

QCoro::Task<CompanyRepository::Json> CompanyRepository::getPortalPreviewToken(QString companyId)
{
    co_return co_await _dataSource->getPortalPreviewToken(companyId);
}

QCoro::Task<CompanyRepository::Json> CompanyRepository::getNextDocumentNumbers(QString companyId)
{
    co_return co_await _dataSource->getNextDocumentNumbers(companyId);
}

QCoro::Task<Company> CompanyRepository::resubmitForApproval(QString companyId)
{
    co_return co_await _dataSource->resubmitForApproval(companyId);
}
