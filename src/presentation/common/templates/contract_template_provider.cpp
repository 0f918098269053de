#include "presentation/common/templates/contract_template_provider.h"

QCoro::Task<TemplateVariableList> loadContractTemplateVariables(state::Ref &ref)
{
    // Kept: no reads(...): the backend's variables change with no write of ours.
    const auto source = ref.watch(contractTemplateDataSourceProvider);
    co_return co_await source->getVariables();
}

QCoro::Task<QList<ContractTemplate>> ContractTemplateNotifier::build()
{
    co_return co_await watchFuture(contractTemplateListProvider);
}
