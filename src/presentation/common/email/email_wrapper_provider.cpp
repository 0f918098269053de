/*
 * Loads the e-mail design for the current company. Both the company id and the data source are
 * watched, and without a company the load ends before it asks the source for anything.
 */
#include "presentation/common/email/email_wrapper_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/messaging/settings_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<QString> loadEmailWrapper(state::Ref &ref)
{
    ref.reads({ backendresource::company });
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId)
        co_return QString();
    const auto source = ref.watch(settingsDataSourceProvider);
    co_return co_await source->getEmailWrapper(*companyId);
}
