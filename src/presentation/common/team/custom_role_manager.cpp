/*
 * Forwards each custom-role write to the company repository and waits for it to finish. Nothing is
 * caught here, so an exception from the repository passes through to whoever awaits the write.
 * None of the writes touches the notifier's own state.
 */
#include "presentation/common/team/custom_role_manager.h"

#include "data/repositories/company/company_repository_provider.h"

QCoro::Task<CustomRoleActionsIdle> CustomRoleManager::build()
{
    co_return CustomRoleActionsIdle {};
}

// The parameters are taken by value so that the coroutine owns them; references could dangle once
// it suspends.
QCoro::Task<> CustomRoleManager::createRole(QString companyId, CustomRoleInput role)
{
    const auto repository = read(companyRepositoryProvider);
    auto creating = repository->createCustomRole(std::move(companyId), std::move(role));
    co_await std::move(creating);
}

QCoro::Task<> CustomRoleManager::updateRole(QString companyId, QString roleId, CustomRoleInput role)
{
    const auto repository = read(companyRepositoryProvider);
    auto updating
        = repository->updateCustomRole(std::move(companyId), std::move(roleId), std::move(role));
    co_await std::move(updating);
}

QCoro::Task<> CustomRoleManager::deleteRole(QString companyId, QString roleId)
{
    const auto repository = read(companyRepositoryProvider);
    auto deleting = repository->deleteCustomRole(std::move(companyId), std::move(roleId));
    co_await std::move(deleting);
}

// All three arguments are strings, so a swapped pair would still compile: the name comes before
// the role id.
QCoro::Task<> CustomRoleManager::duplicateRole(QString companyId, QString name, QString roleId)
{
    const auto repository = read(companyRepositoryProvider);
    auto copying
        = repository->duplicateRole(std::move(companyId), std::move(name), std::move(roleId));
    co_await std::move(copying);
}
