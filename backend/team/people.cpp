/*
 * Reads and writes accounts in the `users` table. Both lookups select id, email and profile in the
 * same order, since `personFrom` reads the columns by position and takes name and avatar out of
 * the profile's JSON. No matching row gives an empty optional or, for the verification check,
 * false.
 */
#include "backend/team/people.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"

namespace backend {

namespace {

Person personFrom(Statement &row)
{
    const Json profile = parseStored(row.bytes(2));
    Person person;
    person.id = row.integer(0);
    person.email = row.text(1).toStdString();
    // The defaults stand in for absent keys only: a profile without a name gives an empty string,
    // one without an avatar a JSON null.
    person.name = profile.value("name", std::string());
    person.avatar = profile.value("avatar", Json());
    return person;
}

} // namespace

std::int64_t insertUser(Database &db, const std::string &email, const QByteArray &passwordHash,
    const Json &profile, const Json &settings, std::optional<std::int64_t> currentCompanyId)
{
    // Read once, so that a new row's `created_at` and `updated_at` are equal.
    const std::string now = nowText();
    auto insert = db.prepare("INSERT INTO users (email, password_hash, profile, settings, "
                             "current_company_id, created_at, updated_at) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, email)
        .bind(2, passwordHash.toStdString())
        .bind(3, dumpJson(profile))
        .bind(4, dumpJson(settings));
    if (currentCompanyId)
        insert.bind(5, *currentCompanyId);
    else
        insert.bindNull(5);
    insert.bind(6, now).bind(7, now).run();
    // Must directly follow the insert: another insert through `db` in between would change the id
    // returned.
    return db.lastInsertId();
}

bool hasVerifiedEmail(Database &db, std::int64_t userId)
{
    // `json_extract` gives SQL NULL for a missing path and for a JSON null alike, so `{}` and
    // `{"email_verified_at": null}` both read as 0; any other value reads as 1.
    auto read = db.prepare(
        "SELECT json_extract(profile, '$.email_verified_at') IS NOT NULL FROM users WHERE id = ?");
    read.bind(1, userId);
    if (!read.step())
        return false;
    const bool verified = read.integer(0) == 1;
    read.run();
    return verified;
}

Json Person::toJson() const
{
    return Json { { "id", std::to_string(id) }, { "name", name }, { "email", email },
        { "avatar", avatar } };
}

std::optional<Person> findPerson(Database &db, std::int64_t userId)
{
    auto read = db.prepare("SELECT id, email, profile FROM users WHERE id = ?");
    read.bind(1, userId);
    if (!read.step())
        return std::nullopt;
    Person person = personFrom(read);
    read.run();
    return person;
}

std::optional<Person> findPersonByEmail(Database &db, const std::string &email)
{
    auto read = db.prepare("SELECT id, email, profile FROM users WHERE email = ?");
    read.bind(1, email);
    if (!read.step())
        return std::nullopt;
    Person person = personFrom(read);
    read.run();
    return person;
}

} // namespace backend
