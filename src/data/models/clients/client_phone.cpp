/*
 * Settles on one number by testing each candidate trimmed, so a cell of only spaces yields to
 * phone.
 */
#include "data/models/clients/client_phone.h"

#include "data/models/clients/client.h"

std::optional<QString> resolveClientPhone(const Client &client)
{
    for (const auto *value : { &client.cell, &client.phone, &client.phone2 }) {
        if (*value && !(*value)->trimmed().isEmpty())
            return (*value)->trimmed();
    }
    return std::nullopt;
}
