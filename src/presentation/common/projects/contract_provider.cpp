/*
 * Loads contracts, template options and signed PDFs through the contracts data source, and carries
 * out the contract actions on it. The loaders behind providers watch the source, while the PDF
 * loader and the actions read it once per call. Nothing here catches errors, so a failure reaches
 * whoever awaits the task.
 */
#include "presentation/common/projects/contract_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/projects/contracts_datasource_provider.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

namespace {

// Runs during static initialisation; `contractProvider` is an inline variable defined earlier
// through the header, so it is built first.
const ProviderRegistration kContractRegistration(u"contractProvider"_s, contractProvider);

} // namespace

// `ref` is used only before the wait, and the id is taken by value so that the coroutine owns it.
// The actions below do not refresh this list themselves; declaring the contracts resource marks it
// as contract data.
QCoro::Task<QList<Contract>> loadProjectContracts(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::contracts });
    const auto source = ref.watch(contractsDataSourceProvider);
    co_return co_await source->getProjectContracts(std::move(projectId));
}

QCoro::Task<QList<Contract>> loadClientContracts(state::Ref &ref, QString clientId)
{
    ref.reads({ backendresource::contracts });
    const auto source = ref.watch(contractsDataSourceProvider);
    co_return co_await source->getClientContracts(std::move(clientId));
}

QCoro::Task<Contract> loadContract(state::Ref &ref, QString contractId)
{
    ref.reads({ backendresource::contracts });
    const auto source = ref.watch(contractsDataSourceProvider);
    co_return co_await source->getContract(std::move(contractId));
}

// Declares no contracts resource, unlike the loaders above, because the options are templates and
// not contracts.
QCoro::Task<QList<ContractTemplateOption>> loadContractTemplateOptions(state::Ref &ref)
{
    const auto source = ref.watch(contractsDataSourceProvider);
    co_return co_await source->getTemplateOptions();
}

// Takes the container instead of a `Ref` and is not wrapped in a provider, so each call asks the
// source again.
QCoro::Task<QByteArray> loadSignedContractPdf(state::Container &container, QString contractId)
{
    const auto source = container.read(contractsDataSourceProvider);
    co_return co_await source->getSignedPdf(std::move(contractId));
}

QCoro::Task<Contract> ContractNotifier::createContract(QString templateId, QString projectId)
{
    const auto source = read(contractsDataSourceProvider);
    const Contract created
        = co_await source->createContract(std::move(templateId), std::move(projectId));
    co_return created;
}

// Differs from `resendContract` only in the action word; an absent email is passed on as absent.
QCoro::Task<void> ContractNotifier::sendContract(QString contractId, std::optional<QString> email)
{
    const auto source = read(contractsDataSourceProvider);
    const QString action = u"send"_s;
    co_await source->sendContract(std::move(contractId), action, std::move(email));
}

QCoro::Task<void> ContractNotifier::resendContract(QString contractId, std::optional<QString> email)
{
    const auto source = read(contractsDataSourceProvider);
    const QString action = u"resend"_s;
    co_await source->sendContract(std::move(contractId), action, std::move(email));
}

QCoro::Task<void> ContractNotifier::deleteContract(QString contractId)
{
    const auto source = read(contractsDataSourceProvider);
    co_await source->deleteContract(std::move(contractId));
}
