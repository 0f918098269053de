#include "presentation/common/company/company_manager.h"

#include "data/models/identity/user.h"
#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<Company> CompanyManager::update(
    QString companyId, nlohmann::ordered_json changes, CompanyLogoChanges logos)
{
    const auto companies = read(companyRepositoryProvider);
    auto updating
        = companies->updateCompany(std::move(companyId), std::move(changes), std::move(logos));
    Company saved = co_await std::move(updating);
    co_return saved;
}

QCoro::Task<Company> CompanyManager::create(
    nlohmann::ordered_json fields, std::optional<CompanyUploadFile> logo)
{
    const auto companies = read(companyRepositoryProvider);
    const auto settings = ref().container().notifier(userSettingsProvider);
    auto creating = companies->createCompany(std::move(fields), std::move(logo));
    Company created = co_await std::move(creating);
    // Kept: the founder starts in the new company's currency, zone and units where his own
    // settings named none, which no change notice of the company tells the settings.
    co_await settings->refresh();
    co_return created;
}

QCoro::Task<> CompanyManager::requestDeletion(QString companyId)
{
    const auto companies = read(companyRepositoryProvider);
    const auto session = ref().container().notifier(authProvider);
    co_await companies->requestCompanyDeletion(std::move(companyId));
    co_await session->checkAuthStatus();
}

QCoro::Task<> CompanyManager::cancelDeletion(QString companyId)
{
    const auto companies = read(companyRepositoryProvider);
    const auto session = ref().container().notifier(authProvider);
    co_await companies->cancelCompanyDeletion(std::move(companyId));
    co_await session->checkAuthStatus();
}

QCoro::Task<SubdomainCheckResult> CompanyManager::checkSubdomain(
    std::optional<QString> companyName, std::optional<QString> subdomain)
{
    const auto companies = read(companyRepositoryProvider);
    auto checking = companies->checkSubdomain(std::move(companyName), std::move(subdomain));
    SubdomainCheckResult result = co_await std::move(checking);
    co_return result;
}

QCoro::Task<nlohmann::ordered_json> CompanyManager::portalPreviewLink(QString companyId)
{
    const auto companies = read(companyRepositoryProvider);
    auto asking = companies->getPortalPreviewToken(std::move(companyId));
    nlohmann::ordered_json link = co_await std::move(asking);
    co_return link;
}
