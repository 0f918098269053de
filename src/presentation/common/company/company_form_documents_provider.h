#pragma once

#include "data/models/company/company_form_document.h"

#include "state/state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class CompanyFormDocumentDataSource;

QCoro::Task<QList<CompanyFormDocument>> loadCompanyFormDocuments(state::Ref &ref);

/// The company's PDF forms, read by the forms settings page and the quote page's checklist of
/// forms; every upload or deletion loads them again.
inline const auto companyFormDocumentsProvider = state::futureProvider(loadCompanyFormDocuments);

/// Adds and removes the company's forms; failures reach the caller.
class CompanyFormDocumentsActions {
public:
    explicit CompanyFormDocumentsActions(std::shared_ptr<CompanyFormDocumentDataSource> source);

    QCoro::Task<> upload(QByteArray bytes, QString fileName);
    QCoro::Task<> remove(QString id);

private:
    std::shared_ptr<CompanyFormDocumentDataSource> _source;
};

std::shared_ptr<CompanyFormDocumentsActions> buildCompanyFormDocumentsActions(state::Ref &ref);
inline const auto companyFormDocumentsActionsProvider
    = state::provider(buildCompanyFormDocumentsActions);
