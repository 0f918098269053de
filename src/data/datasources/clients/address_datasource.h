#pragma once

#include "data/models/clients/address_requests.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;
struct Address;

/// The addresses of a client. The HTTP client's failures and the type failure of a reply of the
/// wrong shape reach the caller unchanged.
class AddressDatasource {
public:
    explicit AddressDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Address>> getClientAddresses(QString clientId);
    QCoro::Task<Address> createAddress(NewAddress address);
    QCoro::Task<Address> updateAddress(AddressUpdate update);
    QCoro::Task<> deleteAddress(QString addressId);
    QCoro::Task<Address> setBillingAddress(QString addressId);
    QCoro::Task<Address> setPrimaryAddress(QString addressId);

private:
    std::shared_ptr<ApiClient> _client;
};
