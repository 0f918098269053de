#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// A user as other people see one: in a team list, as a message's sender, in the back office.
struct Person {
    std::int64_t id = 0;
    std::string name;
    std::string email;
    Json avatar;

    /// `id`, `name`, `email`, `avatar`.
    [[nodiscard]] Json toJson() const;
};

std::optional<Person> findPerson(Database &db, std::int64_t userId);
/// The account registered under `email` (compared without regard to case).
std::optional<Person> findPersonByEmail(Database &db, const std::string &email);

/// Whether the user's address is verified: proven to be theirs by a link mailed to it.
bool hasVerifiedEmail(Database &db, std::int64_t userId);

/// Refuses with 422, the error keyed `field`, a body's `field` naming anyone who is no member
/// of the company: one id (a number or decimal text) or a list of them; null names nobody.
void requireMembers(Database &db, std::int64_t companyId, const Json &body, const char *field);

} // namespace backend
