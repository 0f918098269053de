#pragma once

#include <QList>
#include <QString>

#include <optional>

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
