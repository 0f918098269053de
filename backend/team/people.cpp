#include "backend/team/people.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

namespace backend {

namespace {

Person personFrom(Statement &row)
{
    const Json profile = parseStored(row.bytes(2));
    Person person;
    person.id = row.integer(0);
    person.email = row.text(1).toStdString();
    person.name = profile.value("name", std::string());
    person.avatar = profile.value("avatar", Json());
    return person;
}

// The user a body names by `value`; nothing when it is no id.
std::optional<std::int64_t> namedUser(const Json &value)
{
    if (value.is_number_integer() && value.get<std::int64_t>() > 0)
        return value.get<std::int64_t>();
    if (value.is_string())
        return parseId(QString::fromStdString(value.get<std::string>()));
    return std::nullopt;
}

} // namespace

bool hasVerifiedEmail(Database &db, std::int64_t userId)
{
    auto read = db.prepare(
        "SELECT json_extract(profile, '$.email_verified_at') IS NOT NULL FROM users WHERE id = ?");
    read.bind(1, userId);
    if (!read.step())
        return false;
    const bool verified = read.integer(0) == 1;
    read.run();
    return verified;
}

void requireMembers(Database &db, std::int64_t companyId, const Json &body, const char *field)
{
    const auto given = body.find(field);
    if (given == body.end() || given->is_null())
        return;
    const Json named = given->is_array() ? *given : Json::array({ *given });
    for (const Json &value : named) {
        const std::optional<std::int64_t> user = namedUser(value);
        if (!user || !membershipOf(db, *user, companyId))
            throw ApiError(422, "validation_error", "This person is not a member of the company.",
                { { field, "This person is not a member of the company." } });
    }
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
