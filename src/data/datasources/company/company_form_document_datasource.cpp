/*
 * Lists, uploads and deletes the company's form documents. Upload and delete return nothing, so a
 * caller that needs the current list has to call getFormDocuments again.
 */
#include "data/datasources/company/company_form_document_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/company/company_api.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

CompanyFormDocumentDataSource::CompanyFormDocumentDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<CompanyFormDocument>> CompanyFormDocumentDataSource::getFormDocuments()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<CompanyFormDocument>> {
        const http::Response response
            = co_await _client->get(companyapi::companyFormDocuments.path());
        // Each entry of the reply's list is read into one CompanyFormDocument.
        co_return replyshape::readEach<CompanyFormDocument>(
            replyshape::dataListOrEmpty(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> CompanyFormDocumentDataSource::uploadFormDocument(
    QByteArray bytes, QString fileName)
{
    auto call = apiCall([this, &bytes, &fileName]() -> QCoro::Task<void> {
        http::FormData form;
        // The content type is fixed to PDF whatever the file name says, so callers should pass PDF
        // bytes. The bytes are moved from the outer parameter, which must not be read after this
        // point.
        form.addFile(u"file"_s,
            http::FormFile::fromBytes(std::move(bytes), fileName, QByteArray("application/pdf")));
        co_await _client->postFormData(companyapi::companyFormDocuments.path(), std::move(form));
    });
    co_await std::move(call);
}

QCoro::Task<void> CompanyFormDocumentDataSource::deleteFormDocument(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        // The id fills the placeholder in the path, and the reply is ignored.
        co_await _client->deleteRequest(companyapi::companyFormDocument.path(id));
    });
    co_await std::move(call);
}
