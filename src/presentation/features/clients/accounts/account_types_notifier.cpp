/*
 * Loads the account types through the CRM repository and sends changes to them. Each change awaits
 * the repository call first and then readersSettled() for the resource that build() declares, so a
 * caller's co_await ends only after both. An exception from the repository leaves the method
 * before the second wait and reaches the caller.
 */
#include "presentation/features/clients/accounts/account_types_notifier.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/projects/crm_repository_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kAccountTypesRegistration(
    u"accountTypesProvider"_s, accountTypesProvider);

} // namespace

QCoro::Task<QList<AccountTypeItem>> AccountTypesNotifier::build()
{
    // Must name the same resource that the changes below pass to readersSettled(), as this is what
    // ties the list to them.
    reads({ backendresource::accountTypes });
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->getAccountTypes();
}

QCoro::Task<> AccountTypesNotifier::create(QString name)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->createAccountType(std::move(name));
    co_await readersSettled(backendresource::accountTypes);
}

QCoro::Task<> AccountTypesNotifier::rename(QString id, QString name)
{
    const auto repository = read(crmRepositoryProvider);
    const std::optional<QString> newName = std::move(name);
    // An empty optional stands for a field that this call leaves alone: rename() passes only a
    // name, toggleActive() only the flag.
    const std::optional<bool> unchanged;
    co_await repository->updateAccountType(std::move(id), newName, unchanged);
    co_await readersSettled(backendresource::accountTypes);
}

QCoro::Task<> AccountTypesNotifier::toggleActive(QString id, bool active)
{
    const auto repository = read(crmRepositoryProvider);
    const std::optional<QString> unchanged;
    const std::optional<bool> isActive = active;
    co_await repository->updateAccountType(std::move(id), unchanged, isActive);
    co_await readersSettled(backendresource::accountTypes);
}

QCoro::Task<> AccountTypesNotifier::remove(QString id)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->deleteAccountType(std::move(id));
    co_await readersSettled(backendresource::accountTypes);
}
