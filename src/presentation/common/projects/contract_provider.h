#pragma once

#include "data/models/projects/contract.h"
#include "data/models/projects/contract_template_option.h"

#include "state/state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

QCoro::Task<QList<Contract>> loadProjectContracts(state::Ref &ref, QString projectId);
QCoro::Task<QList<Contract>> loadClientContracts(state::Ref &ref, QString clientId);
QCoro::Task<Contract> loadContract(state::Ref &ref, QString contractId);
QCoro::Task<QList<ContractTemplateOption>> loadContractTemplateOptions(state::Ref &ref);
/// The PDF the client signed, as the backend keeps it.
QCoro::Task<QByteArray> loadSignedContractPdf(state::Container &container, QString contractId);

/// The contract actions. Each throws `AppException` when it fails; the change notice of one that
/// went through reloads the lists and the contract.
class ContractNotifier final : public state::Notifier<bool> {
public:
    bool build() override { return true; }

    /// Generates a contract of the template for the project.
    QCoro::Task<Contract> createContract(QString templateId, QString projectId);
    QCoro::Task<void> sendContract(QString contractId, std::optional<QString> email);
    QCoro::Task<void> resendContract(QString contractId, std::optional<QString> email);
    QCoro::Task<void> deleteContract(QString contractId);
};

inline const auto projectContractListProvider
    = state::futureProviderFamily<QString>(loadProjectContracts, state::Lifetime::KeepAlive);
inline const auto clientContractListProvider
    = state::futureProviderFamily<QString>(loadClientContracts);
inline const auto contractByIdProvider = state::futureProviderFamily<QString>(loadContract);
inline const auto contractTemplateOptionsProvider
    = state::futureProvider(loadContractTemplateOptions);
inline const auto contractProvider
    = state::notifierProvider<ContractNotifier>(state::Lifetime::KeepAlive);
