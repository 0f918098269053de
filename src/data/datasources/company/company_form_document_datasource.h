#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/company/company_form_document.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class ApiClient;

/// The company's PDF forms on the backend.
class CompanyFormDocumentDataSource : public BaseDataSource {
public:
    explicit CompanyFormDocumentDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<CompanyFormDocument>> getFormDocuments();
    /// Sends `bytes` as a PDF named `fileName`.
    QCoro::Task<void> uploadFormDocument(QByteArray bytes, QString fileName);
    QCoro::Task<void> deleteFormDocument(QString id);

private:
    std::shared_ptr<ApiClient> _client;
};
