#pragma once

#include "data/datasources/company/company_form_data.h"
#include "data/models/identity/permission_catalog.h"
#include "data/models/identity/user.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <map>
#include <memory>
#include <optional>

class CompanyDataSource;
struct CompanyFilesResponse;
struct CustomRoleInput;
struct SubdomainCheckResult;

/// The company's record, files, media, deletion, approval, portal preview, document numbers and
/// custom roles, and the backend's permission catalogue. Failures arrive as the data source
/// raised them.
class CompanyRepository {
public:
    using Json = nlohmann::ordered_json;

    explicit CompanyRepository(std::shared_ptr<CompanyDataSource> dataSource);
    virtual ~CompanyRepository() = default;

    QCoro::Task<Company> getCompany(QString companyId);
    QCoro::Task<Company> getPublicProfile(QString slugOrId);
    QCoro::Task<CompanyFilesResponse> getFiles(QString companyId);
    /// Remembered per company (without an id, for the user's current company) until the cache
    /// is cleared; a failed read remembers nothing.
    QCoro::Task<PermissionCatalog> getPermissionCatalog(std::optional<QString> companyId = {});
    void clearPermissionCatalogCache();
    virtual QCoro::Task<Company> updateCompany(
        QString companyId, Json data, CompanyLogoChanges logos = {});
    QCoro::Task<Company> createCompany(Json data, std::optional<CompanyUploadFile> logo = {});
    QCoro::Task<Json> requestCompanyDeletion(QString companyId);
    QCoro::Task<> cancelCompanyDeletion(QString companyId);
    QCoro::Task<Json> uploadMedia(
        QString companyId, QString collection, QByteArray bytes, QString fileName);
    QCoro::Task<> deleteMedia(QString companyId, int mediaId);
    QCoro::Task<SubdomainCheckResult> checkSubdomain(
        std::optional<QString> companyName, std::optional<QString> subdomain);
    // A role change makes the remembered catalogues stale, so each clears them once it succeeded.
    QCoro::Task<Json> createCustomRole(QString companyId, CustomRoleInput role);
    QCoro::Task<Json> updateCustomRole(QString companyId, QString roleId, CustomRoleInput role);
    QCoro::Task<> deleteCustomRole(QString companyId, QString roleId);
    QCoro::Task<Json> duplicateRole(QString companyId, QString name, QString roleId);
    QCoro::Task<Json> getPortalPreviewToken(QString companyId);
    QCoro::Task<Json> getNextDocumentNumbers(QString companyId);
    QCoro::Task<Company> resubmitForApproval(QString companyId);

private:
    std::shared_ptr<CompanyDataSource> _dataSource;
    // One company's roles must never be offered for another's.
    std::map<std::optional<QString>, PermissionCatalog> _permissionCatalogs;
};
