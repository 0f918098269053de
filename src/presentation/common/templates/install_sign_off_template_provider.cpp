#include "presentation/common/templates/install_sign_off_template_provider.h"

QCoro::Task<TemplateVariableList> loadInstallSignOffTemplateVariables(state::Ref &ref)
{
    // Kept: no reads(...): the backend's variables change with no write of ours.
    const auto source = ref.watch(installSignOffTemplateDataSourceProvider);
    co_return co_await source->getVariables();
}

QCoro::Task<QList<InstallSignOffTemplate>> InstallSignOffTemplateNotifier::build()
{
    co_return co_await watchFuture(installSignOffTemplateListProvider);
}
