#pragma once

#include "data/models/quotes/document_template.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class DocumentTemplateDataSource;

/// The company's quote and invoice document templates; the data source's failures reach the
/// caller unchanged.
class DocumentTemplateRepository {
public:
    explicit DocumentTemplateRepository(std::shared_ptr<DocumentTemplateDataSource> dataSource);

    QCoro::Task<QList<DocumentTemplate>> list(QString companyId, DocumentTemplateType type);
    /// A template without an id (a starter or a copy being duplicated) is created, any other is
    /// changed in place.
    QCoro::Task<DocumentTemplate> save(QString companyId, DocumentTemplate documentTemplate);
    /// `delete` is a reserved word in C++.
    QCoro::Task<> deleteTemplate(QString companyId, QString templateId);
    /// The template, now the default of its kind.
    QCoro::Task<DocumentTemplate> setDefault(QString companyId, QString templateId);

private:
    std::shared_ptr<DocumentTemplateDataSource> _dataSource;
};
