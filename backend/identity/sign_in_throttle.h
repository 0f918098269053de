#pragma once

#include "backend/server/database.h"

#include <QByteArray>

#include <cstdint>
#include <string>

namespace backend {

/// Slows the guessing of passwords: failed sign-ins are counted per typed address and per
/// caller's network address; past a few, each further attempt waits a time that doubles with
/// every failure (up to 15 minutes) and is refused with 429 until then, the right password too.
/// The typed address is counted whether or not it has an account, so a refusal tells nothing
/// of which addresses exist.
class SignInThrottle {
public:
    explicit SignInThrottle(Database &db)
        : _db(db)
    { }

    /// Throws 429 `too_many_attempts` (with `retry_after` seconds) while either must wait.
    void check(const std::string &email, const QByteArray &address);
    void failed(const std::string &email, const QByteArray &address);
    /// A right password forgets the account's failures; the address's stay counted.
    void succeeded(const std::string &email);

private:
    std::int64_t waitFor(const std::string &subject, std::int64_t freeFailures, std::int64_t now);
    void count(const std::string &subject, std::int64_t now);

    Database &_db;
};

} // namespace backend
