#pragma once

#include "data/models/clients/client_requests.h"

#include <nlohmann/json.hpp>

#include <optional>

// The JSON bodies of the client, account and account contact forms, members in the order the
// backend documents them.
namespace crmbody {

nlohmann::ordered_json newClient(const NewClient &client);
nlohmann::ordered_json clientUpdate(const ClientUpdate &update);
nlohmann::ordered_json newAccount(const NewAccount &account);
nlohmann::ordered_json accountUpdate(const AccountUpdate &update);
nlohmann::ordered_json accountContact(const AccountContactFields &contact);

// What a client's update changes that only the client's own actions set: the plain update
// may not carry them.
struct ClientActionChanges {
    std::optional<bool> poRequired;
    // The body of setting the credit limit; with `removeCreditLimit`, the limit goes instead.
    std::optional<nlohmann::ordered_json> creditLimit;
    bool removeCreditLimit = false;

    [[nodiscard]] bool any() const { return poRequired || creditLimit || removeCreditLimit; }
};

// Takes the purchase-order rule and the credit limit out of `body` (a client update's body)
// and says which of their actions to run.
ClientActionChanges takeActionChanges(nlohmann::ordered_json &body, const ClientFields &fields);

} // namespace crmbody
