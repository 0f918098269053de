/*
 * Lists, saves, deletes and sets the default of a company's document templates through the shared
 * data source. The company id accompanies each call, because the repository does not remember a
 * current company.
 */
#include "data/repositories/quotes/document_template_repository.h"

#include "data/datasources/quotes/document_template_datasource.h"

DocumentTemplateRepository::DocumentTemplateRepository(
    std::shared_ptr<DocumentTemplateDataSource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

QCoro::Task<QList<DocumentTemplate>> DocumentTemplateRepository::list(
    QString companyId, DocumentTemplateType type)
{
    co_return co_await _dataSource->list(companyId, type);
}

QCoro::Task<DocumentTemplate> DocumentTemplateRepository::save(
    QString companyId, DocumentTemplate documentTemplate)
{
    // The id alone decides, and it must be read before the template is moved away. An empty id
    // leads to create; "t7" leads to update, with no check that such a template exists.
    if (documentTemplate.id.isEmpty())
        co_return co_await _dataSource->create(companyId, std::move(documentTemplate));
    co_return co_await _dataSource->update(companyId, std::move(documentTemplate));
}

QCoro::Task<> DocumentTemplateRepository::deleteTemplate(QString companyId, QString templateId)
{
    co_await _dataSource->deleteTemplate(companyId, templateId);
}

QCoro::Task<DocumentTemplate> DocumentTemplateRepository::setDefault(
    QString companyId, QString templateId)
{
    co_return co_await _dataSource->setDefault(companyId, templateId);
}
