/*
 * Loads what belongs to one client, found by its id: the record, its storage and its files. The
 * loaders are independent of each other, so one can fail or reload without the others.
 */
#include "presentation/common/clients/client_lookups_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/projects/crm_repository_provider.h"

QCoro::Task<Client> loadClientDetail(state::Ref &ref, QString clientId)
{
    // A client's page lists the client's projects and counts its quotes, orders and revenue.
    ref.reads({ backendresource::clients, backendresource::projects, backendresource::quotes,
        backendresource::orders });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getClient(clientId);
}

QCoro::Task<ClientStorage> loadClientStorage(state::Ref &ref, QString clientId)
{
    // Only files and projects are named, not clients: the storage figures are not tied to edits of
    // the client's own record.
    ref.reads({ backendresource::files, backendresource::projects });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getClientStorage(clientId);
}

QCoro::Task<ClientFilesResponse> loadClientFiles(state::Ref &ref, QString clientId)
{
    ref.reads({ backendresource::files, backendresource::projects });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getClientFiles(clientId);
}
