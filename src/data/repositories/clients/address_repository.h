#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;
struct Address;

/// What the address form gives both when it adds an address and when it changes one; what is
/// absent is not sent.
struct AddressFields {
    QString type;
    std::optional<QString> label;
    QString addressLine1;
    std::optional<QString> addressLine2;
    QString city;
    std::optional<QString> state;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    std::optional<QString> contactEmail;
    bool isPrimary = false;
    bool isBilling = false;
    std::optional<QString> notes;
    std::optional<QString> accessInstructions;

    bool operator==(const AddressFields &) const = default;
};

/// A new address of a client.
struct NewAddress {
    QString clientId;
    AddressFields fields;
    std::optional<QString> zipCode;
    std::optional<QString> country;

    bool operator==(const NewAddress &) const = default;
};

/// A changed address; it stays with its client, and its zip code and country are always sent.
struct AddressUpdate {
    QString id;
    AddressFields fields;
    QString zipCode;
    QString country;

    bool operator==(const AddressUpdate &) const = default;
};

/// The addresses of a client. The HTTP client's failures and the type failure of a reply of the
/// wrong shape reach the caller unchanged.
class AddressRepository {
public:
    explicit AddressRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Address>> getClientAddresses(QString clientId);
    QCoro::Task<Address> createAddress(NewAddress address);
    QCoro::Task<Address> updateAddress(AddressUpdate update);
    QCoro::Task<> deleteAddress(QString addressId);
    QCoro::Task<Address> setBillingAddress(QString addressId);
    QCoro::Task<Address> setPrimaryAddress(QString addressId);

private:
    std::shared_ptr<ApiClient> _client;
};
