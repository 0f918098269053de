/*
 * Turns company operations into backend requests and their replies into models or plain JSON. Each
 * request method builds a path, awaits the client inside apiCall and passes the reply to one of
 * the helpers that unwrap it, and these differ in how strict they are about the envelope. The
 * lambdas capture the method's parameters by reference. This holds because the parameters are
 * taken by value and live in the outer coroutine's frame, which stays suspended until the call has
 * finished. A parameter changed to a reference would lose that guarantee.
 */
#include "data/datasources/company/company_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/company/company_api.h"
#include "l10n/texts/company_edit_review_deletion.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// The body's `data` object, which must be there.
Json companyDataObject(const Json &body)
{
    const Json *data = jsonio::find(body, "data");
    // A missing member is reported here, and a member of the wrong kind is left to requireObject
    // below.
    if (!data)
        jsonio::failType("data", "an object");
    return jsonio::requireObject(*data, "data");
}

// The body's `data` object, or an empty one when the body has none.
Json companyDataObjectOrEmpty(const Json &body)
{
    const Json *data = jsonio::find(body, "data");
    // Only a member that is not found is replaced by the empty object; one that is found still has
    // to pass requireObject.
    return data ? jsonio::requireObject(*data, "data") : Json::object();
}

// `data` when it is an object, else the body.
const Json &companyDataOrBody(const Json &body)
{
    // The result refers into the argument, so the reply must outlive it. A body of {"data": [1]}
    // is returned whole, because its data is a list and not an object.
    const auto data = body.find("data");
    return data != body.end() && data->is_object() ? *data : body;
}

// A company object whose `logo_url` is set shows that address as its logo.
Json companyWithLogoUrl(const Json &company)
{
    const std::optional<QString> logoUrl = jsonio::readOptionalString(company, "logo_url");
    // Without a usable address the company keeps whatever logo it came with.
    if (!logoUrl || logoUrl->isEmpty())
        return company;
    // The input is const, so the change goes into a copy, where logo_url stays beside the
    // overwritten logo.
    Json copy = company;
    copy["logo"] = *logoUrl;
    return copy;
}

// Shared by creating and updating a role, so both send the same four members. QMap iterates in key
// order, so permissions b=true and a=false go out as {"a": false, "b": true}. An empty map is sent
// as {}, and so is metadata that is not an object.
Json companyCustomRoleBody(const CustomRoleInput &role)
{
    Json permissions = Json::object();
    for (auto it = role.permissionsMap.cbegin(); it != role.permissionsMap.cend(); ++it)
        permissions[it.key().toStdString()] = it.value();
    Json body = Json::object();
    body["name"] = role.name;
    body["description"] = role.description;
    body["permissions_map"] = permissions;
    body["metadata"] = role.metadata.isObject() ? role.metadata.json() : Json::object();
    return body;
}

// A failed upload or removal names the backend's reason when it gives one.
[[noreturn]] void companyFailWithMessage(const Json &body, CatalogueMessage fallback)
{
    // The kind of the body is tested first, so a reply that is plain text or a list falls back to
    // the catalogue text.
    const std::optional<QString> message
        = body.is_object() ? jsonio::readOptionalString(body, "message") : std::nullopt;
    throw AppException(message ? *message : currentText(fallback));
}

// Finds the stored media in several reply shapes: under data.media, under media, as data itself,
// or as the body itself. Both {"success": true, "data": {"media": {"id": 7}}} and {"success":
// true, "data": {"id": 7}} give {"id": 7}.
Json companyUploadedMedia(const Json &body)
{
    // The helper never returns, so the code below can rely on an object body that reports success.
    if (!body.is_object() || !jsonio::isTrue(body, "success"))
        companyFailWithMessage(body, &texts::mediaUploadFailed);
    const Json *data = jsonio::find(body, "data");
    const Json &content = data ? *data : body;
    const Json *media = jsonio::find(content, "media");
    return jsonio::requireObject(media ? *media : content, "media");
}

} // namespace

CompanyDataSource::CompanyDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<Company> CompanyDataSource::getCompany(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Company> {
        const QString path = ApiConstants::companyById(companyId);
        const http::Response response = co_await _client->get(path);
        co_return parseCompanyResponse(response.data);
    });
    co_return co_await std::move(call);
}

// Goes through the same parser as getCompany, so the public fields arrive as an ordinary Company.
QCoro::Task<Company> CompanyDataSource::getPublicProfile(QString slugOrId)
{
    co_return co_await apiCall([this, &slugOrId]() -> QCoro::Task<Company> {
        const QString path = companyapi::companyPublicProfile.path(slugOrId);
        const http::Response response = co_await _client->get(path);
        co_return parseCompanyResponse(response.data);
    });
}

QCoro::Task<CompanyFilesResponse> CompanyDataSource::getFiles(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<CompanyFilesResponse> {
        const QString path = ApiConstants::companyFiles(companyId);
        const http::Response response = co_await _client->get(path);
        const Json &body = response.data;
        // An object alone is not enough here: success must read as true before the files are
        // parsed.
        if (!body.is_object() || !jsonio::isTrue(body, "success"))
            throw AppException(currentText(&texts::invalidFilesReply));
        co_return CompanyFilesResponse::fromJson(companyDataOrBody(body));
    });
    co_return co_await std::move(call);
}

QCoro::Task<CompanyStorageUsage> CompanyDataSource::getStorageUsage(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<CompanyStorageUsage> {
        const http::Response response
            = co_await _client->get(ApiConstants::companyStorageUsage(companyId));
        // Unlike getFiles, this looks only at the kind of the body and does not consult a success
        // flag.
        if (!response.data.is_object())
            throw AppException(currentText(&texts::invalidStorageUsageReply));
        co_return CompanyStorageUsage::fromJson(companyDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> CompanyDataSource::fetchPermissionCatalog(
    std::optional<QString> companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Json> {
        http::Query query;
        // Without an id the query stays empty and the catalogue is requested for no particular
        // company.
        if (companyId)
            query.append({ u"company_id"_s, *companyId });
        auto fetching = _client->get(companyapi::permissionsCatalog.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return companyDataObjectOrEmpty(response.data);
    });
    co_return co_await std::move(call);
}

// Both arguments are optional and each is sent only when set. With neither, the body is an empty
// object and the judgement is left to the backend. An empty text counts as set and is sent.
QCoro::Task<SubdomainCheckResult> CompanyDataSource::checkSubdomain(
    std::optional<QString> companyName, std::optional<QString> subdomain)
{
    auto call = apiCall([&]() -> QCoro::Task<SubdomainCheckResult> {
        Json body = Json::object();
        if (subdomain)
            body["subdomain"] = *subdomain;
        if (companyName)
            body["company_name"] = *companyName;
        auto posting = _client->post(companyapi::companySubdomainCheck.path(), body);
        const http::Response response = co_await std::move(posting);
        if (!response.data.is_object())
            throw AppException(currentText(&texts::invalidReplyFormat));
        co_return SubdomainCheckResult::fromJson(companyDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Company> CompanyDataSource::createCompany(
    Json data, std::optional<CompanyUploadFile> logo)
{
    auto call = apiCall([&]() -> QCoro::Task<Company> {
        const QString path = companyapi::companies.path();
        // Without a logo the fields travel as JSON and keep their types; with one they become form
        // texts.
        if (!logo) {
            const http::Response response = co_await _client->post(path, data);
            co_return parseCompanyResponse(response.data);
        }
        // Creating is a POST already, so the form needs no method override.
        const http::FormData form
            = buildCompanyFormData(data, CompanyLogoChanges { .logo = logo }, std::nullopt);
        const http::Response response = co_await _client->postFormData(path, form);
        co_return parseCompanyResponse(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Company> CompanyDataSource::updateCompany(
    QString companyId, Json data, CompanyLogoChanges logos)
{
    auto call = apiCall([&]() -> QCoro::Task<Company> {
        const QString path = ApiConstants::companyById(companyId);
        // Only a logo change needs the form, and any other update is an ordinary JSON PUT.
        if (!logos.any()) {
            const http::Response response = co_await _client->put(path, data);
            co_return parseCompanyResponse(response.data);
        }
        // The form is posted to the same path, and its _method field of PUT marks it as an update.
        // A field such as {"active": true} then arrives as the text "1" instead of a JSON boolean.
        const http::FormData form = buildCompanyFormData(data, logos, u"PUT"_s);
        const http::Response response = co_await _client->postFormData(path, form);
        co_return parseCompanyResponse(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> CompanyDataSource::requestCompanyDeletion(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::companyRequestDeletion(companyId);
        const http::Response response = co_await _client->post(path);
        // A reply without data still counts as a successful request and gives an empty object.
        co_return companyDataObjectOrEmpty(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> CompanyDataSource::cancelCompanyDeletion(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<> {
        const QString path = ApiConstants::companyCancelDeletion(companyId);
        // The reply is discarded, so the caller learns of a problem only through an exception.
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> CompanyDataSource::uploadMedia(
    QString companyId, QString collection, QByteArray bytes, QString fileName)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::companyMedia(companyId);
        http::FormData form;
        form.addField(u"collection"_s, collection);
        // The file name also decides the content type: "plan.PDF" is sent as application/pdf, and
        // a name with an unknown extension as application/octet-stream.
        form.addFile(u"file"_s,
            http::FormFile::fromBytes(bytes, fileName, companyFileContentType(fileName)));
        const http::Response response = co_await _client->postFormData(path, form);
        // A reply that does not report success is turned into an exception here, even though the
        // request itself went through.
        co_return companyUploadedMedia(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> CompanyDataSource::deleteMedia(QString companyId, int mediaId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::companyMediaById(companyId, mediaId);
        const http::Response response = co_await _client->deleteRequest(path);
        // A reply that is not an object, such as an empty one, is accepted as done. Only an object
        // whose success does not read as true is a failure, which is more lenient than the check
        // on an upload.
        if (response.data.is_object() && !jsonio::isTrue(response.data, "success"))
            companyFailWithMessage(response.data, &texts::mediaDeleteFailed);
    });
    co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> CompanyDataSource::createCustomRole(
    QString companyId, CustomRoleInput role)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::companyRoles(companyId);
        const Json body = companyCustomRoleBody(role);
        const http::Response response = co_await _client->post(path, body);
        // The reply must carry the role under data; there is no fallback to the body.
        co_return companyDataObject(response.data);
    });
    co_return co_await std::move(call);
}

// Sends the complete role, not a difference, so the caller has to fill in the unchanged fields
// too.
QCoro::Task<BaseDataSource::Json> CompanyDataSource::updateCustomRole(
    QString companyId, QString roleId, CustomRoleInput role)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::companyRoleById(companyId, roleId);
        const Json body = companyCustomRoleBody(role);
        const http::Response response = co_await _client->put(path, body);
        co_return companyDataObject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> CompanyDataSource::deleteCustomRole(QString companyId, QString roleId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::companyRoleById(companyId, roleId);
        // Completion is the only result; the content of the reply is not examined.
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

// The new name comes before the id of the role being copied. Both are QString, so swapped
// arguments would compile without a warning.
QCoro::Task<BaseDataSource::Json> CompanyDataSource::duplicateRole(
    QString companyId, QString name, QString roleId)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::duplicateRole(companyId, roleId);
        Json body = Json::object();
        body["name"] = name;
        const http::Response response = co_await _client->post(path, body);
        co_return companyDataObject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> CompanyDataSource::getPortalPreviewToken(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::companyPortalPreviewToken(companyId);
        const http::Response response = co_await _client->post(path);
        // Only the kind of the body is checked, so a caller that needs a certain member has to
        // handle its absence.
        if (!response.data.is_object())
            throw AppException(currentText(&texts::invalidReplyFormat));
        co_return response.data;
    });
    co_return co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> CompanyDataSource::getNextDocumentNumbers(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Json> {
        const QString path = companyapi::companyNextDocumentNumbers.path(companyId);
        const http::Response response = co_await _client->get(path);
        // Unlike the permission catalogue, a reply without data is an error here and not an empty
        // object.
        co_return companyDataObject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Company> CompanyDataSource::resubmitForApproval(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<Company> {
        const QString path = companyapi::companyResubmit.path(companyId);
        // Posts without a body, since the path alone identifies the company, and reads the updated
        // record from the reply.
        const http::Response response = co_await _client->post(path);
        co_return parseCompanyResponse(response.data);
    });
    co_return co_await std::move(call);
}

Company CompanyDataSource::parseCompanyResponse(const Json &body)
{
    if (!body.is_object())
        throw AppException(currentText(&texts::invalidCompanyReply));
    // The order decides when a reply has both members: company wins over data. The choice is made
    // by presence, so a company member holding a list is rejected below and data is not tried
    // instead.
    const Json *company = jsonio::find(body, "company");
    if (!company)
        company = jsonio::find(body, "data");
    // A bare object is taken as the company itself, so from here on its content is judged by
    // Company::fromJson.
    if (!company)
        company = &body;
    if (!company->is_object())
        throw AppException(currentText(&texts::invalidCompanyReply));
    // The logo address is settled before parsing, so every caller of this parser gets the same
    // rule.
    return Company::fromJson(companyWithLogoUrl(*company));
}
