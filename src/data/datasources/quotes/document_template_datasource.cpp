/*
 * Manages a company's document templates over HTTP, with the company id as part of each path.
 * Creating, updating and setting the default read the resulting template from the reply's "data"
 * record, so callers get the backend's state and not an echo of what they sent. Requests run in
 * lambdas passed to apiCall; these refer to parameters in the method's frame, which is why each
 * method awaits its call before finishing.
 */
#include "data/datasources/quotes/document_template_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/api_constants.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Works on the fresh Json from toJson, so the template itself keeps its id and update can still
// use it for the path. Erasing a key that is absent does nothing, so a template that writes no id
// passes through unchanged.
Json templateBodyOf(const DocumentTemplate &documentTemplate)
{
    Json body = documentTemplate.toJson();
    body.erase("id");
    return body;
}

} // namespace

DocumentTemplateDataSource::DocumentTemplateDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<DocumentTemplate>> DocumentTemplateDataSource::list(
    QString companyId, DocumentTemplateType type)
{
    auto call = apiCall([this, &companyId, type]() -> QCoro::Task<QList<DocumentTemplate>> {
        const QString path = ApiConstants::companyDocumentTemplates(companyId);
        // The kind is sent as its text form, so the backend does the filtering and nothing is
        // filtered here.
        const http::Query query { { u"doc_type"_s, documentTemplateTypeText(type) } };
        const http::Response response = co_await _client->get(path, query);
        // A null reply is answered here, before the reply helpers look for a list in it.
        if (response.data.is_null())
            co_return QList<DocumentTemplate> {};
        co_return replyshape::readEach<DocumentTemplate>(
            replyshape::dataListOrEmpty(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DocumentTemplate> DocumentTemplateDataSource::create(
    QString companyId, DocumentTemplate documentTemplate)
{
    auto call = apiCall([this, &companyId, &documentTemplate]() -> QCoro::Task<DocumentTemplate> {
        const QString path = ApiConstants::companyDocumentTemplates(companyId);
        const Json body = templateBodyOf(documentTemplate);
        const http::Response response = co_await _client->post(path, body);
        co_return DocumentTemplate::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<DocumentTemplate> DocumentTemplateDataSource::update(
    QString companyId, DocumentTemplate documentTemplate)
{
    auto call = apiCall([this, &companyId, &documentTemplate]() -> QCoro::Task<DocumentTemplate> {
        // The template's own id selects the record to replace, so it must be set before update is
        // called; create does not look at it.
        const QString path = ApiConstants::companyDocumentTemplate(companyId, documentTemplate.id);
        const Json body = templateBodyOf(documentTemplate);
        const http::Response response = co_await _client->put(path, body);
        co_return DocumentTemplate::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> DocumentTemplateDataSource::deleteTemplate(QString companyId, QString templateId)
{
    auto call = apiCall([this, &companyId, &templateId]() -> QCoro::Task<> {
        auto deleting
            = _client->deleteRequest(ApiConstants::companyDocumentTemplate(companyId, templateId));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

QCoro::Task<DocumentTemplate> DocumentTemplateDataSource::setDefault(
    QString companyId, QString templateId)
{
    auto call = apiCall([this, &companyId, &templateId]() -> QCoro::Task<DocumentTemplate> {
        const QString path = ApiConstants::companyDocumentTemplateDefault(companyId, templateId);
        // The POST has no body: the path alone says which template becomes the default. Other
        // templates changed by this are not in the result, so a caller holding a list has to fetch
        // it again.
        const http::Response response = co_await _client->post(path);
        co_return DocumentTemplate::fromJson(replyshape::foundRecord(response.data, "data"));
    });
    co_return co_await std::move(call);
}
