#include "presentation/common/settings/settings_section_holder.h"

#include "core/network/backend_resources.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

namespace settingssection {

std::optional<QString> watchCompany(state::Ref &ref)
{
    // A section is stored below the company's path, whose change notice names the company.
    ref.reads({ backendresource::company });
    return ref.watch(currentCompanyIdProvider);
}

std::optional<QString> readCompany(state::Ref &ref)
{
    return ref.read(currentCompanyIdProvider);
}

std::shared_ptr<SettingsRepository> watchSettings(state::Ref &ref)
{
    return ref.watch(settingsRepositoryProvider);
}

std::shared_ptr<SettingsRepository> readSettings(state::Ref &ref)
{
    return ref.read(settingsRepositoryProvider);
}

} // namespace settingssection
