#pragma once

#include "core/utils/opaque_json.h"
#include "data/datasources/base_datasource.h"
#include "data/datasources/company_form_data.h"
#include "data/models/company_files.h"
#include "data/models/subdomain_check_result.h"
#include "data/models/user.h"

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

    QCoro::Task<Company> getCompany(QString companyId);
    QCoro::Task<CompanyFilesResponse> getFiles(QString companyId);
    /// The server's permission catalogue, for one company when an id is given.
    QCoro::Task<Json> fetchPermissionCatalog(std::optional<QString> companyId);
    QCoro::Task<SubdomainCheckResult> checkSubdomain(
        std::optional<QString> companyName, std::optional<QString> subdomain);
    /// With a logo the company goes as a multipart form.
    QCoro::Task<Company> createCompany(Json data, std::optional<CompanyUploadFile> logo = {});
    /// Sets the members of `data` on the company and answers the company as stored; with a
    /// logo change the same fields go as a multipart form that stands in for the PUT.
    QCoro::Task<Company> updateCompany(QString companyId, Json data, CompanyLogoChanges logos = {});
    /// The backend's answer to the request, an empty object when it gives none.
    QCoro::Task<Json> requestCompanyDeletion(QString companyId);
    QCoro::Task<> cancelCompanyDeletion(QString companyId);
    /// The stored media object.
    QCoro::Task<Json> uploadMedia(
        QString companyId, QString collection, QByteArray bytes, QString fileName);
    QCoro::Task<> deleteMedia(QString companyId, int mediaId);
    QCoro::Task<Json> createCustomRole(QString companyId, CustomRoleInput role);
    QCoro::Task<Json> updateCustomRole(QString companyId, QString roleId, CustomRoleInput role);
    QCoro::Task<> deleteCustomRole(QString companyId, QString roleId);
    /// The new role.
    QCoro::Task<Json> duplicateRole(QString companyId, QString name, QString roleId);
    /// The whole reply; its `url` opens the client portal as the company's clients see it.
    QCoro::Task<Json> getPortalPreviewToken(QString companyId);
    /// The numbers the backend will give to the next documents.
    QCoro::Task<Json> getNextDocumentNumbers(QString companyId);
    QCoro::Task<Company> resubmitForApproval(QString companyId);

    /// The company of a reply: under `company`, else under `data`, else the body itself.
    static Company parseCompanyResponse(const Json &body);

private:
    std::shared_ptr<ApiClient> _client;
};
