/*
 * Sends the disabled module keys as one company update and passes the returned company to the
 * session. Everything the second step needs is fetched before the wait, and a failed update throws
 * past it, leaving the session as it was.
 */
#include "presentation/features/settings/company/modules/company_modules_holder.h"

#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include <nlohmann/json.hpp>

QCoro::Task<> CompanyModulesHolder::save(QStringList disabledModules)
{
    const AuthState session = read(authProvider);
    if (!session.user || !session.user->company)
        co_return;
    // Kept: no reads declared; the holder only writes, and its build reads nothing.
    const auto repository = read(companyRepositoryProvider);
    const auto auth = ref().notifier(authProvider);
    // The array is made explicitly so that an empty list is sent as [] and not as null.
    nlohmann::ordered_json body { { "disabled_modules", nlohmann::ordered_json::array() } };
    for (const QString &key : disabledModules)
        body["disabled_modules"].push_back(key.toStdString());
    auto updating = repository->updateCompany(session.user->company->id, body);
    const Company saved = co_await std::move(updating);
    auth->updateCompanyFromModel(saved);
}
