/*
 * Lists the company's forms, and uploads or deletes them through the same data source.
 */
#include "presentation/common/company/company_form_documents_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/company/company_form_document_datasource_provider.h"

QCoro::Task<QList<CompanyFormDocument>> loadCompanyFormDocuments(state::Ref &ref)
{
    // The actions below hand back no new list; this resource is what ties the list to their
    // writes.
    ref.reads({ backendresource::companyForms });
    const auto source = ref.watch(companyFormDocumentDataSourceProvider);
    co_return co_await source->getFormDocuments();
}

CompanyFormDocumentsActions::CompanyFormDocumentsActions(
    std::shared_ptr<CompanyFormDocumentDataSource> source)
    : _source(std::move(source))
{ }

// The bytes and the name are owned by the coroutine and then moved on, so the caller need not keep
// its buffer until the upload ends.
QCoro::Task<> CompanyFormDocumentsActions::upload(QByteArray bytes, QString fileName)
{
    co_await _source->uploadFormDocument(std::move(bytes), std::move(fileName));
}

QCoro::Task<> CompanyFormDocumentsActions::remove(QString id)
{
    co_await _source->deleteFormDocument(std::move(id));
}

std::shared_ptr<CompanyFormDocumentsActions> buildCompanyFormDocumentsActions(state::Ref &ref)
{
    return std::make_shared<CompanyFormDocumentsActions>(
        ref.watch(companyFormDocumentDataSourceProvider));
}
