/*
 * Loads the notification defaults for the current company and, once the backend has accepted a
 * change, merges that partial into the shown state without loading again.
 */
#include "presentation/features/settings/notifications/company_notifications_holder.h"

#include "data/repositories/company/settings_repository.h"
#include "presentation/common/settings/settings_section_holder.h"
#include "presentation/features/settings/notifications/company_notification_rules.h"

QCoro::Task<nlohmann::ordered_json> CompanyNotificationsHolder::build()
{
    state::Ref &ref = this->ref();
    // Watched here, so that another company leads to a new load; change() merely reads it.
    const std::optional<QString> companyId = settingssection::watchCompany(ref);
    if (!companyId)
        co_return nlohmann::ordered_json::object();
    const auto repository = settingssection::watchSettings(ref);
    co_return co_await repository->getNotificationSettings(*companyId);
}

QCoro::Task<> CompanyNotificationsHolder::change(nlohmann::ordered_json partial)
{
    const std::optional<QString> companyId = settingssection::readCompany(ref());
    if (!companyId)
        co_return;
    const auto repository = settingssection::readSettings(ref());
    co_await repository->updateCompanyNotificationDefaults(*companyId, partial);
    // Read after the await, since the state may have changed meanwhile. A failed request throws
    // before this point and leaves it untouched.
    const auto shown = state();
    if (mounted() && shown.hasValue())
        setData(companynotifications::applied(shown.value(), partial));
}
