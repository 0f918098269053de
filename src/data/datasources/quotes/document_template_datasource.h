#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/quotes/document_template.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The company's document (PDF) templates.
class DocumentTemplateDataSource : public BaseDataSource {
public:
    explicit DocumentTemplateDataSource(std::shared_ptr<ApiClient> client);

    /// The templates of one kind, in the reply's order; an empty reply has none.
    virtual QCoro::Task<QList<DocumentTemplate>> list(QString companyId, DocumentTemplateType type);
    /// The template is sent without its id, which only ever travels in the path.
    virtual QCoro::Task<DocumentTemplate> create(
        QString companyId, DocumentTemplate documentTemplate);
    virtual QCoro::Task<DocumentTemplate> update(
        QString companyId, DocumentTemplate documentTemplate);
    virtual QCoro::Task<> deleteTemplate(QString companyId, QString templateId);
    /// The template, now the default of its kind.
    virtual QCoro::Task<DocumentTemplate> setDefault(QString companyId, QString templateId);

private:
    std::shared_ptr<ApiClient> _client;
};
