/*
 * Connects the client page to the address repository: one coroutine loads a client's addresses and
 * the notifier's methods pass each write on. The writes return no data and do not touch the loaded
 * list, and a repository failure reaches the caller through the awaited task.
 */
#include "presentation/features/clients/client_page/client_addresses_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/clients/address_repository_provider.h"

QCoro::Task<QList<Address>> loadClientAddresses(state::Ref &ref, QString clientId)
{
    // Names the resource this list is read from, which ties it to the change notices for
    // addresses.
    ref.reads({ backendresource::addresses });
    const auto repository = ref.watch(addressRepositoryProvider);
    co_return co_await repository->getClientAddresses(clientId);
}

QCoro::Task<> ClientAddressWrites::create(NewAddress address)
{
    const auto repository = read(addressRepositoryProvider);
    auto creating = repository->createAddress(std::move(address));
    co_await std::move(creating);
}

QCoro::Task<> ClientAddressWrites::update(AddressUpdate update)
{
    const auto repository = read(addressRepositoryProvider);
    auto updating = repository->updateAddress(std::move(update));
    co_await std::move(updating);
}

QCoro::Task<> ClientAddressWrites::remove(QString addressId)
{
    const auto repository = read(addressRepositoryProvider);
    auto deleting = repository->deleteAddress(std::move(addressId));
    co_await std::move(deleting);
}

// One flag chooses between two separate requests: true sets the primary address, false the billing
// one. Neither clears a mark.
QCoro::Task<> ClientAddressWrites::mark(QString addressId, bool primary)
{
    const auto repository = read(addressRepositoryProvider);
    auto marking = primary ? repository->setPrimaryAddress(std::move(addressId))
                           : repository->setBillingAddress(std::move(addressId));
    co_await std::move(marking);
}
