/*
 * Forwards the address requests to the datasource, moving each argument on, and returns the
 * address or list it answers with; a deletion yields nothing.
 */
#include "data/repositories/clients/address_repository.h"

#include "data/datasources/clients/address_datasource.h"
#include "data/models/clients/address.h"

AddressRepository::AddressRepository(std::shared_ptr<AddressDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

QCoro::Task<QList<Address>> AddressRepository::getClientAddresses(QString clientId)
{
    co_return co_await _datasource->getClientAddresses(std::move(clientId));
}

QCoro::Task<Address> AddressRepository::createAddress(NewAddress address)
{
    co_return co_await _datasource->createAddress(std::move(address));
}

// AddressUpdate carries the address id but no client id, so an update cannot name another client.
QCoro::Task<Address> AddressRepository::updateAddress(AddressUpdate update)
{
    co_return co_await _datasource->updateAddress(std::move(update));
}

QCoro::Task<> AddressRepository::deleteAddress(QString addressId)
{
    co_await _datasource->deleteAddress(std::move(addressId));
}

// Answers with the one address; a list the caller read earlier is not refreshed.
QCoro::Task<Address> AddressRepository::setBillingAddress(QString addressId)
{
    co_return co_await _datasource->setBillingAddress(std::move(addressId));
}

QCoro::Task<Address> AddressRepository::setPrimaryAddress(QString addressId)
{
    co_return co_await _datasource->setPrimaryAddress(std::move(addressId));
}
