#pragma once

#include "backend/server/http_types.h"

#include <initializer_list>

namespace backend {

/// Members of a record that only the record's own actions set (its approval, lock, credit
/// limit, deposit paid...), each with its own rules.
using OwnedFields = std::initializer_list<const char *>;

/// Refuses with 422 `owned_field` a plain create or update whose `body` changes an owned
/// member of `stored` (the record as it is; an empty object for a new one). A member sent with
/// the value it has is no change, and so is a new record's null or false.
void refuseOwnedChanges(const Json &stored, const Json &body, OwnedFields owned);

} // namespace backend
