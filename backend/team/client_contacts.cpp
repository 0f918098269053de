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

} // namespace backend
