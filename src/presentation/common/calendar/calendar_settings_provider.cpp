#include "presentation/common/calendar/calendar_settings_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kCalendarSettingsRegistration(
    u"calendarSettingsProvider"_s, calendarSettingsProvider);

} // namespace

QCoro::Task<CalendarSettings> loadCalendarSettings(state::Ref &ref, QString companyId)
{
    // The calendar settings are written below the company's own path.
    ref.reads({ backendresource::company });
    if (companyId.isEmpty())
        companyId = ref.watch(currentCompanyIdProvider).value_or(QString());
    if (companyId.isEmpty())
        co_return CalendarSettings::defaults();
    const auto repository = ref.watch(settingsRepositoryProvider);
    co_return co_await repository->getCalendarSettings(companyId);
}
