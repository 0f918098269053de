#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/company/company_form_data.h"
#include "data/models/company/subdomain_check_result.h"
#include "data/models/files/company_files.h"
#include "data/models/files/company_storage_usage.h"
#include "data/models/identity/user.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;

/// A custom role as the role editor saves it.
struct CustomRoleInput {
    QString name;
    QString description;
    QMap<QString, bool> permissionsMap;
    OpaqueJson metadata;
};

/// The company record on the backend: its profile and logos, its deletion, its files and media,
/// its portal subdomain, its custom roles and the permission catalogue.
class CompanyDataSource : public BaseDataSource {
public:
    explicit CompanyDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<Company> getCompany(QString companyId);
    /// The fields of a company that anybody signed in may read, by its id or its subdomain.
    virtual QCoro::Task<Company> getPublicProfile(QString slugOrId);
    virtual QCoro::Task<CompanyFilesResponse> getFiles(QString companyId);
    /// How much storage the company's files take on the backend.
    virtual QCoro::Task<CompanyStorageUsage> getStorageUsage(QString companyId);
    /// The server's permission catalogue, for one company when an id is given.
    virtual QCoro::Task<Json> fetchPermissionCatalog(std::optional<QString> companyId);
    virtual QCoro::Task<SubdomainCheckResult> checkSubdomain(
        std::optional<QString> companyName, std::optional<QString> subdomain);
    /// With a logo the company goes as a multipart form.
    virtual QCoro::Task<Company> createCompany(
        Json data, std::optional<CompanyUploadFile> logo = {});
    /// Sets the members of `data` on the company and answers the company as stored; with a
    /// logo change the same fields go as a multipart form that stands in for the PUT.
    virtual QCoro::Task<Company> updateCompany(
        QString companyId, Json data, CompanyLogoChanges logos = {});
    /// The backend's answer to the request, an empty object when it gives none.
    virtual QCoro::Task<Json> requestCompanyDeletion(QString companyId);
    virtual QCoro::Task<> cancelCompanyDeletion(QString companyId);
    /// The stored media object.
    virtual QCoro::Task<Json> uploadMedia(
        QString companyId, QString collection, QByteArray bytes, QString fileName);
    virtual QCoro::Task<> deleteMedia(QString companyId, int mediaId);
    virtual QCoro::Task<Json> createCustomRole(QString companyId, CustomRoleInput role);
    virtual QCoro::Task<Json> updateCustomRole(
        QString companyId, QString roleId, CustomRoleInput role);
    virtual QCoro::Task<> deleteCustomRole(QString companyId, QString roleId);
    /// The new role.
    virtual QCoro::Task<Json> duplicateRole(QString companyId, QString name, QString roleId);
    /// The whole reply; its `url` opens the client portal as the company's clients see it.
    virtual QCoro::Task<Json> getPortalPreviewToken(QString companyId);
    /// The numbers the backend will give to the next documents.
    virtual QCoro::Task<Json> getNextDocumentNumbers(QString companyId);
    virtual QCoro::Task<Company> resubmitForApproval(QString companyId);

    /// The company of a reply: under `company`, else under `data`, else the body itself.
    static Company parseCompanyResponse(const Json &body);

private:
    std::shared_ptr<ApiClient> _client;
};
