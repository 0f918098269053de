#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <QByteArray>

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

/// Stores a new account under `email` with its password hash, profile and settings, and, for a
/// member added by a team's owner, the company it works in first. Returns the new user's id.
std::int64_t insertUser(Database &db, const std::string &email, const QByteArray &passwordHash,
    const Json &profile, const Json &settings,
    std::optional<std::int64_t> currentCompanyId = std::nullopt);

/// Whether the user's address is verified: proven to be theirs by a link mailed to it.
bool hasVerifiedEmail(Database &db, std::int64_t userId);

} // namespace backend
