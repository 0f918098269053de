/*
 * Strips contact details from JSON before it reaches a member who may not see clients, either in
 * place through a whole body or as a reduced copy of one client.
 */
#include "backend/team/client_contacts.h"

#include "backend/team/rights.h"

namespace backend {

bool seesClientContacts(const Session &session)
{
    return holds(session, "crm.view_clients");
}

void keepClientsUnreachable(Json &body)
{
    if (body.is_array()) {
        for (Json &item : body)
            keepClientsUnreachable(item);
        return;
    }
    if (!body.is_object())
        return;
    // Only values are replaced, never keys, so the iterator stays valid. A reduced `client` is not
    // searched further; other values are, and a scalar returns at once.
    for (auto member = body.begin(); member != body.end(); ++member) {
        const std::string &key = member.key();
        Json &value = member.value();
        if (key == "client" && value.is_object()) {
            value = Json { { "id", value.value("id", Json()) },
                { "name", value.value("name", Json()) } };
        } else if ((key == "client_email" || key == "client_phone") && !value.is_null()) {
            value = nullptr;
        } else {
            keepClientsUnreachable(value);
        }
    }
}

Json clientNameOnly(const Json &client)
{
    if (!client.is_object())
        return client;
    Json kept = Json::object();
    for (const char *key : { "id", "name", "first_name", "last_name", "locale" }) {
        // A field the client lacks stays absent and is not added as null.
        if (const auto found = client.find(key); found != client.end())
            kept[key] = *found;
    }
    return kept;
}

} // namespace backend
