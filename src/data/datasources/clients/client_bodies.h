#pragma once

#include "data/models/clients/client_requests.h"

#include <nlohmann/json_fwd.hpp>

// The JSON bodies of the client, account and account contact forms, members in the order the
// backend documents them.
namespace crmbody {

nlohmann::ordered_json newClient(const NewClient &client);
nlohmann::ordered_json clientUpdate(const ClientUpdate &update);
nlohmann::ordered_json newAccount(const NewAccount &account);
nlohmann::ordered_json accountUpdate(const AccountUpdate &update);
nlohmann::ordered_json accountContact(const AccountContactFields &contact);

} // namespace crmbody
