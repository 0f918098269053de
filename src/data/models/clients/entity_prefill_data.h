/*
 * Holds optional form values together with one factory for each kind of source record. The
 * factories take references, so forward declarations are enough here and the full records are
 * included in the source file.
 */
#pragma once

#include <QString>

#include <optional>

struct Account;
struct Client;
struct TeamMember;

// Known values handed to a new-account or new-client form.
struct EntityPrefillData {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> phone;
    // Set by `fromClient` only.
    std::optional<QString> phone2;
    // This and `taxId` are set by `fromAccount` only.
    std::optional<QString> website;
    std::optional<QString> taxId;
    std::optional<QString> notes;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    // Both coordinates are copied separately from the source, so nothing here ensures that they
    // come as a pair.
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;

    static EntityPrefillData fromTeamMember(const TeamMember &member);
    static EntityPrefillData fromClient(const Client &client);
    static EntityPrefillData fromAccount(const Account &account);
};
