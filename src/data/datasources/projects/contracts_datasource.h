#pragma once

#include "data/datasources/base_datasource.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;
struct Contract;
struct ContractTemplateOption;

/// The contracts generated for projects, and the templates they are generated from.
class ContractsDataSource : public BaseDataSource {
public:
    explicit ContractsDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<QList<Contract>> getProjectContracts(QString projectId);
    virtual QCoro::Task<QList<Contract>> getClientContracts(QString clientId);
    virtual QCoro::Task<Contract> getContract(QString contractId);
    virtual QCoro::Task<QList<ContractTemplateOption>> getTemplateOptions();
    /// The PDF the client signed, as the backend keeps it.
    virtual QCoro::Task<QByteArray> getSignedPdf(QString contractId);

    virtual QCoro::Task<Contract> createContract(QString templateId, QString projectId);
    /// `action` is "send" or "resend"; an address only when one is given.
    virtual QCoro::Task<void> sendContract(
        QString contractId, QString action, std::optional<QString> email);
    virtual QCoro::Task<void> deleteContract(QString contractId);

private:
    std::shared_ptr<ApiClient> _client;
};
